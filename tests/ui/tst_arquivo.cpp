/*
 * Drives the main window through its new, open, save-as, close and backup commands, and checks the
 * widgets and the files on disk that each command leaves behind. init() gives every test a fresh
 * temporary folder, scripted interaction, document and window. cleanup() destroys the window
 * before the document it refers to, then fails the test if the scripted interaction logged errors
 * or still holds unused answers. Answers must be queued with responder() before the click that
 * asks for them, in the order the window asks. initTestCase() points the user data folder at a
 * temporary directory once and writes the templates there for all tests.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/pastas.h"
#include "document/arquivotexto.h"
#include "document/documento.h"
#include "platform/raiz.h"
#include "project/localprojeto.h"
#include "project/regrasprojeto.h"
#include "project/textosprojeto.h"
#include "support/interacaoroteirizada.h"
#include "support/janelateste.h"
#include "ui/botaoplano.h"
#include "ui/desenhocena.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
// First line of the example script; after opening, the window title, the form label and the title
// field all show it.
const QString kTitulo = QStringLiteral("Relatório anual");
// Caption of a window that has opened nothing yet, checked before the first open.
const QString kCaptionInicial = QStringLiteral("Apresentação sem título - Folhavista");

// A cover with a picture and two slides, types 1 and 5.
QStringList roteiroExemplo() {
    // Reuses the third line of the initial script as the separator, so the example keeps whatever
    // separator Documento writes; at(2) needs that script to have at least three lines.
    const QString separador = Documento::roteiroInicial().at(2);
    // Title and author come first, then three blocks, each opening with a $ name and closing with
    // "!(FDT)"; these become the list rows CAPA, TRANSP1 and TRANSP2.
    return {kTitulo,
            QStringLiteral("Rud Roror"),
            separador,
            QStringLiteral("$CAPA"),
            QStringLiteral("..\\IMG\\CAPA.png"),
            QStringLiteral("*.*"),
            QStringLiteral("!(FDT)"),
            QStringLiteral("$TRANSP1"),
            QStringLiteral("1"),
            QStringLiteral("Resultados"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("As vendas cresceram."),
            QStringLiteral("!(FDT)"),
            QStringLiteral("$TRANSP2"),
            QStringLiteral("5"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("!(FDT)")};
}
}  // namespace

class TstArquivo : public QObject {
    Q_OBJECT

private:
    // Lives for the whole test case because XDG_DATA_HOME points at it and the templates are
    // written there once.
    QTemporaryDir m_dados;
    std::unique_ptr<QTemporaryDir> m_pasta;
    std::unique_ptr<InteracaoRoteirizada> m_interacao;
    std::unique_ptr<Documento> m_doc;
    // Built from *m_doc and kept apart from it, so cleanup() must reset it before m_doc.
    std::unique_ptr<TfrmPrincipal> m_frm;

    // The window as start-up leaves it: shown, with the cover's row.
    TfrmPrincipal& janela() {
        exibirJanela(*m_frm);
        return *m_frm;
    }

    // A saved presentation in its own folder; returns the script's path.
    QString gravarExemplo() {
        // The folder name "Relatorio" is what abrirApresentacao expects to find at the end of the
        // cover picture's path.
        const QString pasta = m_pasta->filePath(QStringLiteral("Relatorio"));
        if (!QDir().mkpath(pasta + QStringLiteral("/IMG"))) qFatal("pasta não criada");
        QImage capa(160, 90, QImage::Format_RGB32);
        capa.fill(0xFF8B0000);
        if (!capa.save(pasta + QStringLiteral("/IMG/CAPA.png"))) qFatal("imagem não gravada");
        QStringList estilo = Documento::estiloInicial();
        // Turns "!TLBD" into "TLBD", and abrirApresentacao then expects cbBorda to be checked;
        // estiloInicial() must contain "!TLBD", since otherwise indexOf gives -1 and replace()
        // fails.
        estilo.replace(estilo.indexOf(QStringLiteral("!TLBD")), QStringLiteral("TLBD"));
        gravarLinhas(pasta + QStringLiteral("/TLST.stl"), estilo, Codificacao::Utf8);
        // The style and picture are written before the script, whose path is returned as the
        // answer to the open dialog.
        gravarLinhas(pasta + QStringLiteral("/TLCA.fvs"), roteiroExemplo(), Codificacao::Utf8);
        return pasta + QStringLiteral("/TLCA.fvs");
    }

    void abrirExemplo(TfrmPrincipal& f) {
        // Queued first because the click asks for the file right away.
        m_interacao->responder(gravarExemplo());
        QTest::mouseClick(f.btAbrirProj, Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dados.isValid());
        qputenv("XDG_DATA_HOME", m_dados.path().toUtf8());
        // The application folder is derived from the redirected data root, so the templates land
        // in m_dados and not in the real user profile.
        const QString aplicativo = pastasDe(raizDadosUsuario()).dirAplicativo;
        QVERIFY(QDir().mkpath(aplicativo));
        Documento modelos;
        gravarModelos(aplicativo, modelos);
    }

    void init() {
        m_pasta = std::make_unique<QTemporaryDir>();
        m_interacao = std::make_unique<InteracaoRoteirizada>();
        m_doc = std::make_unique<Documento>();
        m_frm = std::make_unique<TfrmPrincipal>(*m_doc);
    }

    void cleanup() {
        m_frm.reset();
        m_doc.reset();
        // Any error message the window raised during the test fails it here, with all of them
        // joined one per line.
        QVERIFY2(m_interacao->erros().isEmpty(), qPrintable(m_interacao->erros().join(u'\n')));
        // A queued answer left unused means the window asked fewer questions than the test
        // expected.
        QCOMPARE(m_interacao->respostasRestantes(), 0);
        m_interacao.reset();
        m_pasta.reset();
    }

    void novaApresentacao() {
        TfrmPrincipal& f = janela();
        abrirExemplo(f);
        QCOMPARE(f.SelecTransp->count(), 3);
        // Changes the title so there is an edit pending when "new" asks its question.
        f.edtApresTitulo->setText(QStringLiteral("Outro título"));

        m_interacao->responder(Resposta::Sim);
        QTest::mouseClick(f.btNovoProj, Qt::LeftButton);
        // Request 0 was the open dialog from abrirExemplo, so the new-presentation question is
        // request 1.
        QCOMPARE(m_interacao->pedidos().at(1).texto, TextoProjeto::PerguntaNovo);
        QCOMPARE(f.SelecTransp->count(), 1);
        QCOMPARE(f.SelecTransp->item(0)->text(), QStringLiteral("CAPA"));
        QCOMPARE(f.SelecTransp->currentRow(), 0);
        QCOMPARE(f.edtApresTitulo->text(), TextoProjeto::SemTitulo);
        QVERIFY(f.edTranspTitulo->text().isEmpty());
        QVERIFY(!f.cbBorda->isChecked());
        QVERIFY(!f.local().projetoSalvo());
        // The document itself, not just the widgets, is back to the initial script.
        QCOMPARE(m_doc->roteiro(), Documento::roteiroInicial());
    }

    void abrirApresentacao() {
        TfrmPrincipal& f = janela();
        QCOMPARE(f.windowTitle(), kCaptionInicial);
        // Reads the counter before opening, so only this open's decodings are counted.
        const int decodificadas = cacheImagens().decodificacoes();
        abrirExemplo(f);
        // The cover's picture, decoded ahead while the open went on, is decoded only once.
        QCOMPARE(cacheImagens().decodificacoes(), decodificadas + 1);
        QStringList linhas;
        for (int i = 0; i < f.SelecTransp->count(); ++i) linhas << f.SelecTransp->item(i)->text();
        QCOMPARE(linhas, (QStringList{"CAPA", "TRANSP1", "TRANSP2"}));
        QCOMPARE(f.SelecTransp->currentRow(), 0);
        // Both the list selection and the window's current-slide index point at the cover.
        QCOMPARE(f.transpAtual, 0);
        QCOMPARE(f.windowTitle(), kTitulo);
        QCOMPARE(f.lblTituloForm->text(), kTitulo);
        QCOMPARE(f.edtApresTitulo->text(), kTitulo);
        QCOMPARE(f.edtApresAutor->text(), QStringLiteral("Rud Roror"));
        // Set by the "TLBD" line that gravarExemplo writes into the style.
        QVERIFY(f.cbBorda->isChecked());
        // The cover is on screen, its picture taken from the opened folder.
        QVERIFY(f.vsTransp->cena().imagem.visivel);
        QVERIFY(
            f.vsTransp->cena().imagem.caminho.endsWith(QStringLiteral("Relatorio/IMG/CAPA.png")));
        QVERIFY(f.local().projetoSalvo());
    }

    void salvarComoEmPastaNova() {
        TfrmPrincipal& f = janela();
        // Row 0 of the script is the title; the save dialog shows it as its text, as checked
        // below.
        m_doc->definirLinha(Lista::Roteiro, 0, kTitulo);
        const QString pasta = m_pasta->filePath(QStringLiteral("Nova"));
        // The export question comes before the folder dialog, so its answer is queued first.
        m_interacao->responder(Resposta::Nao);  // no export: save in edit mode
        m_interacao->responder(pasta);
        QTest::mouseClick(f.btSalvarComo, Qt::LeftButton);
        QCOMPARE(m_interacao->pedidos().at(0).texto, TextoProjeto::PerguntaExportar);
        QCOMPARE(m_interacao->pedidos().at(1).titulo, TextoProjeto::TituloSalvarProj);
        QCOMPARE(m_interacao->pedidos().at(1).texto, kTitulo);
        // The files written in the new folder match the document in memory line for line.
        QCOMPARE(carregarLinhas(pasta + QStringLiteral("/TLCA.fvs")).linhas, m_doc->roteiro());
        QCOMPARE(carregarLinhas(pasta + QStringLiteral("/TLST.stl")).linhas, m_doc->estilo());
        QVERIFY(f.local().projetoSalvo());
        // cleanPath drops any trailing separator or "." so the comparison is with the plain folder
        // path.
        QCOMPARE(QDir::cleanPath(f.local().dirProjeto()), pasta);
    }

    void fecharGuardaOQueEstaSendoDigitado() {
        // Closing from the keyboard or the window manager moves no focus: the title still
        // being typed is stored before the question.
        TfrmPrincipal& f = janela();
        abrirExemplo(f);
        // The window must be active for the key clicks to reach the focused line edit.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.selecionarAba(0);
        f.edtApresTitulo->setFocus();
        f.edtApresTitulo->clear();
        QTest::keyClicks(f.edtApresTitulo, QStringLiteral("Plano anual"));
        m_interacao->responder(Resposta::Sim);
        // close() returns true only when the window accepted the close; the answer Sim leads to a
        // save.
        QVERIFY(f.close());
        const QString roteiro = f.local().dirProjeto() + QStringLiteral("/TLCA.fvs");
        QCOMPARE(carregarLinhas(roteiro).linhas.value(0), QStringLiteral("Plano anual"));
    }

    // Cancelar keeps the window open, while Nao closes it without saving.
    void fechar_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("Cancelar") << int(Resposta::Cancelar) << false;
        QTest::newRow("Não") << int(Resposta::Nao) << true;
    }

    void fechar() {
        QFETCH(int, resposta);
        QFETCH(bool, fecha);
        TfrmPrincipal& f = janela();
        m_interacao->responder(Resposta(resposta));
        QCOMPARE(f.close(), fecha);
        QCOMPARE(f.isVisible(), !fecha);
        // Even an untouched window asks exactly one question when closing.
        QCOMPARE(m_interacao->pedidos().size(), 1);
        QCOMPARE(m_interacao->pedidos().at(0).texto, TextoProjeto::PerguntaFechar);
    }

    void copiaDeSeguranca() {
        TfrmPrincipal& f = janela();
        abrirExemplo(f);
        // The backup folder is named from the opened presentation's title.
        const QString copia = juntarCaminho(f.local().pastaCopias(), nomePastaCopia(kTitulo));
        // A 1 ms interval fires the backup at once; QTRY_VERIFY polls until the script file shows
        // up.
        f.tmCopiaSeg->start(1);
        QTRY_VERIFY(QFile::exists(copia + QStringLiteral("/TLCA.fvs")));
        // The timer goes on for the next backup.
        QVERIFY(f.tmCopiaSeg->isActive());
        // Stopped so that no backup runs while cleanup() destroys the window.
        f.tmCopiaSeg->stop();
    }
};

QTEST_MAIN(TstArquivo)
#include "tst_arquivo.moc"
