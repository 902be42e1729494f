/*
 * Checks the settings window: the warnings around saving as default, the help buttons, restoring
 * and saving, and how one set of preferences reaches the main, code and About windows. Each test
 * gets a fresh AmbienteJanelas and shows the settings window before it starts. Settings move
 * either through the window's own buttons or through aplicarConfiguracao with an AlvoJanelas over
 * the four windows, and each test checks the result on the widgets and on the configuration file
 * under the test's root. Answers to questions are queued on the scripted interaction beforehand,
 * and messages are read back from it afterwards.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/configuracao.h"
#include "app/pastas.h"
#include "document/arquivotexto.h"
#include "document/documento.h"
#include "document/erro.h"
#include "support/ambientejanelas.h"
#include "support/interacaoroteirizada.h"
#include "ui/alvojanelas.h"
#include "ui/codigo.h"
#include "ui/configuracoes.h"
#include "ui/janelas.h"
#include "ui/listacores.h"
#include "ui/principal.h"
#include "ui/retangulo.h"
#include "ui/sobre.h"

// Lets a whole Preferencias travel as a column of the data-driven test.
Q_DECLARE_METATYPE(Preferencias)

namespace {
const QString kAvisoBeta = QStringLiteral(
    "Atenção!\nEsta é apenas uma versão BETA do Folhavista.\nApós a próxima atualização suas "
    "configurções personalizadas serão perdidas.");
const QString kAvisoNaoSalvas = QStringLiteral(
    "Atenção!\nSuas configurações não serão salvas para futuras execuções deste programa.");
}  // namespace

class TstConfiguracoes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void avisosDeSalvarComoPadrao();
    void marcarComoPadraoJaMarcadoNaoSilenciaOUsuario();
    void botoesDeAjuda_data();
    void botoesDeAjuda();
    void restaurarRespondidoNaoMantemControles();
    void restaurarESalvarGravaOsPadroes();
    void salvarSemPadraoAplicaEditorSemArquivo();
    void falhaAoGravarMantemJanelaAberta();
    void abrirNaAba();
    void configuracaoEspalhadaNasJanelas_data();
    void configuracaoEspalhadaNasJanelas();

private:
    QString caminhoConfig() const;
    void clicar(QWidget* controle) { QTest::mouseClick(controle, Qt::LeftButton); }

    std::unique_ptr<AmbienteJanelas> m_amb;
};

void TstConfiguracoes::init() {
    m_amb = std::make_unique<AmbienteJanelas>();
    QVERIFY(m_amb->pasta.isValid());
    frmConfig->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmConfig));
}

void TstConfiguracoes::cleanup() {
    m_amb.reset();
}

QString TstConfiguracoes::caminhoConfig() const {
    return juntarCaminho(pastasDe(m_amb->raiz()).dirConfig, QStringLiteral("CONF.conf"));
}

// Checking the box warns that the build is a beta; unchecking it warns that settings will not be
// kept.
void TstConfiguracoes::avisosDeSalvarComoPadrao() {
    clicar(frmConfig->cbDefPad);
    QVERIFY(frmConfig->cbDefPad->isChecked());
    QCOMPARE(m_amb->interacao.mensagens(), QStringList{kAvisoBeta});

    clicar(frmConfig->cbDefPad);
    QCOMPARE(m_amb->interacao.mensagens(), (QStringList{kAvisoBeta, kAvisoNaoSalvas}));

    // The tick made when a configuration file is applied shows nothing...
    m_amb->interacao.limpar();
    // marcarComoPadrao is what applying a configuration file calls, and it ticks the box without
    // any warning.
    AlvoJanelas alvo(*frmPrincipal, *frmCodigo, *frmConfig, *frmSobre);
    alvo.marcarComoPadrao();
    QVERIFY(frmConfig->cbDefPad->isChecked());
    QVERIFY(m_amb->interacao.mensagens().isEmpty());

    // ...and the user's next change shows its warning again.
    clicar(frmConfig->cbDefPad);
    QCOMPARE(m_amb->interacao.mensagens(), QStringList{kAvisoNaoSalvas});
}

// If the box was already ticked by the user, marcarComoPadrao must not swallow the warning on the
// user's next change.
void TstConfiguracoes::marcarComoPadraoJaMarcadoNaoSilenciaOUsuario() {
    clicar(frmConfig->cbDefPad);
    m_amb->interacao.limpar();
    AlvoJanelas alvo(*frmPrincipal, *frmCodigo, *frmConfig, *frmSobre);
    alvo.marcarComoPadrao();

    clicar(frmConfig->cbDefPad);
    QCOMPARE(m_amb->interacao.mensagens(), QStringList{kAvisoNaoSalvas});
}

void TstConfiguracoes::botoesDeAjuda_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("aba");
    QTest::addColumn<QString>("mensagem");

    QTest::newRow("editor")
        << "btAjudaEditor" << int(TfrmConfig::AbaDesenv)
        << "Ativa a edição do código da apresentação.\nRecomendamos que visite nossa DocWiki "
           "antes de realizar quaisquer alterações no código.";
    QTest::newRow("atualizar")
        << "btAjudaAtualizar" << int(TfrmConfig::AbaDesenv)
        << "Libera a aplicação da atualização diretamente pelo código.\nAtenção: Ative esta "
           "funcionalidade apenas se você possuir conhecimentos avançados no Folhavista";
    QTest::newRow("estilo") << "btAjudaEstilo" << int(TfrmConfig::AbaAparencia)
                            << "Escolha o estilo da borda da aplicação.";
    QTest::newRow("cor") << "btAjudaCor" << int(TfrmConfig::AbaAparencia)
                         << "Fique atento com a cor escolhida!\nDependendo da cor, sua "
                            "experiência visual poderá não ser como o esperado!";
    QTest::newRow("cópia") << "btAjudaCopia" << int(TfrmConfig::AbaInfo)
                           << "Salva uma cópia de segurança de sua apresentação automaticamente.";
    QTest::newRow("appdata")
        << "btAjudaAppData" << int(TfrmConfig::AbaInfo)
        << "Usar pasta %APPDATA%\\Tramontela\\Folhavista\\TEMP para pré-carregar os arquivos da "
           "apresentação caso ainda não tenha sido salva.\nCaso você desmarque esta opção, será "
           "mostrada uma caixa para salvar sua apresentação ao iniciar o programa.";
}

// The tab is opened first because a button on a hidden tab is not visible; buttons are found by
// object name, so renaming one breaks its row.
void TstConfiguracoes::botoesDeAjuda() {
    QFETCH(QString, botao);
    QFETCH(int, aba);
    QFETCH(QString, mensagem);

    frmConfig->abrirNaAba(aba);
    auto* bt = frmConfig->findChild<QPushButton*>(botao);
    QVERIFY(bt);
    QVERIFY(bt->isVisible());
    QVERIFY(bt->font().bold());
    clicar(bt);
    QCOMPARE(m_amb->interacao.mensagens(), QStringList{mensagem});
}

// Answering No must leave every control as it was; the serialized preferences are compared to
// cover all of them at once.
void TstConfiguracoes::restaurarRespondidoNaoMantemControles() {
    frmConfig->cbAtivarEditor->setChecked(true);
    frmConfig->cxTamFonte->setValue(30.5);
    frmConfig->csEstilo->setCurrentIndex(3);
    frmConfig->lsSelecInter->setCurrentRow(5);
    frmConfig->edtNomeLicen->setText(QStringLiteral("Ana"));
    const QStringList antes = gravarConfiguracao(frmConfig->preferencias());
    m_amb->interacao.responder(Resposta::Nao);

    clicar(frmConfig->btRestaurar);

    QCOMPARE(m_amb->interacao.pedidos().size(), 1);
    const InteracaoRoteirizada::Pedido pedido = m_amb->interacao.pedidos().first();
    QCOMPARE(pedido.tipo, QStringLiteral("perguntar"));
    QCOMPARE(pedido.titulo, QStringLiteral("Folhavista - Aviso"));
    QCOMPARE(pedido.texto, QStringLiteral("Você está certo disso?\nEsta ação restaurará todas as "
                                          "configurações às configurações de instalação!"));
    QCOMPARE(gravarConfiguracao(frmConfig->preferencias()), antes);
    QVERIFY(frmConfig->isVisible());
}

// Yes restores the installation settings and deletes any configuration file; ticking the default
// box and saving then writes the restored settings as the file's lines.
void TstConfiguracoes::restaurarESalvarGravaOsPadroes() {
    frmConfig->cbAtivarEditor->setChecked(true);
    frmConfig->cbMostrarData->setChecked(true);
    frmConfig->listaCorTema->setCurrentRow(0);
    frmConfig->cbSalvarTemp->setChecked(false);
    frmConfig->edtNomeLicen->setText(QStringLiteral("Ana"));
    m_amb->interacao.responder(Resposta::Sim);
    clicar(frmConfig->btRestaurar);
    QVERIFY(frmConfig->isVisible());
    QVERIFY(!QFileInfo::exists(caminhoConfig()));
    clicar(frmConfig->cbDefPad);

    clicar(frmConfig->btSalvar);

    const QStringList esperadas{
        QStringLiteral("!TLEDT"),  QStringLiteral("!TLATC"),
        QStringLiteral("16"),      QStringLiteral("TLMSTR"),
        QStringLiteral("TLMSLG"),  QStringLiteral("!TLMSDT"),
        QStringLiteral("1"),       QStringLiteral("-29696"),
        QStringLiteral("!TLSVSA"), QStringLiteral("!TLSVAT"),
        QStringLiteral("2"),       QStringLiteral("5"),
        QStringLiteral("TLSVAD"),  QStringLiteral("Equipe de desenvolvimento Tramontela"),
        QStringLiteral("0")};
    QCOMPARE(carregarLinhas(caminhoConfig()).linhas, esperadas);
    QCOMPARE(frmConfig->mmConfig, esperadas);
    // Restoring reselects row 30 of the theme color list, undoing the row 0 picked above.
    QCOMPARE(frmConfig->listaCorTema->currentRow(), 30);
    QVERIFY(!frmConfig->isVisible());
}

// Without the default box nothing is written to disk, yet the settings are still built and applied
// to the other windows.
void TstConfiguracoes::salvarSemPadraoAplicaEditorSemArquivo() {
    QVERIFY(!frmCodigo->editavel());
    QVERIFY(!frmCodigo->btAlterar->isEnabled());
    frmConfig->cbAtivarEditor->setChecked(true);
    frmConfig->cbAtualizarCod->setChecked(true);
    frmConfig->edtNomeLicen->setText(QStringLiteral("Ana Souza"));

    clicar(frmConfig->btSalvar);

    QVERIFY(!QFileInfo::exists(caminhoConfig()));
    QCOMPARE(frmConfig->mmConfig.size(), kLinhasConfiguracao);
    QVERIFY(!frmCodigo->mmCodigo->isReadOnly());
    QVERIFY(!frmCodigo->mmEstilo->isReadOnly());
    QVERIFY(frmCodigo->btAlterar->isEnabled());
    QCOMPARE(frmSobre->lblLicencProg->text(), QStringLiteral("Ana Souza"));
    QVERIFY(!frmConfig->isVisible());

    // And back: the editor switches follow the boxes both ways.
    frmConfig->show();
    frmConfig->cbAtivarEditor->setChecked(false);
    frmConfig->cbAtualizarCod->setChecked(false);
    clicar(frmConfig->btSalvar);
    QVERIFY(frmCodigo->mmCodigo->isReadOnly());
    QVERIFY(frmCodigo->mmEstilo->isReadOnly());
    QVERIFY(!frmCodigo->btAlterar->isEnabled());
}

// A plain file named like the configuration folder's parent makes the folders impossible to
// create, so saving throws.
void TstConfiguracoes::falhaAoGravarMantemJanelaAberta() {
    // A file where the configuration folder's parent should be.
    const QString arquivo = juntarCaminho(m_amb->raiz(), QStringLiteral("Tramontela"));
    QFile bloqueio(arquivo);
    QVERIFY(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    frmConfig->cbDefPad->setChecked(true);
    frmConfig->cbAtivarEditor->setChecked(true);

    QVERIFY_THROWS_EXCEPTION(Erro, frmConfig->btSalvarClick());

    // The lines were built and the editor switch applied before the write failed, and the window
    // stays open.
    QVERIFY(frmConfig->isVisible());
    QCOMPARE(frmConfig->mmConfig.value(0), QStringLiteral("TLEDT"));
    QVERIFY(frmCodigo->editavel());
}

// Closing leaves the appearance tab current; the tab constants are also the tabs' positions, as
// tabText shows.
void TstConfiguracoes::abrirNaAba() {
    frmConfig->close();
    QCOMPARE(frmConfig->abasConf->currentWidget(), frmConfig->abaAparencia);

    frmConfig->abrirNaAba(TfrmConfig::AbaInfo);
    QVERIFY(frmConfig->isVisible());
    QCOMPARE(frmConfig->abasConf->currentWidget(), frmConfig->abaInfo);
    frmConfig->abrirNaAba(TfrmConfig::AbaDesenv);
    QCOMPARE(frmConfig->abasConf->currentWidget(), frmConfig->abaDesenv);
    QCOMPARE(frmConfig->abasConf->tabText(TfrmConfig::AbaDesenv),
             QStringLiteral("Desenvolvimento"));
    QCOMPARE(frmConfig->abasConf->tabText(TfrmConfig::AbaInfo), QStringLiteral("Informações"));
}

// Row two turns on a custom interval of 7 minutes; row three turns backup on outside APPDATA,
// which leaves the timer off after applying alone.
void TstConfiguracoes::configuracaoEspalhadaNasJanelas_data() {
    QTest::addColumn<Preferencias>("preferencias");
    QTest::addColumn<int>("intervaloCopia");  // -1: backup timer off

    Preferencias editor;
    editor.ativarEditor = true;
    editor.atualizarCodigo = true;
    editor.estiloInterface = 2;
    editor.mostrarData = true;
    editor.mostrarLogo = false;
    editor.tamanhoFonte = 22.5;
    editor.nomeUsuario = QStringLiteral("Ana Souza");
    QTest::newRow("editor ligado, estilo 2") << editor << -1;

    Preferencias azul;
    azul.estiloInterface = 3;
    azul.corTema = 0xFF0000FF;
    azul.salvarAuto = true;
    azul.entradaIntervalo = 5;
    azul.minutosPersonalizados = 7;
    azul.incluirNaoSalvas = true;
    QTest::newRow("estilo 3 azul, cópia personalizada") << azul << 7 * 60000;

    Preferencias fora;
    fora.estiloInterface = 1;
    fora.salvarAuto = true;
    fora.entradaIntervalo = 3;
    fora.usarAppData = false;
    QTest::newRow("estilo 1, cópia fora do APPDATA") << fora << -1;
}

void TstConfiguracoes::configuracaoEspalhadaNasJanelas() {
    QFETCH(Preferencias, preferencias);
    QFETCH(int, intervaloCopia);
    EstadoInicio estado;
    AlvoJanelas alvo(*frmPrincipal, *frmCodigo, *frmConfig, *frmSobre);

    // The preferences go through their file form, so this also tests writing and reading the
    // configuration.
    aplicarConfiguracao(gravarConfiguracao(preferencias), m_amb->doc, estado, alvo);

    // The settings window shows exactly what was applied.
    QCOMPARE(gravarConfiguracao(frmConfig->preferencias()), gravarConfiguracao(preferencias));
    QVERIFY(frmConfig->cbDefPad->isChecked());
    QVERIFY(m_amb->interacao.mensagens().isEmpty());
    QCOMPARE(frmCodigo->editavel(), preferencias.ativarEditor);
    QCOMPARE(frmCodigo->btAlterar->isEnabled(), preferencias.atualizarCodigo);
    QCOMPARE(frmSobre->lblLicencProg->text(), preferencias.nomeUsuario);
    QCOMPARE(frmPrincipal->tamFonteEfetivo, preferencias.tamanhoFonte);
    QCOMPARE(frmPrincipal->opMostrarTLTransp->isChecked(), preferencias.mostrarTransp);
    QCOMPARE(frmPrincipal->opMostrarLogoTL->isChecked(), preferencias.mostrarLogo);
    QCOMPARE(frmPrincipal->opMostrarDataAtual->isChecked(), preferencias.mostrarData);

    // Styles 0 and 2 use the system frame and hide the custom caption; style 2 alone adds a
    // 16-pixel right margin.
    const bool sistema = preferencias.estiloInterface == 0 || preferencias.estiloInterface == 2;
    QCOMPARE(frmPrincipal->bordaSistema(), sistema);
    QCOMPARE(frmPrincipal->lblTituloForm->isVisibleTo(frmPrincipal), !sistema);
    QCOMPARE(frmPrincipal->margemDireita, preferencias.estiloInterface == 2 ? 16 : 0);
    // Only style 3 paints the theme color into the window's tab rectangles, fill and border alike.
    if (preferencias.estiloInterface == 3) {
        QCOMPARE(frmConfig->listaCorTema->cor(), preferencias.corTema);
        for (Retangulo* r : {frmPrincipal->corAbaAjuda, frmPrincipal->CorAbaVisualizar,
                             frmPrincipal->CorAbaEditar, frmPrincipal->FundoAbaSelec}) {
            QCOMPARE(r->preenchimento(), preferencias.corTema);
            QCOMPARE(r->borda(), preferencias.corTema);
        }
    }

    QCOMPARE(frmPrincipal->tmCopiaSeg->isActive(), intervaloCopia > 0);
    if (intervaloCopia > 0) QCOMPARE(frmPrincipal->tmCopiaSeg->interval(), intervaloCopia);
    QCOMPARE(estado.copiaAppData, preferencias.usarAppData);
}

QTEST_MAIN(TstConfiguracoes)
#include "tst_configuracoes.moc"
