/*
 * Tests, through the main window's buttons, how an image is picked, removed and captioned on the
 * cover and on the slides. Every test gets a fresh AmbienteJanelas from init() loaded with a
 * script holding a cover and three slides, and cleanup() destroys it. The scripted interaction is
 * given its answer before each click, and it records every dialog request and error. The tests
 * then check the script lines, the preview scene, the path field, and the files copied into the
 * project's or the workspace's IMG folder.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "document/documento.h"
#include "project/localprojeto.h"
#include "support/ambientejanelas.h"
#include "support/arquivosteste.h"
#include "ui/botaoplano.h"
#include "ui/desenhocena.h"
#include "ui/imgconf.h"
#include "ui/janelas.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
// A function: the document's own constants are not ready while statics are initialised.
QString separador() {
    // Index 2 of the initial script is placed at index 2 of the test script, after the title and
    // author lines.
    return Documento::roteiroInicial().at(2);
}
// Expected as the title of the single "abrir" request that the image button makes.
const QString kTituloDialogo = QStringLiteral("Selecionar Imagem - Folhavista");
// Expected as that request's text: a label, then after the pipe the accepted patterns separated by
// semicolons.
const QString kFiltro = QStringLiteral("Arquivos de imagem|*.bmp;*.jpg;*.jpeg;*.png;*.gif");
// Title and text of the "perguntar" request made before an image is removed.
const QString kTituloAviso = QStringLiteral("Aviso - Folhavista");
const QString kPerguntaRemover = QStringLiteral(
    "Você realmente deseja remover a imagem?\n"
    "Caso você esteja editando a capa esta ação será automaticamente salva.");
// The three cover errors differ only in their first line, and each is compared whole against
// interacao().erros().
const QString kCapaAusente = QStringLiteral(
    "ERRO 000001: A capa não foi encontrada no código de compilação!\n"
    "A imagem e a legenda da capa não foram alteradas.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.");
const QString kCapaSemImagem = QStringLiteral(
    "ERRO 000001: A capa está incompleta no código de compilação (falta a linha da imagem)!\n"
    "A imagem e a legenda da capa não foram alteradas.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.");
const QString kCapaSemLegenda = QStringLiteral(
    "ERRO 000001: A capa está incompleta no código de compilação (falta a linha da legenda)!\n"
    "A imagem e a legenda da capa não foram alteradas.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.");

// Lines of the cover's fields in the script below (a comment stands before the image line).
constexpr int kLinhaImagemCapa = 5;
// Counting from zero: title 0, author 1, separator 2, "$CAPA" 3, the comment 4, image 5, caption
// 6, and "!(FDT)" at 7.
constexpr int kLinhaLegendaCapa = 6;

// A cover and three slides of type 1; slide 2's image and caption lines are given.
QStringList roteiro(const QString& imagemCapa = QStringLiteral("*.*"),
                    const QString& legendaCapa = QStringLiteral("*.*"),
                    const QString& imagemTransp2 = QStringLiteral("*.*"),
                    const QString& legendaTransp2 = QStringLiteral("*.*")) {
    // "*.*" stands for an empty field. The cover takes 8 lines and each slide 7, so the script has
    // 29 lines.
    QStringList linhas{QStringLiteral("Relatório anual"),
                       QStringLiteral("Rud Roror"),
                       separador(),
                       QStringLiteral("$CAPA"),
                       QStringLiteral("// imagem da capa"),
                       imagemCapa,
                       legendaCapa,
                       QStringLiteral("!(FDT)")};
    for (int n = 1; n <= 3; ++n) {
        linhas << QStringLiteral("$TRANSP%1").arg(n) << QStringLiteral("1")
               << QStringLiteral("Título %1").arg(n)
               << (n == 2 ? imagemTransp2 : QStringLiteral("*.*"))
               << (n == 2 ? legendaTransp2 : QStringLiteral("*.*")) << QStringLiteral("*.*")
               << QStringLiteral("!(FDT)");
    }
    return linhas;
}

// Makes the parent folders, then saves a solid-colour picture whose format follows the file's
// extension.
void gravarFigura(const QString& caminho, QSize tamanho, QRgb cor) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QImage figura(tamanho, QImage::Format_RGB32);
    figura.fill(cor);
    // A failure here is recorded and only returns from this helper, so the calling test keeps
    // running.
    QVERIFY2(figura.save(caminho), qPrintable(caminho));
}

// Only file names, sorted by name, so expected lists must be alphabetical. A folder that does not
// exist gives an empty list.
QStringList arquivos(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files, QDir::Name);
}
}  // namespace

class TstImagens : public QObject {
    Q_OBJECT

private:
    // Made in init() and reset in cleanup(), so no windows, script or temporary files carry over
    // between tests.
    std::unique_ptr<AmbienteJanelas> m_amb;

    TfrmPrincipal& f() const { return *frmPrincipal; }
    TfrmImgConf& dlg() const { return *frmImgConf; }
    Documento& doc() const { return m_amb->doc; }
    InteracaoRoteirizada& interacao() const { return m_amb->interacao; }
    // Returned by reference, so tests copy it into a Cena first when they need the state from
    // before an action.
    const Cena& cena() const { return frmPrincipal->vsTransp->cena(); }

    // The user's own pictures live under Fotos in the environment's root, outside any IMG folder.
    QString fotos(const QString& nome) const {
        return m_amb->raiz() + QStringLiteral("/Fotos/") + nome;
    }
    QString projeto() const { return m_amb->raiz() + QStringLiteral("/Projeto"); }
    QString imgProjeto() const { return projeto() + QStringLiteral("/IMG"); }
    // Copies go here while the presentation is not saved, as the unsaved rows of escolher show.
    QString imgTrabalho() const {
        return m_amb->raiz() + QStringLiteral("/Tramontela/Folhavista/TEMP/IMG");
    }

    // The presentation lives in the project folder, with or without its IMG folder.
    void salvar(bool comImg) {
        // With comImg false only Projeto exists, so a copy into its IMG folder fails.
        QVERIFY(QDir().mkpath(comImg ? imgProjeto() : projeto()));
        // From here on the presentation counts as saved in Projeto.
        f().local().definirSalvo(projeto());
    }

    // Slide n in the editor, as a click on its row leaves it.
    void editar(int n) {
        // 0 is the cover. transpAtual is set before the load, as a click on the row leaves it.
        f().transpAtual = n;
        f().carregarTransp(n);
    }

    // Changes only the preview's caption text, leaving the script and the dialog alone.
    void definirLegendaPrevia(const QString& texto) {
        Cena c = cena();
        c.legenda.texto = texto;
        f().vsTransp->definirCena(c);
    }

private slots:
    void init();
    void cleanup();

    void escolher_data();
    void escolher();
    void segundaEscolha();
    void cancelarNaoMudaNada_data();
    void cancelarNaoMudaNada();
    void falhaNaCopia_data();
    void falhaNaCopia();
    void arquivoQueNaoEImagem();
    void remover_data();
    void remover();
    void removerCapaPoupaArquivoDoUsuario();
    void capaInutilizavel_data();
    void capaInutilizavel();
    void abrirDialogo_data();
    void abrirDialogo();
    void salvarLegenda_data();
    void salvarLegenda();
};

void TstImagens::init() {
    m_amb = std::make_unique<AmbienteJanelas>();
    QVERIFY(m_amb->pasta.isValid());
    // Every test starts from the default script, with all image and caption fields at "*.*".
    doc().substituir(Lista::Roteiro, roteiro());
}

void TstImagens::cleanup() {
    m_amb.reset();
}

void TstImagens::escolher_data() {
    QTest::addColumn<bool>("salva");
    QTest::addColumn<int>("transp");
    QTest::addColumn<QString>("foto");
    QTest::addColumn<QString>("copia");
    QTest::addColumn<QString>("linhaImagem");  // the cover's image line; empty: script unchanged

    // A copy is named "CAPA" or "TRANSPn" plus the chosen file's extension, e.g. mapa.png for
    // slide 3 becomes TRANSP3.png.
    QTest::newRow("transparência 3, apresentação não salva")
        << false << 3 << QStringLiteral("mapa.png") << QStringLiteral("TRANSP3.png") << QString();
    QTest::newRow("transparência 2, apresentação salva")
        << true << 2 << QStringLiteral("perfil.jpeg") << QStringLiteral("TRANSP2.jpeg")
        << QString();
    // Only the cover rows expect a script change, a relative path with backslashes, even when the
    // copy lands in the workspace.
    QTest::newRow("capa, apresentação salva")
        << true << 0 << QStringLiteral("retrato.bmp") << QStringLiteral("CAPA.bmp")
        << QStringLiteral("..\\IMG\\CAPA.bmp");
    QTest::newRow("capa, apresentação não salva")
        << false << 0 << QStringLiteral("mapa.png") << QStringLiteral("CAPA.png")
        << QStringLiteral("..\\IMG\\CAPA.png");
}

void TstImagens::escolher() {
    QFETCH(bool, salva);
    QFETCH(int, transp);
    QFETCH(QString, foto);
    QFETCH(QString, copia);
    QFETCH(QString, linhaImagem);

    if (salva) salvar(true);
    // The colour is checked later through the first pixel of the cached preview image.
    gravarFigura(fotos(foto), {64, 48}, 0xFF2E8B57);
    editar(transp);
    const QStringList antes = doc().roteiro();
    const QString pasta = salva ? imgProjeto() : imgTrabalho();
    QVERIFY(salva || !QDir(pasta).exists());  // the workspace's IMG is made on demand

    // The answer is queued before the click, and the open-file request the click makes consumes
    // it.
    interacao().responder(fotos(foto));
    f().btSelecImagem->click();

    QCOMPARE(interacao().erros(), QStringList());
    QCOMPARE(interacao().pedidos().size(), 1);
    QCOMPARE(interacao().pedidos().at(0).tipo, QStringLiteral("abrir"));
    QCOMPARE(interacao().pedidos().at(0).titulo, kTituloDialogo);
    QCOMPARE(interacao().pedidos().at(0).texto, kFiltro);

    // Built with '/', this path is also what the field and the scene are expected to show.
    const QString caminho = pasta + u'/' + copia;
    QCOMPARE(arquivos(pasta), QStringList{copia});
    QCOMPARE(ler(caminho), ler(fotos(foto)));
    QCOMPARE(f().edCamTranspImg->text(), caminho);
    QVERIFY(cena().imagem.visivel);
    QCOMPARE(cena().imagem.caminho, caminho);
    // Comparing pixels shows the preview loaded the copied picture itself.
    QCOMPARE(cacheImagens().imagem(cena().imagem.caminho).pixel(0, 0),
             QImage(fotos(foto)).pixel(0, 0));

    QStringList esperado = antes;
    // An empty linhaImagem means a slide row, whose script stays as it was.
    if (!linhaImagem.isEmpty()) esperado[kLinhaImagemCapa] = linhaImagem;
    QCOMPARE(doc().roteiro(), esperado);

    // The cover's line leads the next load to the same copy.
    if (transp == 0) {
        // Clearing the field first shows that the reload takes the path from the script line and
        // not from the field.
        f().edCamTranspImg->clear();
        editar(0);
        QCOMPARE(f().edCamTranspImg->text(), caminho);
        QCOMPARE(cena().imagem.caminho, caminho);
    }
}

void TstImagens::segundaEscolha() {
    // Three colours let the cached preview tell the pictures apart.
    gravarFigura(fotos(QStringLiteral("a.png")), {64, 48}, 0xFFFF0000);
    gravarFigura(fotos(QStringLiteral("b.bmp")), {32, 24}, 0xFF00FF00);
    gravarFigura(fotos(QStringLiteral("c.png")), {80, 60}, 0xFF0000FF);
    editar(1);

    // Slide 1 of an unsaved presentation, so both copies go to the workspace's IMG folder.
    for (const char* foto : {"a.png", "b.bmp"}) {
        interacao().responder(fotos(QString::fromLatin1(foto)));
        f().btSelecImagem->click();
    }
    // Another extension is another file: the first copy stays.
    QCOMPARE(arquivos(imgTrabalho()),
             (QStringList{QStringLiteral("TRANSP1.bmp"), QStringLiteral("TRANSP1.png")}));
    QCOMPARE(ler(imgTrabalho() + QStringLiteral("/TRANSP1.png")),
             ler(fotos(QStringLiteral("a.png"))));
    QCOMPARE(f().edCamTranspImg->text(), imgTrabalho() + QStringLiteral("/TRANSP1.bmp"));
    QCOMPARE(cena().imagem.caminho, imgTrabalho() + QStringLiteral("/TRANSP1.bmp"));

    // The same extension replaces the copy, and the preview shows the new picture.
    interacao().responder(fotos(QStringLiteral("c.png")));
    f().btSelecImagem->click();
    QCOMPARE(ler(imgTrabalho() + QStringLiteral("/TRANSP1.png")),
             ler(fotos(QStringLiteral("c.png"))));
    QCOMPARE(cena().imagem.caminho, imgTrabalho() + QStringLiteral("/TRANSP1.png"));
    // Blue from c.png rather than red from a.png: the cache was refreshed for the replaced file.
    QCOMPARE(cacheImagens().imagem(cena().imagem.caminho).pixel(0, 0), 0xFF0000FFu);
    // Choices on a slide never touch the script.
    QCOMPARE(doc().roteiro(), roteiro());
    QCOMPARE(interacao().erros(), QStringList());
}

void TstImagens::cancelarNaoMudaNada_data() {
    QTest::addColumn<int>("transp");
    QTest::newRow("capa") << 0;
    QTest::newRow("transparência") << 2;
}

void TstImagens::cancelarNaoMudaNada() {
    QFETCH(int, transp);
    // Both rows start from saved copies that the script points at, so a cancel could only spoil
    // existing state.
    salvar(true);
    gravarFigura(imgProjeto() + QStringLiteral("/CAPA.png"), {64, 48}, 0xFF123456);
    gravarFigura(imgProjeto() + QStringLiteral("/TRANSP2.png"), {64, 48}, 0xFF654321);
    doc().substituir(Lista::Roteiro,
                     roteiro(QStringLiteral("..\\IMG\\CAPA.png"), QStringLiteral("Capa"),
                             QStringLiteral("..\\IMG\\TRANSP2.png"), QStringLiteral("Gráfico")));
    editar(transp);
    const QStringList linhas = doc().roteiro();
    const Cena antes = cena();
    const QString campo = f().edCamTranspImg->text();

    // An empty answer is a cancelled file dialog.
    interacao().responder(QString());
    f().btSelecImagem->click();
    QCOMPARE(interacao().pedidos().size(), 1);  // the dialog, and no error

    QCOMPARE(doc().roteiro(), linhas);
    QCOMPARE(cena(), antes);
    QCOMPARE(f().edCamTranspImg->text(), campo);
    // No stray copy was made in the project's IMG folder.
    QCOMPARE(arquivos(imgProjeto()),
             (QStringList{QStringLiteral("CAPA.png"), QStringLiteral("TRANSP2.png")}));
}

void TstImagens::falhaNaCopia_data() {
    QTest::addColumn<int>("transp");
    QTest::newRow("capa") << 0;
    QTest::newRow("transparência") << 1;
}

void TstImagens::falhaNaCopia() {
    QFETCH(int, transp);
    salvar(false);  // a saved presentation whose IMG folder has gone
    gravarFigura(fotos(QStringLiteral("mapa.png")), {64, 48}, 0xFF2E8B57);
    editar(transp);
    // Copied before the click, for comparison afterwards.
    const Cena antes = cena();

    interacao().responder(fotos(QStringLiteral("mapa.png")));
    f().btSelecImagem->click();

    const QStringList erros = interacao().erros();
    QCOMPARE(erros.size(), 1);
    QVERIFY2(erros.at(0).startsWith(QStringLiteral("Não foi possível copiar o arquivo")),
             qPrintable(erros.at(0)));
    // After the failed copy the field still shows the source file, while the script and the scene
    // are untouched.
    QCOMPARE(f().edCamTranspImg->text(), fotos(QStringLiteral("mapa.png")));
    QCOMPARE(doc().roteiro(), roteiro());
    QCOMPARE(cena(), antes);
    QVERIFY(!QFileInfo::exists(imgProjeto()));  // only an unsaved presentation's folder is made
}

void TstImagens::arquivoQueNaoEImagem() {
    salvar(true);
    // A text file with an image extension, so the copy works but the picture cannot be read.
    escrever(fotos(QStringLiteral("falsa.png")), "isto não é uma imagem");
    editar(0);
    const Cena antes = cena();

    interacao().responder(fotos(QStringLiteral("falsa.png")));
    f().btSelecImagem->click();

    // The copy and the cover's line are made before the picture is read.
    const QString copia = imgProjeto() + QStringLiteral("/CAPA.png");
    // The message names the copy, with native separators, not the user's original.
    QCOMPARE(interacao().erros(),
             QStringList{QStringLiteral("Não foi possível abrir a imagem \"%1\": o arquivo não é "
                                        "uma imagem válida.")
                             .arg(QDir::toNativeSeparators(copia))});
    QCOMPARE(ler(copia), QByteArray("isto não é uma imagem"));
    QCOMPARE(doc().roteiro().at(kLinhaImagemCapa), QStringLiteral("..\\IMG\\CAPA.png"));
    QCOMPARE(f().edCamTranspImg->text(), copia);
    // The preview keeps its old state even though the script and the field now point at the copy.
    QCOMPARE(cena(), antes);
}

void TstImagens::remover_data() {
    QTest::addColumn<int>("transp");
    QTest::addColumn<bool>("sim");

    QTest::newRow("capa, sim") << 0 << true;
    QTest::newRow("capa, não") << 0 << false;
    QTest::newRow("transparência, sim") << 2 << true;
    QTest::newRow("transparência, não") << 2 << false;
}

// Each row removes an image that exists both as a file and in the script.
void TstImagens::remover() {
    QFETCH(int, transp);
    QFETCH(bool, sim);
    salvar(true);
    gravarFigura(imgProjeto() + QStringLiteral("/CAPA.png"), {64, 48}, 0xFF123456);
    gravarFigura(imgProjeto() + QStringLiteral("/TRANSP2.png"), {64, 48}, 0xFF654321);
    doc().substituir(Lista::Roteiro,
                     roteiro(QStringLiteral("..\\IMG\\CAPA.png"), QStringLiteral("*.*"),
                             QStringLiteral("..\\IMG\\TRANSP2.png")));
    editar(transp);
    const QStringList linhas = doc().roteiro();
    const Cena antes = cena();
    const QString campo = f().edCamTranspImg->text();
    QVERIFY(cena().imagem.visivel);

    // The answer goes to the removal question, and "Nao" must leave everything as it was.
    interacao().responder(sim ? Resposta::Sim : Resposta::Nao);
    // btExcluidados is the button that asks the question and removes the image.
    f().btExcluidados->click();

    QCOMPARE(interacao().pedidos().size(), 1);
    QCOMPARE(interacao().pedidos().at(0).tipo, QStringLiteral("perguntar"));
    QCOMPARE(interacao().pedidos().at(0).titulo, kTituloAviso);
    QCOMPARE(interacao().pedidos().at(0).texto, kPerguntaRemover);

    if (!sim) {
        QCOMPARE(doc().roteiro(), linhas);
        QCOMPARE(cena(), antes);
        QCOMPARE(f().edCamTranspImg->text(), campo);
        QCOMPARE(arquivos(imgProjeto()),
                 (QStringList{QStringLiteral("CAPA.png"), QStringLiteral("TRANSP2.png")}));
        return;
    }
    // On "Sim" the preview hides the image and the field empties for both cover and slide.
    QVERIFY(!cena().imagem.visivel);
    QCOMPARE(f().edCamTranspImg->text(), QString());
    QStringList esperado = linhas;
    if (transp == 0) {
        // The cover is stored at once: its copy goes and its line becomes the empty field.
        esperado[kLinhaImagemCapa] = QStringLiteral("*.*");
        QCOMPARE(arquivos(imgProjeto()), QStringList{QStringLiteral("TRANSP2.png")});
    } else {
        // A slide's copy stays on disk after removal.
        QCOMPARE(arquivos(imgProjeto()),
                 (QStringList{QStringLiteral("CAPA.png"), QStringLiteral("TRANSP2.png")}));
    }
    QCOMPARE(doc().roteiro(), esperado);
}

void TstImagens::removerCapaPoupaArquivoDoUsuario() {
    // Without the IMG folder the copy fails, so the field is left holding the user's original
    // file.
    salvar(false);
    gravarFigura(fotos(QStringLiteral("mapa.png")), {64, 48}, 0xFF2E8B57);
    const QByteArray original = ler(fotos(QStringLiteral("mapa.png")));
    editar(0);
    interacao().responder(fotos(QStringLiteral("mapa.png")));
    f().btSelecImagem->click();  // the copy fails: the field keeps the user's own file
    QCOMPARE(f().edCamTranspImg->text(), fotos(QStringLiteral("mapa.png")));
    // Clears the recorded copy error, so the final check sees only what the removal produced.
    interacao().limpar();

    interacao().responder(Resposta::Sim);
    f().btExcluidados->click();

    // Removing must not delete or alter a file that was never copied.
    QCOMPARE(ler(fotos(QStringLiteral("mapa.png"))), original);
    // The cover's line still becomes the empty field.
    QCOMPARE(doc().roteiro().at(kLinhaImagemCapa), QStringLiteral("*.*"));
    QCOMPARE(f().edCamTranspImg->text(), QString());
    QCOMPARE(interacao().erros(), QStringList());
}

void TstImagens::capaInutilizavel_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("erro");

    QStringList semCapa = roteiro();
    // With the marker in lower case the cover is not found.
    semCapa[3] = QStringLiteral("$capa");
    QStringList semCampos = roteiro();
    // Drops the comment, image and caption lines at 4 to 6.
    semCampos.remove(4, 3);  // "$CAPA" straight followed by "!(FDT)"
    QStringList semLegenda = roteiro();
    // Drops only the caption line, so "!(FDT)" follows the image line.
    semLegenda.remove(6);

    // Three actions for each of two broken scripts give six rows, and the caption-only case makes
    // seven.
    for (const char* acao : {"escolher", "remover", "legenda"}) {
        const QString a = QString::fromLatin1(acao);
        QTest::addRow("sem capa, %s", acao) << semCapa << a << kCapaAusente;
        // With no fields at all, the caption action reports the missing caption and the others the
        // missing image.
        QTest::addRow("capa sem campos, %s", acao)
            << semCampos << a << (a == u"legenda" ? kCapaSemLegenda : kCapaSemImagem);
    }
    QTest::newRow("capa sem legenda, legenda")
        << semLegenda << QStringLiteral("legenda") << kCapaSemLegenda;
}

void TstImagens::capaInutilizavel() {
    QFETCH(QStringList, linhas);
    QFETCH(QString, acao);
    QFETCH(QString, erro);
    gravarFigura(fotos(QStringLiteral("mapa.png")), {64, 48}, 0xFF2E8B57);
    // The cover is loaded from the intact script before the broken one replaces it.
    editar(0);
    // Edited by hand in the code view, without reloading the cover.
    doc().substituir(Lista::Roteiro, linhas);
    const Cena antes = cena();

    if (acao == u"escolher") {
        // No answer is queued, since neither a file dialog nor a question is expected.
        f().btSelecImagem->click();
    } else if (acao == u"remover") {
        f().btExcluidados->click();
    } else {
        // btOpImgTransp opens the caption dialog, and Return in its field tries to save.
        f().btOpImgTransp->click();
        QTest::keyClicks(dlg().edtImgLeg, QStringLiteral("Nova legenda"));
        QTest::keyClick(dlg().edtImgLeg, Qt::Key_Return);
        // The dialog stays open with the typed text, for another try once the code is fixed.
        QVERIFY(dlg().isVisible());
        QCOMPARE(dlg().edtImgLeg->text(), QStringLiteral("Nova legenda"));
    }

    // Told at once: no file dialog, no question.
    QCOMPARE(interacao().pedidos().size(), 1);
    QCOMPARE(interacao().erros(), QStringList{erro});
    QCOMPARE(doc().roteiro(), linhas);
    QCOMPARE(cena(), antes);
    // No action made the workspace's IMG folder.
    QVERIFY(!QFileInfo::exists(imgTrabalho()));
}

void TstImagens::abrirDialogo_data() {
    QTest::addColumn<QString>("legendaPrevia");
    QTest::addColumn<QString>("esperado");

    // A placeholder or empty preview caption keeps what was typed before, and a real caption
    // replaces it.
    QTest::newRow("legenda de exemplo")
        << QStringLiteral("(Legenda da imagem)") << QStringLiteral("Digitada antes");
    QTest::newRow("sem legenda") << QString() << QStringLiteral("Digitada antes");
    QTest::newRow("legenda da transparência")
        << QStringLiteral("Vendas por região") << QStringLiteral("Vendas por região");
}

void TstImagens::abrirDialogo() {
    QFETCH(QString, legendaPrevia);
    QFETCH(QString, esperado);
    editar(2);
    // Left over from an earlier use of the dialog, together with a stale slide number.
    dlg().edtImgLeg->setText(QStringLiteral("Digitada antes"));
    dlg().edtImgLeg->setCursorPosition(0);  // where the user left it
    dlg().transpLegenda = 0;
    definirLegendaPrevia(legendaPrevia);

    f().btOpImgTransp->click();

    QVERIFY(dlg().isVisible());
    QVERIFY(!dlg().isModal());
    // Centred over the main window, or over the screen while that one is hidden.
    QVERIFY(!f().isVisible());
    // The main window is not shown in these tests, so the dialog is centred on its screen.
    QCOMPARE(dlg().frameGeometry().center(), dlg().screen()->availableGeometry().center());
    // Non-modal: no window blocks the rest of the application.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The dialog now records slide 2 as the one whose caption it edits.
    QCOMPARE(dlg().transpLegenda, 2);
    QCOMPARE(dlg().edtImgLeg->text(), esperado);
    // The caret waits at the end of the text.
    QCOMPARE(dlg().edtImgLeg->cursorPosition(), int(esperado.size()));
    QVERIFY(!dlg().edtImgLeg->hasSelectedText());
    QCOMPARE(cena().legenda.texto, legendaPrevia);  // opening changes nothing else
    QCOMPARE(doc().roteiro(), roteiro());
    QCOMPARE(interacao().pedidos().size(), 0);
}

void TstImagens::salvarLegenda_data() {
    QTest::addColumn<int>("transp");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("modo");

    // Saving happens by Return, keypad Enter, a click on Salvar, or a click on its label from
    // rotulo().
    QTest::newRow("capa, Enter") << 0 << QStringLiteral("Mapa do Brasil")
                                 << QStringLiteral("enter");
    QTest::newRow("capa, Salvar") << 0 << QStringLiteral("Mapa do Brasil")
                                  << QStringLiteral("salvar");
    QTest::newRow("capa, rótulo do Salvar, vazia") << 0 << QString() << QStringLiteral("rotulo");
    QTest::newRow("capa, Enter, vazia") << 0 << QString() << QStringLiteral("enter");
    QTest::newRow("transparência, Enter do teclado numérico")
        << 2 << QStringLiteral("Gráfico") << QStringLiteral("enterNumerico");
    QTest::newRow("transparência, Salvar, vazia") << 2 << QString() << QStringLiteral("salvar");
}

void TstImagens::salvarLegenda() {
    QFETCH(int, transp);
    QFETCH(QString, texto);
    QFETCH(QString, modo);
    const QString antiga = QStringLiteral("Legenda antiga");
    // The cover and slide 2 start with the same caption, so either row checks the same text.
    const QStringList linhas =
        roteiro(QStringLiteral("*.*"), antiga, QStringLiteral("*.*"), antiga);
    doc().substituir(Lista::Roteiro, linhas);
    editar(transp);
    QCOMPARE(cena().legenda.texto, antiga);

    f().btOpImgTransp->click();
    QCOMPARE(dlg().edtImgLeg->text(), antiga);
    dlg().edtImgLeg->clear();
    dlg().edtImgLeg->insert(texto);
    // Other keys only edit.
    QTest::keyClick(dlg().edtImgLeg, Qt::Key_Space);
    QTest::keyClick(dlg().edtImgLeg, Qt::Key_Backspace);
    QCOMPARE(dlg().edtImgLeg->text(), texto);
    QVERIFY(dlg().isVisible());
    QCOMPARE(cena().legenda.texto, antiga);

    if (modo == u"enter")
        QTest::keyClick(dlg().edtImgLeg, Qt::Key_Return);
    else if (modo == u"enterNumerico")
        QTest::keyClick(dlg().edtImgLeg, Qt::Key_Enter, Qt::KeypadModifier);
    else if (modo == u"salvar")
        QTest::mouseClick(dlg().btSalvar, Qt::LeftButton);
    else
        QTest::mouseClick(dlg().btSalvar->rotulo(), Qt::LeftButton);

    QVERIFY(!dlg().isVisible());
    QCOMPARE(cena().legenda.texto, texto);
    // The caption is shown only when it is not empty.
    QCOMPARE(cena().legenda.visivel, !texto.isEmpty());
    QStringList esperado = linhas;
    // A slide's caption waits for its data to be saved; the cover's is stored at once.
    if (transp == 0) {
        // An emptied caption is stored as the empty field "*.*", not as an empty line.
        esperado[kLinhaLegendaCapa] = texto.isEmpty() ? QStringLiteral("*.*") : texto;
        QCOMPARE(doc().roteiro(), esperado);
        // Reopened, the cover shows what was saved; an emptied caption stays gone.
        editar(0);
        QCOMPARE(cena().legenda.texto, texto);
        QCOMPARE(dlg().edtImgLeg->text(), texto);
    } else {
        // The slide rows expect the script to keep the old caption.
        QCOMPARE(doc().roteiro(), esperado);
    }
    QCOMPARE(interacao().pedidos().size(), 0);
}

// Builds the application's main function, which runs each private slot, taking a row at a time
// from its _data function.
QTEST_MAIN(TstImagens)
#include "tst_imagens.moc"
