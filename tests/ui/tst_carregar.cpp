/*
 * Drives the loading window one step at a time and checks what each step leaves behind: its status
 * text, its timer interval, folders and templates on disk, messages shown and settings spread over
 * the other windows. Each test gets a fresh AmbienteJanelas in init, and every path is built from
 * its root, so tests never share files. Tests call executarEtapa directly through executar and
 * executarAte instead of waiting for tmConfigurar, so the timer's interval is only read, never
 * waited on. Configuration files and command-line arguments must be in place before the first step
 * runs.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/configuracao.h"
#include "app/pastas.h"
#include "document/arquivotexto.h"
#include "document/documento.h"
#include "document/erro.h"
#include "platform/seladora.h"
#include "project/localprojeto.h"
#include "support/ambientejanelas.h"
#include "support/interacaoroteirizada.h"
#include "ui/botaoplano.h"
#include "ui/carregar.h"
#include "ui/codigo.h"
#include "ui/configuracoes.h"
#include "ui/janelas.h"
#include "ui/principal.h"
#include "ui/retangulo.h"
#include "ui/sobre.h"

namespace {
// Chosen as the interval for a stopped timer because a running QTimer never reports a negative
// interval.
constexpr int kParado = -1;  // the timer is off after the step

// What one step left behind: its status text and the delay before the next tick.
struct Passo {
    QString estado;
    int intervalo;
    // Defaulted equality lets QCOMPARE compare whole lists of steps.
    bool operator==(const Passo& o) const = default;
};
}  // namespace

// Registering both types lets the data-driven test carry a QList<Passo> column through QFETCH.
Q_DECLARE_METATYPE(Passo)
Q_DECLARE_METATYPE(QList<Passo>)

namespace QTest {
// QCOMPARE calls this to print a failing Passo as "text / interval"; QTest frees the qstrdup
// buffer after printing.
template <>
char* toString(const Passo& p) {
    return qstrdup(qPrintable(QStringLiteral("%1 / %2").arg(p.estado).arg(p.intervalo)));
}
}  // namespace QTest

class TstCarregar : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exibicaoDaPrincipalIniciaTemporizador();
    void sequenciaDeEtapas_data();
    void sequenciaDeEtapas();
    void pastasEModelos();
    void modeloExistenteNaoESobrescrito();
    void configuracaoCurtaEExcluida();
    void configuracaoComErroFicaAplicadaAteALinha();
    void extensoesNoSobre();
    void exibicaoFinal();
    void exibicaoSemBordaSistema();
    void pastaDeCopiaPerguntadaAteConfirmar();
    void etapaQueFalhaNaoSeRepete();

private:
    QString raiz() const { return m_amb->raiz(); }
    QString caminhoConfig() const;
    void gravarConfig(const QStringList& linhas);
    Passo executar();
    void executarAte(int etapa);

    std::unique_ptr<AmbienteJanelas> m_amb;
};

// dirCopiaSeg is global, so it is cleared here; otherwise a folder chosen in one test would still
// be set in the next.
void TstCarregar::init() {
    m_amb = std::make_unique<AmbienteJanelas>();
    QVERIFY(m_amb->pasta.isValid());
    dirCopiaSeg.clear();
    // As the application starts: the main form is shown, hides itself and shows this window.
    frmPrincipal->show();
}

// The loading steps set the application style sheet, so it is cleared here;
// exibicaoSemBordaSistema expects it to start empty.
void TstCarregar::cleanup() {
    m_amb.reset();
    qApp->setStyleSheet(QString());
}

QString TstCarregar::caminhoConfig() const {
    return juntarCaminho(pastasDe(raiz()).dirConfig, QStringLiteral("CONF.conf"));
}

// The folder is created first because the configuration step expects the file at exactly
// caminhoConfig().
void TstCarregar::gravarConfig(const QStringList& linhas) {
    QVERIFY(QDir().mkpath(pastasDe(raiz()).dirConfig));
    gravarLinhas(caminhoConfig(), linhas, Codificacao::Windows1252);
}

// The timer is read after the step, so the interval is the one that step chose for the next tick,
// or kParado if it stopped the timer.
Passo TstCarregar::executar() {
    frmCarregar->executarEtapa();
    const bool ativo = frmCarregar->tmConfigurar->isActive();
    return {frmCarregar->lblEstado->text(),
            ativo ? frmCarregar->tmConfigurar->interval() : kParado};
}

// Stops as soon as the counter reaches etapa, so step etapa itself has not run yet; a following
// executar() runs exactly that step.
void TstCarregar::executarAte(int etapa) {
    while (frmCarregar->etapaCarga < etapa) executar();
}

// Before any tick: the main form has hidden itself, the loading window shows its first text, and
// the timer is already running at 1500 ms on step 0.
void TstCarregar::exibicaoDaPrincipalIniciaTemporizador() {
    QVERIFY(!frmPrincipal->isVisible());
    QVERIFY(frmCarregar->isVisible());
    QCOMPARE(frmCarregar->lblEstado->text(), QStringLiteral("Carregando..."));
    QVERIFY(frmCarregar->tmConfigurar->isActive());
    QCOMPARE(frmCarregar->tmConfigurar->interval(), 1500);
    QCOMPARE(frmCarregar->etapaCarga, 0);
}

// Without a configuration file the apply step waits 1000 ms and the interface step 3500 ms; with
// one the apply step waits 5000 ms and the interface step waits 1500 ms for styles 1 and 2 but
// 3500 ms for style 0. The file step only appears when an argument is given, and the last step
// stops the timer.
void TstCarregar::sequenciaDeEtapas_data() {
    QTest::addColumn<int>("estilo");  // -1: no configuration file
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QList<Passo>>("passos");

    const Passo lendo{QStringLiteral("Lendo arquivos..."), 1500};
    const Passo gerando{QStringLiteral("Gerando arquivo inicial..."), 1500};
    const QString aplicando = QStringLiteral("Aplicando configurações do usuário...");
    const QString arquivo = QStringLiteral("Carregando arquivo...");
    const Passo extensoes{QStringLiteral("Lendo extensões..."), 1500};
    const QString ajustando = QStringLiteral("Ajustando a interface...");
    const Passo final{QStringLiteral("Carregando..."), kParado};
    // Written into the test's own folder by the test, which puts the real path in its place.
    const QStringList umArquivo{QStringLiteral("apresentacao/TLCA.fvs")};

    QTest::newRow("sem arquivo de configuração, sem argumento")
        << -1 << QStringList()
        << QList<Passo>{lendo, gerando, {aplicando, 1000}, extensoes, {ajustando, 3500}, final};
    QTest::newRow("sem arquivo de configuração, com argumento")
        << -1 << umArquivo
        << QList<Passo>{
               lendo, gerando, {aplicando, 1000}, {arquivo, 1500}, extensoes, {ajustando, 3500},
               final};
    QTest::newRow("estilo 1, sem argumento")
        << 1 << QStringList()
        << QList<Passo>{lendo, gerando, {aplicando, 5000}, extensoes, {ajustando, 1500}, final};
    QTest::newRow("estilo 0, com argumento")
        << 0 << umArquivo
        << QList<Passo>{
               lendo, gerando, {aplicando, 5000}, {arquivo, 1500}, extensoes, {ajustando, 3500},
               final};
    QTest::newRow("estilo 2, sem argumento")
        << 2 << QStringList()
        << QList<Passo>{lendo, gerando, {aplicando, 5000}, extensoes, {ajustando, 1500}, final};
}

void TstCarregar::sequenciaDeEtapas() {
    QFETCH(int, estilo);
    QFETCH(QStringList, argumentos);
    QFETCH(QList<Passo>, passos);

    // Only the interface style differs from the defaults, so each row tests the style alone.
    if (estilo >= 0) {
        Preferencias p;
        p.estiloInterface = estilo;
        gravarConfig(gravarConfiguracao(p));
    }
    // The argument must name a real presentation with its stylesheet beside it, so both files are
    // written and the relative path is made absolute under the test's root.
    if (!argumentos.isEmpty()) {
        const QString pasta = juntarCaminho(raiz(), QStringLiteral("apresentacao"));
        QVERIFY(QDir().mkpath(pasta));
        gravarLinhas(juntarCaminho(pasta, QStringLiteral("TLCA.fvs")), Documento::roteiroInicial(),
                     Codificacao::Utf8);
        gravarLinhas(juntarCaminho(pasta, QStringLiteral("TLST.stl")), Documento::estiloInicial(),
                     Codificacao::Utf8);
        argumentos[0] = juntarCaminho(raiz(), argumentos.at(0));
    }
    frmCarregar->definirArgumentos(argumentos);

    QList<Passo> obtidos;
    // Ten ticks is a guard against a step that never advances; the longest expected list has seven
    // steps.
    while (frmCarregar->etapaCarga < TfrmCarregar::EtapaConcluida && obtidos.size() < 10)
        obtidos << executar();
    QCOMPARE(obtidos, passos);
    QVERIFY(m_amb->interacao.mensagens().isEmpty());
    QVERIFY(m_amb->interacao.erros().isEmpty());
    QCOMPARE(frmCarregar->estado.configEncontrada, estilo >= 0);
    // The file named on the command line is the presentation now open.
    QCOMPARE(frmPrincipal->local().projetoSalvo(), !argumentos.isEmpty());
}

// Leftover temporary copies are planted first so the test can see that the steps before the
// configuration step empty the temporary folder.
void TstCarregar::pastasEModelos() {
    const PastasUsuario pastas = pastasDe(raiz());
    QVERIFY(QDir().mkpath(pastas.dirTemp));
    for (const QString& nome : {QStringLiteral("TLTEMP.fvs"), QStringLiteral("TLSTEMP.stl")}) {
        QFile sobra(juntarCaminho(pastas.dirTemp, nome));
        QVERIFY(sobra.open(QIODevice::WriteOnly));
    }

    executarAte(TfrmCarregar::EtapaConfiguracao);

    QCOMPARE(frmCarregar->dirAplicativo, pastas.dirAplicativo);
    QCOMPARE(frmCarregar->dirConfig, pastas.dirConfig);
    QCOMPARE(frmCarregar->dirAtualizacao, pastas.dirAtualizacao);
    for (const QString& pasta : {pastas.dirTemp, pastas.dirConfig, pastas.dirAtualizacao})
        QVERIFY2(QFileInfo(pasta).isDir(), qPrintable(pasta));
    // Both leftover files must be gone, not just the folder created.
    QVERIFY(QDir(pastas.dirTemp).isEmpty());
    QCOMPARE(carregarLinhas(juntarCaminho(pastas.dirAplicativo, QStringLiteral("TLNV.fvs"))).linhas,
             Documento::roteiroInicial());
    QCOMPARE(carregarLinhas(juntarCaminho(pastas.dirAplicativo, QStringLiteral("TLST.stl"))).linhas,
             Documento::estiloInicial());
}

void TstCarregar::modeloExistenteNaoESobrescrito() {
    const PastasUsuario pastas = pastasDe(raiz());
    QVERIFY(QDir().mkpath(pastas.dirAplicativo));
    const QString modelo = juntarCaminho(pastas.dirAplicativo, QStringLiteral("TLST.stl"));
    QStringList editado = Documento::estiloInicial();
    editado[9] = QStringLiteral("TAM:20");
    gravarLinhas(modelo, editado, Codificacao::Windows1252);

    executarAte(TfrmCarregar::EtapaConfiguracao);

    QCOMPARE(carregarLinhas(modelo).linhas, editado);
}

// Only the first 14 lines of a complete configuration are kept, which makes the file too short to
// apply.
void TstCarregar::configuracaoCurtaEExcluida() {
    Preferencias p;
    p.estiloInterface = 2;
    gravarConfig(gravarConfiguracao(p).mid(0, 14));
    executarAte(TfrmCarregar::EtapaConfiguracao);

    // This tick runs the configuration step itself.
    const Passo passo = executar();

    QCOMPARE(passo.intervalo, 5000);
    QCOMPARE(m_amb->interacao.mensagens(),
             QStringList{QStringLiteral(
                 "ERRO 001000: Arquivo de configuração corrompido excluído.\nConfigurações "
                 "padrões serão utilizadas.\nOperação de carregamento de configurações "
                 "cancelada.")});
    QVERIFY(!QFileInfo::exists(caminhoConfig()));
    // The file was found even though it was thrown away, so configEncontrada is still true.
    QVERIFY(frmCarregar->estado.configEncontrada);
    // Nothing was applied: the style stays as designed and the border is the window's own.
    QVERIFY(!frmCarregar->estado.bordaSistema);
    QVERIFY(!frmConfig->cbDefPad->isChecked());
    // The counter goes straight on to the extensions step after the rejected file.
    QCOMPARE(frmCarregar->etapaCarga, int(TfrmCarregar::EtapaExtensoes));
}

void TstCarregar::configuracaoComErroFicaAplicadaAteALinha() {
    Preferencias p;
    p.ativarEditor = true;
    p.nomeUsuario = QStringLiteral("Ana");
    QStringList linhas = gravarConfiguracao(p);
    linhas[6] = QStringLiteral("7");  // no such interface style
    gravarConfig(linhas);
    executarAte(TfrmCarregar::EtapaConfiguracao);

    QCOMPARE(executar().intervalo, 5000);

    QCOMPARE(m_amb->interacao.mensagens(),
             QStringList{QStringLiteral("ERRO 001001: Erro durante a aplicação das "
                                        "configurações.\nAs configurações serão restauradas à "
                                        "seus padrões.")});
    QVERIFY(!QFileInfo::exists(caminhoConfig()));
    // The lines before the bad one stay applied; the ones after it do not.
    QVERIFY(frmConfig->cbAtivarEditor->isChecked());
    QVERIFY(frmCodigo->editavel());
    QVERIFY(!frmConfig->cbDefPad->isChecked());
    // The name line comes after the bad line, so the About window keeps the initial name.
    QCOMPARE(frmSobre->lblLicencProg->text(), Preferencias::iniciais().nomeUsuario);
}

// Button positions are taken before the steps run so each can be checked to move down by the same
// 33 pixels the window grows.
void TstCarregar::extensoesNoSobre() {
    const QSize antes = frmSobre->size();
    QList<int> alturas;
    for (BotaoPlano* bt : {frmSobre->btAtualizar, frmSobre->btSite, frmSobre->btFacebook})
        alturas << bt->y();
    QVERIFY(!frmSobre->lblExt->isVisibleTo(frmSobre));

    // Stops before the interface step, so the extensions step has run and nothing after it.
    executarAte(TfrmCarregar::EtapaInterface);

    QCOMPARE(frmSobre->size(), antes + QSize(0, 33));
    QCOMPARE(frmSobre->btAtualizar->y(), alturas[0] + 33);
    QCOMPARE(frmSobre->btSite->y(), alturas[1] + 33);
    QCOMPARE(frmSobre->btFacebook->y(), alturas[2] + 33);
    QVERIFY(frmSobre->lblExt->isVisibleTo(frmSobre));
    QVERIFY(frmSobre->lblExtNome->isVisibleTo(frmSobre));
    QCOMPARE(frmSobre->lblExtNome->text(), QStringLiteral("Seladora V") + versaoSeladora());
}

void TstCarregar::exibicaoFinal() {
    executarAte(TfrmCarregar::EtapaConcluida);

    QVERIFY(frmPrincipal->isVisible());
    QVERIFY(frmPrincipal->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(frmPrincipal->inicioConcluido);
    QVERIFY(!frmCarregar->isVisible());
    QVERIFY(!frmCarregar->tmConfigurar->isActive());
    // With no configuration the main window ends maximized with row 2 of the preview list
    // selected.
    QCOMPARE(frmPrincipal->listaPrevTransp->currentRow(), 2);
    // No configuration: style 0 with the system frame, its own caption controls hidden, the
    // light scheme and the application style.
    QCOMPARE(frmConfig->csEstilo->currentIndex(), 0);
    QVERIFY(frmPrincipal->bordaSistema());
    QVERIFY(!frmPrincipal->btFechar->isVisibleTo(frmPrincipal));
    QCOMPARE(frmSobre->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!qApp->styleSheet().isEmpty());
    // Automatic backup is off by default, so its timer must not run.
    QVERIFY(!frmPrincipal->tmCopiaSeg->isActive());
    // Further ticks change nothing.
    executar();
    QCOMPARE(frmCarregar->etapaCarga, int(TfrmCarregar::EtapaConcluida));
    QVERIFY(!frmCarregar->tmConfigurar->isActive());
}

// Style 1 drops the system frame, so the window takes the screen's available height less 40 pixels
// and no application style sheet is set.
void TstCarregar::exibicaoSemBordaSistema() {
    Preferencias p;
    p.estiloInterface = 1;
    gravarConfig(gravarConfiguracao(p));

    executarAte(TfrmCarregar::EtapaConcluida);

    const QRect area = frmPrincipal->screen()->availableGeometry();
    QVERIFY(frmPrincipal->isVisible());
    QVERIFY(!frmPrincipal->bordaSistema());
    QCOMPARE(frmPrincipal->height(), area.height() - 40);
    QCOMPARE(frmPrincipal->corFundo->borda(), frmPrincipal->corFundo->preenchimento());
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(frmPrincipal->inicioConcluido);
}

// The first two folder answers are empty, which the loading step treats as not choosing, so it
// asks again until the third answer gives a folder.
void TstCarregar::pastaDeCopiaPerguntadaAteConfirmar() {
    Preferencias p;
    p.estiloInterface = 1;
    p.salvarAuto = true;
    p.entradaIntervalo = 0;
    p.usarAppData = false;
    gravarConfig(gravarConfiguracao(p));
    const QString escolhida = juntarCaminho(raiz(), QStringLiteral("Minhas cópias"));
    m_amb->interacao.responder(QString());
    m_amb->interacao.responder(QString());
    m_amb->interacao.responder(escolhida);

    executarAte(TfrmCarregar::EtapaConcluida);

    QCOMPARE(m_amb->interacao.pedidos().size(), 3);
    for (const InteracaoRoteirizada::Pedido& pedido : m_amb->interacao.pedidos()) {
        QCOMPARE(pedido.tipo, QStringLiteral("salvar"));
        QCOMPARE(pedido.titulo, QStringLiteral("Selecionar diretório de salvamento automático"));
        QCOMPARE(pedido.texto, QStringLiteral("Meu diretório"));
    }
    QCOMPARE(dirCopiaSeg, escolhida);
    QVERIFY(frmPrincipal->tmCopiaSeg->isActive());
    // entradaIntervalo 0 gives a backup every 5 minutes, 300000 ms.
    QCOMPARE(frmPrincipal->tmCopiaSeg->interval(), 5 * 60000);
    QVERIFY(!frmCarregar->estado.copiaAppData);
}

// Setting XDG_DATA_HOME to a plain file makes creating the per-user folders fail.
void TstCarregar::etapaQueFalhaNaoSeRepete() {
    // A file where the per-user root should be: the folders cannot be created.
    const QString arquivo = juntarCaminho(raiz(), QStringLiteral("arquivo"));
    QFile bloqueio(arquivo);
    QVERIFY(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    qputenv("XDG_DATA_HOME", arquivo.toUtf8());

    QVERIFY_THROWS_EXCEPTION(Erro, frmCarregar->executarEtapa());
    // After the throw the counter stands at EtapaModelos and the label still shows the first text,
    // so a later tick goes on from there instead of running again the step that threw.
    QCOMPARE(frmCarregar->etapaCarga, int(TfrmCarregar::EtapaModelos));
    QCOMPARE(frmCarregar->lblEstado->text(), QStringLiteral("Lendo arquivos..."));
}

QTEST_MAIN(TstCarregar)
#include "tst_carregar.moc"
