/*
 * UI tests run under the real application object: main builds AplicacaoFolhavista before qExec,
 * and init gives each test a fresh AmbienteJanelas whose scripted dialogs record what the program
 * shows. They cover errors escaping a slot, a failing start-up step driven by frmCarregar's timer,
 * the appearance modes, the About window's buttons, the real question box of InteracaoQt, and
 * filter conversion. cleanup destroys the environment and clears the application style sheet so
 * appearance changes do not carry into later tests.
 */
#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "document/documento.h"
#include "document/erro.h"
#include "support/ambientejanelas.h"
#include "support/interacaoroteirizada.h"
#include "ui/aparencia.h"
#include "ui/aplicacao.h"
#include "ui/botaoplano.h"
#include "ui/carregar.h"
#include "ui/codigo.h"
#include "ui/interacaoqt.h"
#include "ui/janelas.h"
#include "ui/retangulo.h"
#include "ui/sobre.h"

// Lets the two enums serve as QTest columns and QFETCH types.
Q_DECLARE_METATYPE(Resposta)
Q_DECLARE_METATYPE(BotoesPergunta)

// Receives the addresses the program asks the desktop to open.
class Navegador : public QObject {
    Q_OBJECT

public:
    QList<QUrl> abertos;

public slots:
    void abrir(const QUrl& url) { abertos << url; }
};

class TstAplicacao : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void erroEscapadoEMostrado_data();
    void erroEscapadoEMostrado();
    void etapaQueFalhaNoTemporizadorEReportada();
    void ajustarAparencia_data();
    void ajustarAparencia();
    void ajustarAparenciaInvalida_data();
    void ajustarAparenciaInvalida();
    void botoesDoSobre_data();
    void botoesDoSobre();
    void pergunta_data();
    void pergunta();
    void filtroQt_data();
    void filtroQt();

private:
    // Made by init and released by cleanup, so every test starts with new windows, document and
    // dialog script.
    std::unique_ptr<AmbienteJanelas> m_amb;
};

void TstAplicacao::init() {
    m_amb = std::make_unique<AmbienteJanelas>();
    QVERIFY(m_amb->pasta.isValid());
}

void TstAplicacao::cleanup() {
    m_amb.reset();
    qApp->setStyleSheet(QString());
}

void TstAplicacao::erroEscapadoEMostrado_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mostrado");

    // The shown text gains a final period unless it already ends with "." or "!"; empty text stays
    // empty.
    QTest::newRow("sem ponto") << "Erro"
                               << "abc"
                               << "abc.";
    QTest::newRow("exclamação") << "Erro"
                                << "abc!"
                                << "abc!";
    QTest::newRow("já com ponto") << "Erro"
                                  << "abc."
                                  << "abc.";
    QTest::newRow("vazio") << "Erro"
                           << ""
                           << "";
    // Multi-line text gets the period only at its very end.
    QTest::newRow("várias linhas") << "Erro"
                                   << "ERRO 000001: Falhou\nTente de novo"
                                   << "ERRO 000001: Falhou\nTente de novo.";
    QTest::newRow("exceção da biblioteca") << "std"
                                           << "falha interna"
                                           << "falha interna.";
    // A thrown object that is neither Erro nor a std exception still gives one error, with empty
    // text.
    QTest::newRow("outro objeto") << "outro"
                                  << ""
                                  << "";
}

void TstAplicacao::erroEscapadoEMostrado() {
    QFETCH(QString, tipo);
    QFETCH(QString, texto);
    QFETCH(QString, mostrado);

    QPushButton botao;
    // The throw happens inside slot dispatch, so it reaches Qt's event delivery rather than this
    // test. The row passes only if that path reports it through the installed Interacao.
    connect(&botao, &QPushButton::clicked, &botao, [&] {
        if (tipo == QLatin1String("Erro")) throw Erro(texto);
        if (tipo == QLatin1String("std")) throw std::runtime_error(texto.toStdString());
        throw 42;
    });
    botao.show();
    // A mouse click needs the button on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&botao));

    QTest::mouseClick(&botao, Qt::LeftButton);

    QCOMPARE(m_amb->interacao.erros(), QStringList{mostrado});
    // The program goes on: the next error is shown as well.
    QTest::mouseClick(&botao, Qt::LeftButton);
    QCOMPARE(m_amb->interacao.erros().size(), 2);
}

