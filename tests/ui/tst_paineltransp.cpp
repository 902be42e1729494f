/*
 * Drives the main window's slide panel with QtTest. Each test builds a script, a string list of
 * `$TRANSPn` blocks, and loads it into a fresh Documento and window through abrir. It then clicks
 * buttons, picks list rows or types into fields, and checks the stored script, the rows of
 * SelecTransp and the preview scene. init and cleanup create and destroy the per-test folder,
 * interaction recorder, document and window in opposite orders. Answers for confirmations are
 * queued on m_interacao with responder before the click, and the dialogs raised are read back from
 * pedidos or mensagens. Row 0 of SelecTransp is the cover and row n is slide n.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "document/carregamento.h"
#include "document/documento.h"
#include "document/operacoestransp.h"
#include "project/localprojeto.h"
#include "support/arquivosteste.h"
#include "support/interacaoroteirizada.h"
#include "support/janelateste.h"
#include "support/roteiroteste.h"
#include "ui/botaoplano.h"
#include "ui/desenhocena.h"
#include "ui/imgconf.h"
#include "ui/janelas.h"
#include "ui/previatransp.h"
#include "ui/principal.h"
#include "ui/retangulo.h"

namespace {
// Last line of every slide block in the expected scripts; the title, picture, caption and text
// lines sit between the header and it.
const QString kFim = QStringLiteral("!(FDT)");
// Expected value for fields with no content; a slide made by Create stores it as its title as
// well.
const QString kV = QStringLiteral("*.*");
// Title expected on the confirmation dialogs raised by delete and clear.
const QString kAviso = QStringLiteral("Folhavista - Aviso");

// Writes a 64x48 solid-colour picture. A failed save makes QVERIFY2 return only from this helper,
// so the calling test goes on and fails later on the missing file.
void gravarImagem(const QString& caminho, QRgb cor) {
    QImage imagem(64, 48, QImage::Format_RGB32);
    imagem.fill(cor);
    QVERIFY2(imagem.save(caminho), qPrintable(caminho));
}

// Reads a row's icon back as an image so it can be compared with a type picture; linha must be an
// existing row, since item() is dereferenced directly.
QImage figuraDaLinha(const QListWidget* lista, int linha) {
    return lista->item(linha)->data(Qt::DecorationRole).value<QPixmap>().toImage();
}

// Row texts in list order, e.g. {"CAPA", "TRANSP1"} for a script with one slide.
QStringList textosDasLinhas(const QListWidget* lista) {
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i) textos << lista->item(i)->text();
    return textos;
}
}  // namespace

class TstPainelTransp : public QObject {
    Q_OBJECT

private:
    // Per-test folder used as the saved presentation's location; its IMG subfolder holds the slide
    // pictures the tests write and check.
    std::unique_ptr<QTemporaryDir> m_pasta;
    std::unique_ptr<InteracaoRoteirizada> m_interacao;
    std::unique_ptr<Documento> m_doc;
    // Built over *m_doc, so it must be destroyed before the document, which cleanup does.
    std::unique_ptr<TfrmPrincipal> m_frm;

    QString imagem(const QString& nome) const { return m_pasta->filePath("IMG/" + nome); }

    // The window on a saved presentation with a slide-list row per block of the script.
    TfrmPrincipal& abrir(const QStringList& roteiro) {
        m_doc->substituir(Lista::Roteiro, roteiro);
        TfrmPrincipal& f = *m_frm;
        f.local().definirSalvo(m_pasta->path());
        exibirJanela(f);
        // Adds a row for `$TRANSP1`, `$TRANSP2`, … and stops at the first missing number, so a
        // script with blocks 1 and 3 gets a row only for slide 1.
        for (int n = 1; roteiro.contains(QStringLiteral("$TRANSP%1").arg(n)); ++n) {
            const int cabecalho = roteiro.indexOf(QStringLiteral("$TRANSP%1").arg(n));
            // The line after each header holds the slide's type number, which selects the row's
            // icon.
            f.adicionarLinhaTransp(n, roteiro.at(cabecalho + 1).toInt());
        }
        // Every test starts on the cover row.
        f.SelecTransp->setCurrentRow(0);
        return f;
    }

    // Changing the row loads that slide, or the cover for 0, into the fields and the preview.
    void selecionar(int linha) { m_frm->SelecTransp->setCurrentRow(linha); }
    void clicar(BotaoPlano* botao) { QTest::mouseClick(botao, Qt::LeftButton); }
    const Cena& cena() const { return m_frm->vsTransp->cena(); }

private slots:
    void init();
    void cleanup();

    void tiraDeTipos_data();
    void tiraDeTipos();
    void criarNoModelo();
    void criarComLacuna();
    void mudarTipo();
    void capaRecusa_data();
    void capaRecusa();
    void salvarDados();
    void salvarLegenda_data();
    void salvarLegenda();
    void excluir_data();
    void excluir();
    void excluirMantemAsImagens();
    void limpar();
    void tituloDigitado_data();
    void tituloDigitado();
    void tituloDaCapaAoSair();
    void ordemDeTabulacao();
    void memo();
};

void TstPainelTransp::init() {
    // A new folder per test keeps pictures and saved files from leaking between tests.
    m_pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pasta->isValid());
    // Redirects the standard data location into the temporary folder before the window exists, so
    // anything written there is thrown away with the folder.
    qputenv("XDG_DATA_HOME", m_pasta->filePath(QStringLiteral("dados")).toUtf8());
    QVERIFY(QDir().mkpath(m_pasta->filePath("IMG")));
    m_interacao = std::make_unique<InteracaoRoteirizada>();
    m_doc = std::make_unique<Documento>();
    m_frm = std::make_unique<TfrmPrincipal>(*m_doc);
}

// Reverse of init: window first, since it refers to the document, and the folder last, after
// nothing can still write into it.
void TstPainelTransp::cleanup() {
    m_frm.reset();
    m_doc.reset();
    m_interacao.reset();
    m_pasta.reset();
}

// x is the expected left edge of the selection marker under the picked type button; the buttons
// sit 144 apart, so type 5 gives 8 + 4·144 = 584 and type 7 gives 8 + 6·144 = 872.
void TstPainelTransp::tiraDeTipos_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("x");
    QTest::newRow("1") << 1 << 8;
    QTest::newRow("5") << 5 << 584;
    QTest::newRow("7") << 7 << 872;
}

void TstPainelTransp::tiraDeTipos() {
    QFETCH(int, tipo);
    QFETCH(int, x);
    TfrmPrincipal& f = abrir(roteiroComBlocos({blocoTransp(1, 1, "a")}));
    BotaoPlano* const figuras[] = {f.tpTipo1, f.tpTipo2, f.tpTipo3, f.tpTipo4,
                                   f.tpTipo5, f.tpTipo6, f.tpTipo7};
    // Create stays off until a type has been picked.
    QVERIFY(!f.btCriarTransp->isEnabled());
    clicar(figuras[tipo - 1]);
    QCOMPARE(f.spTipoSelec->x(), x);
    QCOMPARE(f.tipoSelecionado, tipo);
    QVERIFY(f.btCriarTransp->isEnabled());
    QVERIFY(f.btModTransp->isEnabled());
    // A row click asks for a type again, but the one picked stays picked.
    selecionar(1);
    QVERIFY(!f.btCriarTransp->isEnabled());
    QVERIFY(!f.btModTransp->isEnabled());
    QCOMPARE(f.tipoSelecionado, tipo);
}

// Uses the initial script with no saved location. Picking type 4 and Create appends a `$TRANSP1`
// block, adds and selects its row with the type-4 icon, opens the memo for writing and turns
// Create off again.
void TstPainelTransp::criarNoModelo() {
    TfrmPrincipal& f = abrir(Documento::roteiroInicial());
    f.local().definirNaoSalvo();
    clicar(f.tpTipo4);
    clicar(f.btCriarTransp);
    QCOMPARE(m_doc->roteiro(), roteiroComBlocos({blocoTransp(1, 4, kV)}));
    QCOMPARE(textosDasLinhas(f.SelecTransp), (QStringList{"CAPA", "TRANSP1"}));
    QCOMPARE(f.SelecTransp->currentRow(), 1);
    QCOMPARE(f.transpAtual, 1);
    QVERIFY(!f.mmTranspCont->isReadOnly());
    QCOMPARE(figuraDaLinha(f.SelecTransp, 1), QPixmap::fromImage(imagemTipo(4)).toImage());
    QVERIFY(!f.btCriarTransp->isEnabled());
    // The new slide is on screen, empty.
    QCOMPARE(cena().texto.texto, TextoVazio::ConteudoTransp);
    QCOMPARE(f.edTranspTitulo->text(), QString());
}

// With slides 1 and 3, the new slide takes the free number 2, and its block is appended after
// slide 3 rather than placed between them.
void TstPainelTransp::criarComLacuna() {
    TfrmPrincipal& f =
        abrir(roteiroComBlocos({blocoTransp(1, 1, "um"), blocoTransp(3, 2, "três")}));
    clicar(f.tpTipo2);
    clicar(f.btCriarTransp);
    QCOMPARE(m_doc->roteiro(), roteiroComBlocos({blocoTransp(1, 1, "um"), blocoTransp(3, 2, "três"),
                                                 blocoTransp(2, 2, kV)}));
    QCOMPARE(f.transpAtual, 2);
    QCOMPARE(f.SelecTransp->item(f.SelecTransp->count() - 1)->text(), QStringLiteral("TRANSP2"));
}

// Change rewrites only the selected block's type line (1 to 5), keeps its title and row, swaps the
// row icon and turns itself off again.
void TstPainelTransp::mudarTipo() {
    TfrmPrincipal& f =
        abrir(roteiroComBlocos({blocoTransp(1, 1, "um"), blocoTransp(2, 1, "dois")}));
    selecionar(2);
    clicar(f.tpTipo5);
    clicar(f.btModTransp);
    QCOMPARE(m_doc->roteiro(),
             roteiroComBlocos({blocoTransp(1, 1, "um"), blocoTransp(2, 5, "dois")}));
    QCOMPARE(figuraDaLinha(f.SelecTransp, 2), QPixmap::fromImage(imagemTipo(5)).toImage());
    QCOMPARE(f.edTranspTitulo->text(), QStringLiteral("dois"));
    QVERIFY(!f.btModTransp->isEnabled());
    QCOMPARE(f.transpAtual, 2);
}

void TstPainelTransp::capaRecusa_data() {
    // The column picks the button from the list built in capaRecusa; tipo is the kind of dialog
    // expected.
    QTest::addColumn<int>("botao");  // 0 Mudar, 1 Salvar, 2 X
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("mudar") << 0 << "mensagem"
                           << "Você não pode mudar a disposição dos elementos da capa.\nCaso "
                              "você deseje esta capacidade, por favor, contate nossa equipe\npara "
                              "que possamos desenvolver esta característica.";
    QTest::newRow("salvar") << 1 << "mensagem"
                            << "Os dados da capa são alterados e salvos automaticamente!";
    QTest::newRow("excluir") << 2 << "erro"
                             << "Você não pode excluir a capa. Caso esta função seja realmente "
                                "necessária, por favor, contate a equipe de desenvolvimento.";
}

// With the cover selected, each of the three buttons raises exactly one dialog and leaves both the
// script and the two rows as they were.
void TstPainelTransp::capaRecusa() {
    QFETCH(int, botao);
    QFETCH(QString, tipo);
    QFETCH(QString, texto);
    const QStringList roteiro = roteiroComBlocos({blocoTransp(1, 1, "um")});
    TfrmPrincipal& f = abrir(roteiro);
    clicar(f.tpTipo3);
    clicar(QList<BotaoPlano*>{f.btModTransp, f.btSalvarDados, f.btExcluirTransp}.at(botao));
    QCOMPARE(m_interacao->pedidos().size(), 1);
    QCOMPARE(m_interacao->pedidos().first().tipo, tipo);
    QCOMPARE(m_interacao->pedidos().first().texto, texto);
    QCOMPARE(m_doc->roteiro(), roteiro);
    QCOMPARE(f.SelecTransp->count(), 2);
    // A refused Change also leaves both Change and Create turned off.
    if (botao == 0) QVERIFY(!f.btModTransp->isEnabled() && !f.btCriarTransp->isEnabled());
}

// Save writes the title and one script line per memo line, so "primeira\nsegunda" becomes two
// lines. The empty picture and caption are written as kV.
void TstPainelTransp::salvarDados() {
    TfrmPrincipal& f =
        abrir(roteiroComBlocos({blocoTransp(1, 1, "um"), blocoTransp(2, 5, "dois")}));
    selecionar(2);
    f.edTranspTitulo->setText("Novo título");
    f.mmTranspCont->setPlainText("primeira\nsegunda");
    clicar(f.btSalvarDados);
    QCOMPARE(
        m_doc->roteiro(),
        roteiroComBlocos({blocoTransp(1, 1, "um"),
                          {"$TRANSP2", "5", "Novo título", kV, kV, "primeira", "segunda", kFim}}));
    // The slide is shown again from the script.
    QCOMPARE(cena().titulo.texto, QStringLiteral("Novo título"));
    QCOMPARE(cena().texto.texto, QStringLiteral("primeira\nsegunda"));

    // An emptied memo is stored as the empty-field marker.
    f.mmTranspCont->clear();
    clicar(f.btSalvarDados);
    // The last three lines are the caption, the text and the block end.
    QCOMPARE(m_doc->roteiro().mid(m_doc->roteiro().size() - 3), (QStringList{kV, kV, kFim}));
}

// The caption line written depends on the preview. Real caption text is stored as shown there,
// while the placeholder or a hidden, empty caption stores kV even though the picture dialog's
// field still holds text.
void TstPainelTransp::salvarLegenda_data() {
    QTest::addColumn<QString>("naPrevia");
    QTest::addColumn<QString>("noDialogo");
    QTest::addColumn<QString>("gravada");
    QTest::newRow("legenda") << "Mapa"
                             << "Mapa"
                             << "Mapa";
    QTest::newRow("marcador") << "(Legenda da imagem)"
                              << "texto antigo"
                              << "*.*";
    QTest::newRow("oculta") << ""
                            << "texto antigo"
                            << "*.*";
}

void TstPainelTransp::salvarLegenda() {
    QFETCH(QString, naPrevia);
    QFETCH(QString, noDialogo);
    QFETCH(QString, gravada);
    TfrmImgConf dialogo;
    // The window reaches the picture dialog through this global; it is cleared again before
    // dialogo, a local, goes out of scope.
    frmImgConf = &dialogo;
    TfrmPrincipal& f = abrir(roteiroComBlocos({blocoTransp(1, 2, "um")}));
    selecionar(1);
    // Replaces the preview scene with a copy whose caption differs, as if the preview had been
    // edited.
    f.vsTransp->definirCena([&] {
        Cena c = cena();
        c.legenda.texto = naPrevia;
        return c;
    }());
    dialogo.edtImgLeg->setText(noDialogo);
    clicar(f.btSalvarDados);
    frmImgConf = nullptr;
    // Header + 4 is the caption line: header, type, title, picture, caption.
    QCOMPARE(m_doc->roteiro().at(m_doc->roteiro().indexOf("$TRANSP1") + 4), gravada);
}

void TstPainelTransp::excluir_data() {
    // Number of slides in the script; excluir is the row selected for deletion and sim the answer
    // queued for the confirmation.
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("excluir");
    QTest::addColumn<bool>("sim");
    QTest::addColumn<QStringList>("titulos");  // of the slides left, in order
    QTest::addColumn<int>("selecionada");
    // Deleting slide 2 of 4 renumbers slides 3 and 4 down, and row 2, now t3, stays selected.
    QTest::newRow("2 de 4") << 4 << 2 << true << QStringList{"t1", "t3", "t4"} << 2;
    QTest::newRow("a última") << 4 << 4 << true << QStringList{"t1", "t2", "t3"} << 3;
    // Deleting the only slide leaves the cover selected.
    QTest::newRow("a única") << 1 << 1 << true << QStringList{} << 0;
    QTest::newRow("não") << 4 << 2 << false << QStringList{"t1", "t2", "t3", "t4"} << 2;
}

void TstPainelTransp::excluir() {
    QFETCH(int, slides);
    QFETCH(int, excluir);
    QFETCH(bool, sim);
    QFETCH(QStringList, titulos);
    QFETCH(int, selecionada);
    QList<QStringList> blocos;
    // Slide n has type n and title "tn", so a surviving block's type can be read back from its
    // title.
    for (int n = 1; n <= slides; ++n) blocos << blocoTransp(n, n, QStringLiteral("t%1").arg(n));
    // A comment line after the first block's type line checks that deletion keeps lines other
    // blocks carry.
    blocos.first().insert(2, "// comentário");
    TfrmPrincipal& f = abrir(roteiroComBlocos(blocos));
    selecionar(excluir);
    m_interacao->responder(sim ? Resposta::Sim : Resposta::Nao);
    clicar(f.btExcluirTransp);

    QCOMPARE(m_interacao->pedidos().size(), 1);
    QCOMPARE(m_interacao->pedidos().first().titulo, kAviso);
    QList<QStringList> restantes;
    for (int n = 1; n <= titulos.size(); ++n) {
        // "t3".mid(1) gives 3: survivors keep their type while their slide numbers close up from
        // 1.
        const int tipo = titulos.at(n - 1).mid(1).toInt();
        restantes << blocoTransp(n, tipo, titulos.at(n - 1));
    }
    // The comment line survives only with block t1.
    if (!restantes.isEmpty() && titulos.first() == "t1")
        restantes.first().insert(2, "// comentário");
    QCOMPARE(m_doc->roteiro(), roteiroComBlocos(restantes));
    QStringList linhas{"CAPA"};
    for (int n = 1; n <= titulos.size(); ++n) linhas << QStringLiteral("TRANSP%1").arg(n);
    QCOMPARE(textosDasLinhas(f.SelecTransp), linhas);
    QCOMPARE(f.transpAtual, selecionada);
    QCOMPARE(f.SelecTransp->currentRow(), selecionada);
    // The memo is read-only exactly when the cover is selected.
    QCOMPARE(f.mmTranspCont->isReadOnly(), selecionada == 0);
    if (selecionada > 0) QCOMPARE(f.edTranspTitulo->text(), titulos.value(selecionada - 1));
}

// Deleting slide 2 renames TRANSP3.png to TRANSP2.png along with the block, and removes
// TRANSP3.png.
void TstPainelTransp::excluirMantemAsImagens() {
    const QRgb cores[] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000};
    for (int n = 1; n <= 3; ++n) {
        const QString arquivo = imagem(QStringLiteral("TRANSP%1.png").arg(n));
        gravarImagem(arquivo, cores[n - 1]);
        // Same size and time: only the name tells the pictures apart.
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 1, 1), QTime(12, 0)),
                              QFileDevice::FileModificationTime));
    }
    TfrmPrincipal& f = abrir(roteiroComBlocos({blocoTransp(1, 2, "um", "..\\IMG\\TRANSP1.png"),
                                               blocoTransp(2, 2, "dois", "..\\IMG\\TRANSP2.png"),
                                               blocoTransp(3, 2, "três", "..\\IMG\\TRANSP3.png")}));
    selecionar(2);
    // Before the delete, slide 2 shows the second picture.
    QCOMPARE(QImage(cena().imagem.caminho).pixel(0, 0), cores[1]);
    m_interacao->responder(Resposta::Sim);
    clicar(f.btExcluirTransp);
    QCOMPARE(m_doc->roteiro(),
             roteiroComBlocos({blocoTransp(1, 2, "um", "..\\IMG\\TRANSP1.png"),
                               blocoTransp(2, 2, "três", "..\\IMG\\TRANSP2.png")}));
    QVERIFY(!QFile::exists(imagem("TRANSP3.png")));
    // Slide 2 is now the old slide 3 and shows its red picture, not the deleted slide's.
    QCOMPARE(f.transpAtual, 2);
    QCOMPARE(cena().imagem.caminho, imagem("TRANSP2.png"));
    // The image loaded from the reused path must be the renamed file's contents, not a cached copy
    // of the deleted picture.
    const QImage mostrada = cacheImagens().imagem(cena().imagem.caminho);
    QCOMPARE(mostrada.pixel(0, 0), cores[2]);
    selecionar(1);
    // Slide 1's picture is untouched by the renaming.
    QCOMPARE(cacheImagens().imagem(cena().imagem.caminho).pixel(0, 0), cores[0]);
}

// Clear asks for confirmation. No keeps the fields, while Yes empties the fields and hides the
// preview picture but leaves the script alone.
void TstPainelTransp::limpar() {
    gravarImagem(imagem("TRANSP1.png"), 0xFF0000FF);
    const QStringList roteiro = roteiroComBlocos(
        {{"$TRANSP1", "2", "Título", "..\\IMG\\TRANSP1.png", "leg", "texto", kFim}});
    TfrmPrincipal& f = abrir(roteiro);
    selecionar(1);
    QVERIFY(cena().imagem.visivel);
    m_interacao->responder(Resposta::Nao);
    clicar(f.btLimpDados);
    QCOMPARE(f.edTranspTitulo->text(), QStringLiteral("Título"));

    m_interacao->responder(Resposta::Sim);
    clicar(f.btLimpDados);
    QCOMPARE(m_interacao->pedidos().last().titulo, kAviso);
    QCOMPARE(f.edTranspTitulo->text(), QString());
    QCOMPARE(f.edCamTranspImg->text(), QString());
    QCOMPARE(f.mmTranspCont->toPlainText(), QString());
    QVERIFY(!cena().imagem.visivel);
    QCOMPARE(m_doc->roteiro(), roteiro);
    // Loading the slide again brings the stored values back.
    selecionar(0);
    selecionar(1);
    QCOMPARE(f.edTranspTitulo->text(), QStringLiteral("Título"));
    // Reselecting reloads the picture from the unchanged script, so it shows again.
    QVERIFY(cena().imagem.visivel);
}

// Typed titles are mirrored into the preview. An empty title shows a placeholder there, and on the
// cover the presentation title field follows, falling back to a default text when empty.
void TstPainelTransp::tituloDigitado_data() {
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("naPrevia");
    QTest::addColumn<QString>("apresTitulo");
    QTest::newRow("transp") << 1 << "Metas"
                            << "Metas"
                            << "Relatório";
    QTest::newRow("transp vazia") << 1 << ""
                                  << "Título da transparência"
                                  << "Relatório";
    QTest::newRow("capa") << 0 << "Metas"
                          << "Metas"
                          << "Metas";
    QTest::newRow("capa vazia") << 0 << ""
                                << "Título da apresentação"
                                << "Apresentação sem título";
}

void TstPainelTransp::tituloDigitado() {
    QFETCH(int, linha);
    QFETCH(QString, digitado);
    QFETCH(QString, naPrevia);
    QFETCH(QString, apresTitulo);
    QStringList roteiro = roteiroComBlocos({blocoTransp(1, 1, "um")});
    // The first script line is the presentation title.
    roteiro[0] = "Relatório";
    TfrmPrincipal& f = abrir(roteiro);
    selecionar(linha);
    f.edtApresTitulo->setText("Relatório");
    if (apresTitulo.isEmpty()) apresTitulo = "Relatório";
    f.edTranspTitulo->clear();
    // Typing and then deleting "x" makes the field change even when digitado is empty, so the
    // empty-title path is exercised.
    QTest::keyClicks(f.edTranspTitulo, "x");
    QTest::keyClick(f.edTranspTitulo, Qt::Key_Backspace);
    QTest::keyClicks(f.edTranspTitulo, digitado);
    QCOMPARE(cena().titulo.texto, naPrevia);
    QCOMPARE(f.edtApresTitulo->text(), apresTitulo);
    // Typing alone stores nothing.
    QCOMPARE(m_doc->roteiro(), roteiro);
}

void TstPainelTransp::tituloDaCapaAoSair() {
    TfrmPrincipal& f = abrir(roteiroComBlocos({blocoTransp(1, 1, "um")}));
    f.activateWindow();
    // Focus moves between controls are only delivered to an active window, so the test waits for
    // it.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.edTranspTitulo->setFocus();
    QTest::keyClicks(f.edTranspTitulo, "Plano");
    // Leaving the field for another control of the window stores the title.
    f.mmTranspCont->setFocus();
    // Leaving the cover's title field stores it as the first script line and sets the window title
    // to "<title> - " followed by the application name.
    QCOMPARE(m_doc->roteiro().first(), QStringLiteral("Plano"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Plano - Folhavista"));
    QCOMPARE(f.lblTituloForm->text(), f.windowTitle());

    f.edTranspTitulo->clear();
    // clear() moves no focus, so the exit handler is called directly; an empty cover title is
    // stored as the default title.
    f.edTranspTituloExit();
    QCOMPARE(m_doc->roteiro().first(), QStringLiteral("Apresentação sem título"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Apresentação sem título - Folhavista"));
    QCOMPARE(f.edtApresTitulo->text(), QStringLiteral("Apresentação sem título"));

    // A slide's title waits for "Salvar".
    selecionar(1);
    const QStringList antes = m_doc->roteiro();
    f.edTranspTitulo->setText("Outro");
    f.edTranspTituloExit();
    QCOMPARE(m_doc->roteiro(), antes);
}

void TstPainelTransp::ordemDeTabulacao() {
    // A script with no slide blocks, so only the cover row exists.
    TfrmPrincipal& f = abrir(roteiroComBlocos({}));
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    clicar(f.tpTipo2);
    clicar(f.btCriarTransp);
    // Create leaves the caret in the new slide's title; Tab goes on to its text.
    QVERIFY(f.edTranspTitulo->hasFocus());
    QTest::keyClick(f.edTranspTitulo, Qt::Key_Tab);
    QVERIFY(f.mmTranspCont->hasFocus());
    QTest::keyClicks(f.mmTranspCont, "a");
    QTest::keyClick(f.mmTranspCont, Qt::Key_Tab);
    // Tab leaves the memo without inserting a tab character, which the text check below confirms.
    QVERIFY(!f.mmTranspCont->hasFocus());
    QCOMPARE(f.mmTranspCont->toPlainText(), QStringLiteral("a"));

    // Tab 0 holds the presentation fields, where Tab runs from title to author.
    f.selecionarAba(0);
    f.edtApresTitulo->setFocus();
    QVERIFY(f.edtApresTitulo->hasFocus());
    QTest::keyClick(f.edtApresTitulo, Qt::Key_Tab);
    QVERIFY(f.edtApresAutor->hasFocus());
}

void TstPainelTransp::memo() {
    TfrmPrincipal& f = abrir(roteiroComBlocos({blocoTransp(1, 1, "um")}));
    // Clicking the memo on the cover raises one informational message pointing to the author
    // field.
    QTest::mouseClick(f.mmTranspCont->viewport(), Qt::LeftButton);
    QCOMPARE(m_interacao->mensagens(),
             QStringList{"Você está editando a capa.\nPara editar o nome dos autores vá até a aba "
                         "'Arquivo' e no campo 'Autor(es)', digite o nome do(s) autor(es) "
                         "desejado(s)."});
    // Clears the recorded dialogs so the next check sees only new ones.
    m_interacao->limpar();

    selecionar(1);
    QTest::mouseClick(f.mmTranspCont->viewport(), Qt::LeftButton);
    // With a slide selected, clicking the memo raises nothing.
    QVERIFY(m_interacao->pedidos().isEmpty());
    QTest::keyClicks(f.mmTranspCont, "Meta");
    QCOMPARE(cena().texto.texto, QStringLiteral("Meta"));
    f.mmTranspCont->clear();
    // An emptied memo, once left, makes the preview show the placeholder text.
    f.mmTranspContExit();
    QCOMPARE(cena().texto.texto,
             QStringLiteral("Digite seu conteúdo de texto para esta transparência aqui."));
}

QTEST_MAIN(TstPainelTransp)
#include "tst_paineltransp.moc"
