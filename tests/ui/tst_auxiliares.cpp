/*
 * Checks the main window's helper buttons: the web and e-mail links, settings and info, the code
 * view and About. init() replaces the URL opener with a recorder whose return value each test
 * controls, then builds the windows' environment. cleanup() tears that environment down, restores
 * the default opener and clears the settings, so that an emailSuporte value cannot carry into the
 * next test. initTestCase() redirects the settings to a temporary folder once.
 */
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "support/ambientejanelas.h"
#include "ui/botaoplano.h"
#include "ui/codigo.h"
#include "ui/comandosauxiliares.h"
#include "ui/configuracoes.h"
#include "ui/janelas.h"
#include "ui/principal.h"
#include "ui/sobre.h"

class TstAuxiliares : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void links_data();
    void links();
    void emailComConsultaUsaOPadrao();
    void infoDepoisConfigFicaNoDesenvolvimento();
    void codigoMostraAVisaoDoCodigo();
    void sobreMostraAJanelaSobre();

private:
    // Looks the button up by object name and returns null when none matches, which links() checks
    // for.
    BotaoPlano* botao(const QString& nome) const {
        return frmPrincipal->findChild<BotaoPlano*>(nome);
    }

    QTemporaryDir m_ajustes;
    std::unique_ptr<AmbienteJanelas> m_amb;
    QList<QUrl> m_abertos;
    // What the recording opener returns, so a test can act as if no program could open the
    // address.
    bool m_abrirFunciona = true;
};

void TstAuxiliares::initTestCase() {
    QVERIFY(m_ajustes.isValid());
    // The program's settings live in the test's folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_ajustes.path());
}

void TstAuxiliares::init() {
    m_abertos.clear();
    m_abrirFunciona = true;
    // The lambda captures this, so cleanup() must remove it before the test object goes away.
    definirAbridorEndereco([this](const QUrl& endereco) {
        m_abertos.append(endereco);
        return m_abrirFunciona;
    });
    m_amb = std::make_unique<AmbienteJanelas>();
    QVERIFY(m_amb->pasta.isValid());
}

void TstAuxiliares::cleanup() {
    m_amb.reset();
    // An empty function restores the default opener.
    definirAbridorEndereco({});
    QSettings(QStringLiteral("Tramontela"), QStringLiteral("Folhavista")).clear();
}

void TstAuxiliares::links_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QUrl>("endereco");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("abrirFunciona");

    const struct {
        const char* botao;
        const char* endereco;
        const char* mensagem;
    } links[] = {
        {"btAjudaOnline", "https://www.tramontela.com.br",
         "Por favor, aguarde enquanto nosso site é aberto!"},
        {"btDocWiki", "https://www.tramontela.com.br/docwiki/folhavista",
         "Por favor, aguarde enquanto nossa central de ajuda e conhecimento\nà respeito do "
         "Folhavista é aberta!"},
        {"btCentralSup", "https://www.tramontela.com.br/suporte",
         "Por favor, aguarde enquanto nossa central de suporte é aberta!"},
        {"btEmail", "mailto:suporte@tramontela.com.br",
         "Por favor, aguarde enquanto o email oficial de suporte é aberto!"},
    };
    // Each link gets two rows, one where the opener succeeds and one where it fails; the expected
    // address and message are the same in both.
    for (const auto& l : links) {
        for (const bool funciona : {true, false}) {
            QTest::addRow("%s-%s", l.botao, funciona ? "aberto" : "sem programa")
                << QString::fromUtf8(l.botao) << QUrl(QString::fromUtf8(l.endereco))
                << QString::fromUtf8(l.mensagem) << funciona;
        }
    }
}

void TstAuxiliares::links() {
    QFETCH(QString, botao);
    QFETCH(QUrl, endereco);
    QFETCH(QString, mensagem);
    QFETCH(bool, abrirFunciona);
    m_abrirFunciona = abrirFunciona;

    BotaoPlano* b = this->botao(botao);
    QVERIFY(b);
    b->click();

    QCOMPARE(m_abertos, QList<QUrl>{endereco});
    // The wait message appears whether or not the opener succeeded.
    QCOMPARE(m_amb->interacao.mensagens(), QStringList{mensagem});
}

void TstAuxiliares::emailComConsultaUsaOPadrao() {
    // A value with a query part is ignored and the default support address is used; a plain
    // address replaces it, as the second click shows.
    QSettings(QStringLiteral("Tramontela"), QStringLiteral("Folhavista"))
        .setValue(QStringLiteral("emailSuporte"), QStringLiteral("a@b.com?cc=outro@x.com&body=oi"));
    frmPrincipal->btEmail->click();
    QCOMPARE(m_abertos, QList<QUrl>{QUrl(QStringLiteral("mailto:suporte@tramontela.com.br"))});

    QSettings(QStringLiteral("Tramontela"), QStringLiteral("Folhavista"))
        .setValue(QStringLiteral("emailSuporte"), QStringLiteral("ajuda@exemplo.org"));
    frmPrincipal->btEmail->click();
    QCOMPARE(m_abertos.last(), QUrl(QStringLiteral("mailto:ajuda@exemplo.org")));
}

void TstAuxiliares::infoDepoisConfigFicaNoDesenvolvimento() {
    frmPrincipal->btInformacoes->click();
    QVERIFY(frmConfig->isVisible());
    QCOMPARE(frmConfig->abasConf->currentWidget(), frmConfig->abaInfo);

    // The second click switches the same window to the development tab, and only one settings
    // window is visible afterwards.
    frmPrincipal->btConfig->click();
    QVERIFY(frmConfig->isVisible());
    QCOMPARE(frmConfig->abasConf->currentWidget(), frmConfig->abaDesenv);
    QCOMPARE(frmConfig->abasConf->tabText(frmConfig->abasConf->currentIndex()),
             QStringLiteral("Desenvolvimento"));
    const QWidgetList janelas = QApplication::topLevelWidgets();
    const auto configsVisiveis = std::count_if(janelas.begin(), janelas.end(), [](QWidget* w) {
        return qobject_cast<TfrmConfig*>(w) && w->isVisible();
    });
    QCOMPARE(configsVisiveis, 1);
}

void TstAuxiliares::codigoMostraAVisaoDoCodigo() {
    QVERIFY(!frmCodigo->isVisible());
    frmPrincipal->btVisualizarCodigo->click();
    QVERIFY(frmCodigo->isVisible());
    // Showing the code view asks no question.
    QVERIFY(m_amb->interacao.pedidos().isEmpty());
}

void TstAuxiliares::sobreMostraAJanelaSobre() {
    QVERIFY(!frmSobre->isVisible());
    frmPrincipal->btSobre->click();
    QVERIFY(frmSobre->isVisible());
    // About is shown as a non-modal window.
    QVERIFY(!frmSobre->isModal());
}

QTEST_MAIN(TstAuxiliares)
#include "tst_auxiliares.moc"