void TstAplicacao::etapaQueFalhaNoTemporizadorEReportada() {
    // A file where the per-user root should be: step 0 cannot create the folders.
    const QString arquivo = m_amb->pasta.filePath(QStringLiteral("arquivo"));
    QFile bloqueio(arquivo);
    QVERIFY(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    // Overrides the temporary folder the environment set, so the start-up step now meets a file
    // where the folders should go.
    qputenv("XDG_DATA_HOME", arquivo.toUtf8());
    // A zero interval lets the steps run on the next event-loop ticks.
    frmCarregar->tmConfigurar->setInterval(0);
    // Stopped right after the step, from the same tick: a busy machine could otherwise run the
    // later steps before the check below looks.
    const auto parar = connect(frmCarregar->tmConfigurar, &QTimer::timeout, this, [] {
        if (frmCarregar->etapaCarga == int(TfrmCarregar::EtapaModelos))
            frmCarregar->tmConfigurar->stop();
    });
    frmCarregar->tmConfigurar->start();

    // QTRY_COMPARE spins the event loop until the step reaches EtapaModelos or the wait times out.
    QTRY_COMPARE(frmCarregar->etapaCarga, int(TfrmCarregar::EtapaModelos));
    disconnect(parar);
    frmCarregar->tmConfigurar->stop();

    // Exactly one error, and it names the blocked path.
    QCOMPARE(m_amb->interacao.erros().size(), 1);
    QVERIFY2(m_amb->interacao.erros().first().contains(arquivo),
             qPrintable(m_amb->interacao.erros().first()));
}

void TstAplicacao::ajustarAparencia_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("esquema claro") << 1;
    QTest::newRow("estilo da aplicação") << 2;
}

void TstAplicacao::ajustarAparencia() {
    QFETCH(int, modo);

    ::ajustarAparencia(modo);

    // Mode 1 is the light scheme with an empty style sheet; mode 2 applies folhaEstilos() to the
    // whole application.
    const bool claro = modo == 1;
    // The checks reach the global forms frmSobre and frmCodigo, so each mode must recolour those
    // as well as the application.
    QCOMPARE(frmSobre->palette().color(QPalette::Window),
             QColor::fromRgba(claro ? 0xFFFFFFFF : 0xFFFFA500));
    QCOMPARE(frmSobre->lblNomeProg->palette().color(QPalette::WindowText),
             QColor::fromRgba(claro ? 0xFF000000 : 0xFFFFFFFF));
    QCOMPARE(frmCodigo->bmPrincipal->preenchimento(), claro ? 0xFFFFFFFFu : 0xFFFFA500u);
    QCOMPARE(qApp->styleSheet(), claro ? QString() : folhaEstilos());
}

void TstAplicacao::ajustarAparenciaInvalida_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("0") << 0;
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
}

// Each of 0, 3 and -1 throws, and the style sheet is left empty.
void TstAplicacao::ajustarAparenciaInvalida() {
    QFETCH(int, modo);
    try {
        ::ajustarAparencia(modo);
        QFAIL("no error");
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), QStringLiteral("Parâmetro incorreto!"));
    }
    QVERIFY(qApp->styleSheet().isEmpty());
}

void TstAplicacao::botoesDoSobre_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QUrl>("endereco");  // empty: no address is opened

    QTest::newRow("Website") << "btSite"
                             << "Label2" << TfrmSobre::enderecoSite();
    QTest::newRow("Facebook") << "btFacebook"
                              << "Label3" << TfrmSobre::enderecoRedeSocial();
    // Atualizar opens no address, so the expected list is empty.
    QTest::newRow("Atualizar") << "btAtualizar"
                               << "lblAtualizar" << QUrl();
}

void TstAplicacao::botoesDoSobre() {
    QFETCH(QString, botao);
    QFETCH(QString, rotulo);
    QFETCH(QUrl, endereco);
    Navegador navegador;
    // Both schemes go to Navegador, so no browser starts and the opened addresses can be compared.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &navegador, "abrir");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &navegador, "abrir");
    frmSobre->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmSobre));
    auto* bt = frmSobre->findChild<BotaoPlano*>(botao);
    auto* legenda = frmSobre->findChild<QLabel*>(rotulo);
    QVERIFY(bt && legenda);
    // The caption is a child of the button, so its geometry is in the button's coordinates and its
    // centre is a point on the button.
    QCOMPARE(legenda->parentWidget(), bt);
    const QPoint centro = legenda->geometry().center();

    // Pressing on the caption is pressing the button.
    QTest::mousePress(bt, Qt::LeftButton, {}, centro);
    // The button's colour is checked while pressed and again after release.
    QCOMPARE(bt->corAtual(), 0xFF40E0D0u);
    QTest::mouseRelease(bt, Qt::LeftButton, {}, centro);
    QCOMPARE(bt->corAtual(), 0xFF0000CDu);

    // Handlers are removed before the comparisons, because a failing QCOMPARE returns early and
    // would leave them pointing at the destroyed local Navegador.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(navegador.abertos, endereco.isEmpty() ? QList<QUrl>() : QList<QUrl>{endereco});
    // None of the buttons asked for a dialog.
    QVERIFY(m_amb->interacao.pedidos().isEmpty());
}

void TstAplicacao::pergunta_data() {
    QTest::addColumn<BotoesPergunta>("botoes");
    QTest::addColumn<QString>("clique");  // button text, or empty to close the box
    QTest::addColumn<Resposta>("resposta");

    QTest::newRow("Sim") << BotoesPergunta::SimNao << "Sim" << Resposta::Sim;
    QTest::newRow("Não") << BotoesPergunta::SimNao << "Não" << Resposta::Nao;
    // Closing the box with Escape counts as Não for two buttons and Cancelar for three.
    QTest::newRow("fechada, sim/não") << BotoesPergunta::SimNao << "" << Resposta::Nao;
    QTest::newRow("Cancelar") << BotoesPergunta::SimNaoCancelar << "Cancelar" << Resposta::Cancelar;
    QTest::newRow("Não de três") << BotoesPergunta::SimNaoCancelar << "Não" << Resposta::Nao;
    QTest::newRow("fechada, três") << BotoesPergunta::SimNaoCancelar << "" << Resposta::Cancelar;
}

void TstAplicacao::pergunta() {
    QFETCH(BotoesPergunta, botoes);
    QFETCH(QString, clique);
    QFETCH(Resposta, resposta);
    QStringList textos;
    QString titulo;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // perguntar blocks in the box's own modal loop, so this zero-delay shot runs inside it. It
    // records the title, icon and button texts, then clicks the named button or presses Escape.
    QTimer::singleShot(0, this, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa) return;
        titulo = caixa->windowTitle();
        icone = caixa->icon();
        for (QAbstractButton* b : caixa->buttons()) textos << b->text();
        if (clique.isEmpty()) {
            QTest::keyClick(caixa, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* b : caixa->buttons())
            if (b->text() == clique) b->click();
    });

    InteracaoQt qt;
    const Resposta obtida =
        qt.perguntar(QStringLiteral("Aviso - Folhavista"), QStringLiteral("Continuar?"), botoes);

    QCOMPARE(obtida, resposta);
    QCOMPARE(titulo, QStringLiteral("Aviso - Folhavista"));
    QCOMPARE(icone, QMessageBox::Question);
    QStringList esperados{QStringLiteral("Sim"), QStringLiteral("Não")};
    if (botoes == BotoesPergunta::SimNaoCancelar) esperados << QStringLiteral("Cancelar");
    // Both lists are sorted because a QMessageBox lays out its buttons in an order set by the
    // platform style.
    textos.sort();
    esperados.sort();
    QCOMPARE(textos, esperados);
}

void TstAplicacao::filtroQt_data() {
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QString>("esperado");

    // Each caption|patterns pair becomes "caption (patterns)", with semicolons turned into spaces
    // and pairs joined by ";;". Text with no pipe is returned unchanged.
    QTest::newRow("imagens") << "Arquivos de imagem|*.bmp;*.jpg;*.jpeg;*.png;*.gif"
                             << "Arquivos de imagem (*.bmp *.jpg *.jpeg *.png *.gif)";
    QTest::newRow("dois") << "Apresentação|*.fvs|Todos|*.*"
                          << "Apresentação (*.fvs);;Todos (*.*)";
    QTest::newRow("já no formato Qt") << "Pacote (*.zip)"
                                      << "Pacote (*.zip)";
    QTest::newRow("vazio") << ""
                           << "";
}

void TstAplicacao::filtroQt() {
    QFETCH(QString, filtro);
    QFETCH(QString, esperado);
    QCOMPARE(::filtroQt(filtro), esperado);
}

// A custom main is used so the real application object exists before the test object and its
// windows.
int main(int argc, char** argv) {
    AplicacaoFolhavista app(argc, argv);
    TstAplicacao teste;
    // Sets the source path that QFINDTESTDATA searches beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_aplicacao.moc"
