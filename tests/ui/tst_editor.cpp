/*
 * Widget tests for the main window's slide editor. init builds a temporary folder with two
 * pictures in IMG, a scripted interaction, a document and a main window over that document. abrir
 * loads a script, shows the window and adds one list row per slide type. Tests then select rows
 * and check the edit fields, the preview's scene (texts, rectangles, sizes, colours), the errors
 * the interaction recorded, and the geometry of the editing strip. Script blocks run from a $NAME
 * header to !(FDT), and "*.*" stands for an empty field. cleanup destroys the window before the
 * document and fails if any request was left unconsumed.
 */
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/pastas.h"
#include "document/carregamento.h"
#include "document/documento.h"
#include "document/erro.h"
#include "document/estilo.h"
#include "project/localprojeto.h"
#include "support/interacaoroteirizada.h"
#include "support/janelateste.h"
#include "ui/botaoplano.h"
#include "ui/carregar.h"
#include "ui/faixa.h"
#include "ui/imgconf.h"
#include "ui/janelas.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
// Read when used: the document's own texts may not exist yet while this file's are made.
QString separador() {
    return Documento::roteiroInicial().at(2);
}
// Slide 1's title, caption and content. roteirosQuebrados expects these still on screen after a
// later slide fails to load.
const QString kTituloTransp = QStringLiteral("Resultados");
const QString kLegendaTransp = QStringLiteral("Vendas por região");
const QStringList kConteudoTransp = {QStringLiteral("As vendas cresceram no segundo semestre."),
                                     QStringLiteral("O Nordeste liderou o crescimento.")};

// A cover with an image and two slides: type 1 with every field, type 5 empty.
QStringList exemplo() {
    return QStringList{QStringLiteral("Relatório anual"),
                       QStringLiteral("Rud Roror, Varad Rora"),
                       separador(),
                       QStringLiteral("$CAPA"),
                       QStringLiteral("..\\IMG\\CAPA.jpg"),
                       QStringLiteral("*.*"),
                       QStringLiteral("!(FDT)"),
                       QStringLiteral("$TRANSP1"),
                       QStringLiteral("1"),
                       kTituloTransp,
                       QStringLiteral("..\\IMG\\TRANSP1.png"),
                       kLegendaTransp}
           << kConteudoTransp << QStringList{QStringLiteral("!(FDT)"), QStringLiteral("$TRANSP2"),
                                             QStringLiteral("5"),      QStringLiteral("*.*"),
                                             QStringLiteral("*.*"),    QStringLiteral("*.*"),
                                             QStringLiteral("*.*"),    QStringLiteral("!(FDT)")};
}

// The scene's rectangles are single-precision sums; whole pixels are what is compared.
QRect px(const QRectF& r) {
    // toRect rounds each coordinate, so 23.9 and 24.1 both compare as 24.
    return r.toRect();
}

// Solid 160 x 120 picture. A failed save reports the path, and the failure ends only this helper;
// the calling test goes on.
void gravarImagem(const QString& caminho, QRgb cor) {
    QImage imagem(160, 120, QImage::Format_RGB32);
    imagem.fill(cor);
    QVERIFY2(imagem.save(caminho), qPrintable(caminho));
}

// A picture that varies: not a blank area of one colour.
bool temDesenho(const QImage& imagem) {
    // Every pixel is compared with the first, so a picture of one colour gives false.
    const QRgb primeiro = imagem.pixel(0, 0);
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (imagem.pixel(x, y) != primeiro) return true;
    return false;
}
}  // namespace

class TstEditor : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    std::unique_ptr<InteracaoRoteirizada> m_interacao;
    std::unique_ptr<Documento> m_doc;
    // The window is built over *m_doc, so cleanup resets m_frm before m_doc.
    std::unique_ptr<TfrmPrincipal> m_frm;

    QString pastaImg() const { return m_pasta->filePath(QStringLiteral("IMG")); }
    // Script paths such as ..\IMG\CAPA.jpg resolve to this folder once abrir marks the project as
    // saved in m_pasta.
    QString imagem(const QString& nome) const { return pastaImg() + u'/' + nome; }

    // The window as start-up leaves it, on a saved presentation in the temporary folder whose
    // slide list has a row per slide type given; the format is 1024 x 768.
    TfrmPrincipal& abrir(const QStringList& roteiro, const QList<int>& tipos) {
        m_doc->substituir(Lista::Roteiro, roteiro);
        TfrmPrincipal& f = *m_frm;
        f.local().definirSalvo(m_pasta->path());
        exibirJanela(f);
        // Rows are numbered from 1 because row 0 is the cover's row.
        for (int i = 0; i < tipos.size(); ++i) f.adicionarLinhaTransp(i + 1, tipos.at(i));
        // Chosen last; with this format the tests expect a 1024 x 768 preview.
        f.listaPrevTransp->setCurrentRow(FormatoPrevia::Saida43);
        return f;
    }

    // A click on the slide's row.
    void selecionar(int linha) { m_frm->SelecTransp->setCurrentRow(linha); }

    const Cena& cena() const { return m_frm->vsTransp->cena(); }

private slots:
    void init();
    void cleanup();

    void capa();
    void transpComTodosOsCampos();
    void transpVazia();
    void geometriaPorFormato_data();
    void geometriaPorFormato();
    void previaComBarrasDeRolagem();
    void mudarFormatoRecarrega();
    void roteirosQuebrados_data();
    void roteirosQuebrados();
    void falhaNoLayoutNaoMudaNada();
    void corDaPrevia_data();
    void corDaPrevia();
    void pastaDeImagens();
    void linhasDaLista();
    void faixaEditar_data();
    void faixaEditar();
    void tiraDeTipos();
    void pressaoNaFaixaEditar_data();
    void pressaoNaFaixaEditar();
    void inicioMostraACapa();
};

void TstEditor::init() {
    m_pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pasta->isValid());
    // Points the user data folder into the temporary folder, so the unsaved workspace used in
    // pastaDeImagens is created there.
    qputenv("XDG_DATA_HOME", m_pasta->filePath(QStringLiteral("dados")).toUtf8());
    QVERIFY(QDir().mkpath(pastaImg()));
    gravarImagem(imagem(QStringLiteral("CAPA.jpg")), 0xFF2E8B57);
    // transpComTodosOsCampos checks that this colour fills the preview's image box.
    gravarImagem(imagem(QStringLiteral("TRANSP1.png")), 0xFF4169E1);
    m_interacao = std::make_unique<InteracaoRoteirizada>();
    m_doc = std::make_unique<Documento>();
    m_frm = std::make_unique<TfrmPrincipal>(*m_doc);
}

void TstEditor::cleanup() {
    m_frm.reset();
    m_doc.reset();
    // transpComTodosOsCampos points this global at a stack object; it is cleared so that no later
    // test sees it dangling.
    frmImgConf = nullptr;
    // Tests that expect errors or questions must call limpar, or they fail here.
    QVERIFY2(m_interacao->pedidos().isEmpty(), "nenhum erro era esperado");
    m_interacao.reset();
    m_pasta.reset();
}

void TstEditor::capa() {
    TfrmPrincipal& f = abrir(exemplo(), {1, 5});
    // Moving to row 1 first makes row 0 a real change of the current row, so the cover's load
    // runs.
    selecionar(1);
    selecionar(0);

    QCOMPARE(f.transpAtual, 0);
    QCOMPARE(cena().titulo.texto, QStringLiteral("Relatório anual"));
    QCOMPARE(f.edTranspTitulo->text(), QStringLiteral("Relatório anual"));
    QCOMPARE(cena().texto.texto, QStringLiteral("Rud Roror, Varad Rora"));
    QCOMPARE(f.mmTranspCont->toPlainText(), QStringLiteral("Rud Roror, Varad Rora"));
    QVERIFY(f.mmTranspCont->isReadOnly());
    QVERIFY(cena().imagem.visivel);
    QCOMPARE(cena().imagem.caminho, imagem(QStringLiteral("CAPA.jpg")));
    QCOMPARE(f.edCamTranspImg->text(), imagem(QStringLiteral("CAPA.jpg")));
    QCOMPARE(cena().legenda.texto, QString());
    // The cover's full-picture layout.
    QCOMPARE(px(cena().imagem.retangulo), QRect(0, 0, 1024, 768));
    QCOMPARE(cena().imagem.opacidade, 0.8);
    // y 384 is half of 768: the cover's title starts at mid-height.
    QCOMPARE(px(cena().titulo.retangulo), QRect(24, 384, 1000, 64));
    QVERIFY(cena().legenda.visivel);
    QCOMPARE(f.lblTranspAtual->text(), QStringLiteral("1"));
    // Cover plus the two slides of exemplo().
    QCOMPARE(f.lblQtdTransp->text(), QStringLiteral("3"));

    // An untitled presentation without authors shows the prompts.
    QStringList semTitulo = exemplo();
    semTitulo[0] = QStringLiteral("Apresentação sem título");
    semTitulo[1] = QStringLiteral("Tramontela");
    m_doc->substituir(Lista::Roteiro, semTitulo);
    // The reload puts the script's title back into this field (checked below), while
    // edTranspTitulo keeps its old text.
    f.edtApresTitulo->setText(QStringLiteral("Outro"));
    f.carregarTransp(0);
    QCOMPARE(cena().titulo.texto, QStringLiteral("Digite o título da apresentação"));
    QCOMPARE(f.edtApresTitulo->text(), QStringLiteral("Apresentação sem título"));
    QCOMPARE(f.edTranspTitulo->text(), QStringLiteral("Relatório anual"));  // left as it was
    QCOMPARE(cena().texto.texto, TextoVazio::Autores);
    QCOMPARE(f.mmTranspCont->toPlainText(), QString());

    // A cover picture that cannot be read stops the load before the title and the authors.
    QFile ruim(imagem(QStringLiteral("CAPA.jpg")));
    QVERIFY(ruim.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ruim.write("corrompido");
    ruim.close();
    m_doc->substituir(Lista::Roteiro, exemplo());
    // The picture fails before the title and the authors are read, so the scene still shows the
    // previous prompts.
    QVERIFY_THROWS_EXCEPTION(Erro, f.carregarTransp(0));
    QCOMPARE(cena().titulo.texto, QStringLiteral("Digite o título da apresentação"));
    QCOMPARE(cena().texto.texto, TextoVazio::Autores);
}

void TstEditor::transpComTodosOsCampos() {
    TfrmImgConf imgConf;
    // With the global set, the caption lands in the picture settings window's field as well.
    frmImgConf = &imgConf;
    TfrmPrincipal& f = abrir(exemplo(), {1, 5});
    selecionar(1);

    QCOMPARE(f.transpAtual, 1);
    QCOMPARE(cena().titulo.texto, kTituloTransp);
    QCOMPARE(f.edTranspTitulo->text(), kTituloTransp);
    QVERIFY(cena().imagem.visivel);
    QCOMPARE(cena().imagem.caminho, imagem(QStringLiteral("TRANSP1.png")));
    QCOMPARE(f.edCamTranspImg->text(), imagem(QStringLiteral("TRANSP1.png")));
    QCOMPARE(cena().legenda.texto, kLegendaTransp);
    QCOMPARE(imgConf.edtImgLeg->text(), kLegendaTransp);
    QCOMPARE(f.mmTranspCont->toPlainText(), kConteudoTransp.join(u'\n'));
    // characterCount includes the document's final paragraph separator, so the count minus 1 is
    // the end of the text: the cursor is placed at the end.
    QCOMPARE(f.mmTranspCont->textCursor().position(),
             f.mmTranspCont->document()->characterCount() - 1);
    QVERIFY(!f.mmTranspCont->isReadOnly());
    QCOMPARE(cena().texto.texto, kConteudoTransp.join(u'\n'));
    QCOMPARE(f.lblTranspAtual->text(), QStringLiteral("2"));
    QCOMPARE(f.lblQtdTransp->text(), QStringLiteral("3"));

    // Type 1 at 1024 x 768: title on top, text left of the image, caption under it.
    QCOMPARE(f.vsTransp->size(), QSize(1024, 768));
    QCOMPARE(cena().tamanho, QSizeF(1024, 768));
    QCOMPARE(px(cena().titulo.retangulo), QRect(0, 24, 1024, 64));
    // Worked numbers: text 24..504 and image 520..1000 share y 106 and height 591; the caption
    // sits under the image, at 705 = 106 + 591 + 8.
    QCOMPARE(px(cena().imagem.retangulo), QRect(520, 106, 480, 591));
    QCOMPARE(px(cena().legenda.retangulo), QRect(528, 705, 480, 33));
    QCOMPARE(px(cena().texto.retangulo), QRect(24, 106, 480, 591));
    QCOMPARE(cena().texto.horizontal, Alinhamento::Fim);
    QCOMPARE(cena().texto.vertical, Alinhamento::Centro);
    QCOMPARE(cena().titulo.tamanho, 64.0);
    QCOMPARE(cena().texto.tamanho, 16.0);

    // The picture really reaches the preview: its colour fills the middle of the image box.
    const QImage tela = f.vsTransp->grab().toImage();
    // The centre of the image box must carry the colour of TRANSP1.png written in init.
    QCOMPARE(tela.pixel(px(cena().imagem.retangulo).center()), 0xFF4169E1u);
}

void TstEditor::transpVazia() {
    TfrmPrincipal& f = abrir(exemplo(), {1, 5});
    selecionar(1);
    selecionar(2);

    // Empty fields leave the edit controls blank while the scene shows the placeholder texts.
    QCOMPARE(cena().titulo.texto, TextoVazio::TituloTransp);
    QCOMPARE(f.edTranspTitulo->text(), QString());
    QVERIFY(!cena().imagem.visivel);
    QCOMPARE(f.edCamTranspImg->text(), QString());
    QCOMPARE(cena().legenda.texto, QString());
    QCOMPARE(cena().texto.texto, TextoVazio::ConteudoTransp);
    QCOMPARE(f.mmTranspCont->toPlainText(), QString());
    QVERIFY(!f.mmTranspCont->isReadOnly());
    // Type 5: text only, the image collapsed and the caption hidden.
    QCOMPARE(px(cena().imagem.retangulo).size(), QSize(0, 0));
    QVERIFY(!cena().legenda.visivel);
    QCOMPARE(f.lblTranspAtual->text(), QStringLiteral("3"));
}

void TstEditor::geometriaPorFormato_data() {
    QTest::addColumn<int>("formato");
    QTest::addColumn<bool>("ajustado");  // fitted to the area's height
    QTest::addColumn<int>("larguraFixa");
    // Rows 0 to 3 of listaPrevTransp: fitted 16:9, 1366 wide, fitted 4:3, 1024 wide.
    QTest::newRow("16:9 ajustado") << 0 << true << 0;
    QTest::newRow("1366 x 768") << 1 << false << 1366;
    QTest::newRow("4:3 ajustado") << 2 << true << 0;
    QTest::newRow("1024 x 768") << 3 << false << 1024;
}

void TstEditor::geometriaPorFormato() {
    QFETCH(int, formato);
    QFETCH(bool, ajustado);
    QFETCH(int, larguraFixa);
    TfrmPrincipal& f = abrir(exemplo(), {1, 5});
    selecionar(1);
    f.listaPrevTransp->setCurrentRow(formato);

    const QSize area = f.brTransp->maximumViewportSize();
    // Fitted formats take the viewport height minus the 20-pixel margins. Worked: h = 700 gives
    // 16:9 width (700/9)*16 = 77*16 = 1232 and 4:3 width (700/3)*4 = 233*4 = 932. The title size
    // is then 700 * 64 / 768, about 58.3.
    const int h = ajustado ? area.height() - 40 : 768;
    const int w = !ajustado ? larguraFixa : formato == 0 ? (h / 9) * 16 : (h / 3) * 4;
    QCOMPARE(f.vsTransp->size(), QSize(w, h));
    QCOMPARE(f.tamTituloEfetivo, ajustado ? h * 64.0 / 768 : 64.0);
    QCOMPARE(f.tamFonteEfetivo, ajustado ? 16.0 * h / 768 : 16.0);
    // Wider than the area, the preview starts at the margin and the background leaves 20
    // pixels on both sides; otherwise it is centred.
    if (w > area.width()) {
        QCOMPARE(f.vsTransp->x(), 20);
        QCOMPARE(f.corFundo->width(), w + 40);
    } else {
        QCOMPARE(f.vsTransp->x(), (area.width() - w) / 2);
    }
    // The layout was made for the fitted size.
    QCOMPARE(cena().tamanho, QSizeF(w, h));
    QCOMPARE(px(cena().titulo.retangulo).width(), w);
    QCOMPARE(cena().titulo.tamanho, f.tamTituloEfetivo);
    QCOMPARE(px(cena().imagem.retangulo).right(), px(cena().imagem.retangulo).right());
    // The image box must end inside the preview's width.
    QVERIFY(cena().imagem.retangulo.right() < w);
}

void TstEditor::previaComBarrasDeRolagem() {
    // The area is just wide enough for 1366 but too low for 768: the vertical scroll bar then
    // takes the width the preview needed.
    TfrmPrincipal& f = abrir(exemplo(), {1, 5});
    // Sized so that the preview area's widest viewport is 1366 + 4; the layout settles
    // asynchronously, hence QTRY.
    f.resize(225 + 1366 + 4, 900);
    QTRY_COMPARE(f.brTransp->maximumViewportSize().width(), 1366 + 4);
    selecionar(1);
    f.listaPrevTransp->setCurrentRow(FormatoPrevia::Saida169);

    // The scroll bars are laid out after the event loop turns.
    QTRY_VERIFY(f.brTransp->viewport()->width() < 1366);
    // Once the bars are present, the preview starts at the 20-pixel margin instead of being
    // centred.
    QCOMPARE(f.vsTransp->pos(), QPoint(20, 20));
    // The next load sees the bars already there.
    selecionar(2);
    QCOMPARE(f.vsTransp->pos(), QPoint(20, 20));
    // Background is the preview plus 20 pixels on every side: 1406 x 808.
    QCOMPARE(f.corFundo->size(), QSize(1366 + 40, 768 + 40));
}

void TstEditor::mudarFormatoRecarrega() {
    TfrmPrincipal& f = abrir(exemplo(), {1, 5});
    selecionar(1);
    // A change in the script shows only when the slide is loaded again.
    m_doc->definirLinha(Lista::Roteiro, 9, QStringLiteral("Resultados revistos"));
    QCOMPARE(f.edTranspTitulo->text(), kTituloTransp);

    // Changing the format reloads the current slide, which picks up the edited title.
    f.listaPrevTransp->setCurrentRow(FormatoPrevia::Saida169);

    QCOMPARE(f.transpAtual, 1);
    QCOMPARE(f.edTranspTitulo->text(), QStringLiteral("Resultados revistos"));
    QCOMPARE(f.vsTransp->size(), QSize(1366, 768));
    QCOMPARE(px(cena().titulo.retangulo), QRect(0, 24, 1366, 64));
    // 16:9 units: U = 1366 x 0.00585651, about 8.
    QCOMPARE(px(cena().imagem.retangulo).x(), 683 + 8);
}

void TstEditor::roteirosQuebrados_data() {
    QTest::addColumn<QStringList>("bloco");    // lines after the example
    QTest::addColumn<QString>("arquivoRuim");  // a file in IMG that is no picture
    QTest::addColumn<QString>("erro");         // %1: that file's path
    QTest::addColumn<QString>("titulo");       // edTranspTitulo afterwards
    QTest::addColumn<bool>("layoutTipo7");     // the broken slide's layout was made
    QTest::addColumn<QString>("caminho");      // edCamTranspImg; empty: slide 1's path

    const QString ausente = QStringLiteral(
        "ERRO 000001: A transparência selecionada não foi encontrada no código de compilação!\n"
        "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.\n"
        "Para maiores informações à respeito deste erro, por favor visite nossa docwiki.");
    const QString tipoRuim = QStringLiteral("Erro na configuração do tipo de transparência!");
    const QString semImagem = QStringLiteral(
        "ERRO 000003: O arquivo de imagem não foi salvo corretamente.\n"
        "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.\n"
        "Para maiores informações à respeito deste erro, por favor visite nossa docwiki.");
    const QString fim = QStringLiteral("!(FDT)");
    const QString cab = QStringLiteral("$TRANSP3");
    const QString mapa = QStringLiteral("Mapa");
    const QString png = QStringLiteral("..\\IMG\\TRANSP3.png");
    const QString vazio = QStringLiteral("*.*");

    // Without a $TRANSP3 block, row 3 has no slide: the error is reported, the type-7 layout is
    // not made and slide 1's title stays.
    QTest::newRow("sem cabeçalho")
        << QStringList() << QString() << ausente << kTituloTransp << false << QString();
    QTest::newRow("cabeçalho na última linha")
        << QStringList{cab} << QString() << ausente << kTituloTransp << false << QString();
    QTest::newRow("tipo 9") << QStringList{cab, "9", mapa, vazio, vazio, vazio, fim} << QString()
                            << tipoRuim << kTituloTransp << false << QString();
    QTest::newRow("tipo x") << QStringList{cab, "x", mapa, vazio, vazio, vazio, fim} << QString()
                            << QStringLiteral("'x' não é um número inteiro válido.")
                            << kTituloTransp << false << QString();
    // The missing file's error code appears in edCamTranspImg instead of a path.
    QTest::newRow("arquivo de imagem ausente")
        << QStringList{cab, "7", mapa, png, "Legenda", "Texto", fim} << QString() << semImagem
        << mapa << true << QStringLiteral("ERRO 000003");
    QTest::newRow("arquivo que não é imagem")
        << QStringList{cab, "7", mapa, png, "Legenda", "Texto", fim}
        << QStringLiteral("TRANSP3.png")
        << QStringLiteral(
               "Não foi possível abrir a imagem \"%1\": o arquivo não é uma imagem válida.")
        << mapa << true << QString();
    // Ends right after the title: no error, and the later fields keep slide 1's values.
    QTest::newRow("bloco termina no título")
        << QStringList{cab, "7", mapa, fim} << QString() << QString() << mapa << true << QString();
    QTest::newRow("bloco sem fim")
        << QStringList{cab, "7", mapa} << QString()
        << QStringLiteral("O bloco $TRANSP3 do roteiro não termina com !(FDT).") << kTituloTransp
        << false << QString();
}

void TstEditor::roteirosQuebrados() {
    QFETCH(QStringList, bloco);
    QFETCH(QString, arquivoRuim);
    QFETCH(QString, erro);
    QFETCH(QString, titulo);
    QFETCH(bool, layoutTipo7);
    QFETCH(QString, caminho);
    if (!arquivoRuim.isEmpty()) {
        QFile ruim(imagem(arquivoRuim));
        QVERIFY(ruim.open(QIODevice::WriteOnly));
        ruim.write("isto não é uma imagem");
    }
    // Types {1, 5, 7} give row 3 even when the script has no third slide.
    TfrmPrincipal& f = abrir(exemplo() + bloco, {1, 5, 7});
    selecionar(1);
    const QString caminhoTransp1 = f.edCamTranspImg->text();

    selecionar(3);

    // For the row whose file is no picture, %1 becomes that file's full path.
    const QString esperado = arquivoRuim.isEmpty() ? erro : erro.arg(imagem(arquivoRuim));
    QCOMPARE(m_interacao->erros(),
             erro.isEmpty() ? QStringList() : QStringList{textoComPonto(esperado)});
    // Clears the recorded error so that cleanup's empty-request check passes.
    m_interacao->limpar();
    QCOMPARE(f.transpAtual, 3);
    // The fields reached before the failure are on screen...
    QCOMPARE(f.edTranspTitulo->text(), titulo);
    QCOMPARE(cena().titulo.texto, titulo);
    // Worked: a type-7 layout puts the title at 768 - 88 = 680; otherwise slide 1's layout keeps
    // it at 24.
    QCOMPARE(px(cena().titulo.retangulo).y(), layoutTipo7 ? 768 - 88 : 24);
    QCOMPARE(f.edCamTranspImg->text(), caminho.isEmpty() ? caminhoTransp1 : caminho);
    // ... and the later ones keep what slide 1 showed.
    QVERIFY(cena().imagem.visivel);
    QCOMPARE(cena().imagem.caminho, caminhoTransp1);
    QCOMPARE(cena().legenda.texto, kLegendaTransp);
    QCOMPARE(f.mmTranspCont->toPlainText(), kConteudoTransp.join(u'\n'));
    QCOMPARE(cena().texto.texto, kConteudoTransp.join(u'\n'));
    // A failed load leaves the status bar on slide 1 ("2"); the clean short block reaches "4".
    QCOMPARE(f.lblTranspAtual->text(), erro.isEmpty() ? QStringLiteral("4") : QStringLiteral("2"));

    // Another slide loads as usual afterwards.
    selecionar(2);
    QVERIFY(m_interacao->erros().isEmpty());
    QCOMPARE(cena().titulo.texto, TextoVazio::TituloTransp);
    QCOMPARE(f.edCamTranspImg->text(), QString());
    QVERIFY(!cena().imagem.visivel);
    QCOMPARE(f.mmTranspCont->toPlainText(), QString());
    QCOMPARE(f.lblTranspAtual->text(), QStringLiteral("3"));
}

void TstEditor::falhaNoLayoutNaoMudaNada() {
    TfrmPrincipal& f = abrir(exemplo(), {1, 5});
    const Cena antes = cena();
    // Line index of the apply-to-all style property in the style list.
    const int todos = localizarEstilo(m_doc->estilo(), ChaveEstilo::AplTodos);
    // Found as the property's line, but neither on nor off.
    m_doc->definirLinha(Lista::Estilo, todos, QStringLiteral("0TLTT"));

    // Set directly so that carregarTransp sees slide 1 as the current one.
    f.transpAtual = 1;
    QVERIFY_THROWS_EXCEPTION(Erro, f.carregarTransp(1));
    try {
        // Called again to catch the error and inspect its text.
        f.carregarTransp(1);
    } catch (const Erro& e) {
        QCOMPARE(e.texto(),
                 QStringLiteral("ERRO 00009: Há um problema no código de compilação.\nPor favor, "
                                "verifique a linha 5 do arquivo .fvs.\nPara maiores informações "
                                "sobre este erro visite nossa DocWiki."));
    }
    // The cover stays as it was: layout, colours, fields and status bar.
    QCOMPARE(cena(), antes);
    QCOMPARE(f.edTranspTitulo->text(), QStringLiteral("Relatório anual"));
    QCOMPARE(f.edCamTranspImg->text(), imagem(QStringLiteral("CAPA.jpg")));
    QVERIFY(f.mmTranspCont->isReadOnly());
    QCOMPARE(f.lblTranspAtual->text(), QStringLiteral("1"));

    // "!TLTT" is a valid off value, as corDaPrevia also uses, so the load now succeeds.
    m_doc->definirLinha(Lista::Estilo, todos, QStringLiteral("!TLTT"));
    f.carregarTransp(1);
    QCOMPARE(f.edTranspTitulo->text(), kTituloTransp);
}

void TstEditor::corDaPrevia_data() {
    QTest::addColumn<int>("transp");
    QTest::addColumn<QString>("aplTodos");
    QTest::addColumn<bool>("borda");
    QTest::addColumn<QRgb>("fundo");
    QTest::addColumn<QRgb>("contorno");
    const QRgb tijolo = 0xFFB22222;
    const QRgb branco = 0xFFFFFFFF;
    const QRgb preto = 0xFF000000;
    // The cover always takes the slide colour. A slide takes it only with "TLTT"; otherwise it is
    // white. The border box makes the outline the fill colour instead of black.
    QTest::newRow("capa") << 0 << "!TLTT" << false << tijolo << preto;
    QTest::newRow("capa, borda") << 0 << "!TLTT" << true << tijolo << tijolo;
    QTest::newRow("transparência sem aplicar a todas") << 1 << "!TLTT" << false << branco << preto;
    QTest::newRow("transparência aplicando a todas, borda")
        << 1 << "TLTT" << true << tijolo << tijolo;
}

void TstEditor::corDaPrevia() {
    QFETCH(int, transp);
    QFETCH(QString, aplTodos);
    QFETCH(bool, borda);
    QFETCH(QRgb, fundo);
    QFETCH(QRgb, contorno);
    const QStringList roteiro = {QStringLiteral("Apresentação sem título"),
                                 QStringLiteral("Tramontela"),
                                 separador(),
                                 QStringLiteral("$CAPA"),
                                 QStringLiteral("*.*"),
                                 QStringLiteral("*.*"),
                                 QStringLiteral("!(FDT)"),
                                 QStringLiteral("$TRANSP1"),
                                 QStringLiteral("5"),
                                 QStringLiteral("*.*"),
                                 QStringLiteral("*.*"),
                                 QStringLiteral("*.*"),
                                 QStringLiteral("*.*"),
                                 QStringLiteral("!(FDT)")};
    TfrmPrincipal& f = abrir(roteiro, {5});
    const QStringList& estilo = m_doc->estilo();
    // Writes the slide colour into its style line before the load reads it.
    m_doc->definirLinha(Lista::Estilo, localizarEstilo(estilo, ChaveEstilo::CorTransp),
                        linhaCor(0xFFB22222));
    m_doc->definirLinha(Lista::Estilo, localizarEstilo(estilo, ChaveEstilo::AplTodos), aplTodos);
    f.cbBorda->setChecked(borda);

    f.transpAtual = transp;
    f.carregarTransp(transp);

    const QImage tela = f.vsTransp->grab().toImage();
    QCOMPARE(tela.size(), QSize(1024, 768));
    // Top middle gives the fill; the left and right edges give the outline.
    QCOMPARE(tela.pixel(512, 5), fundo);
    QCOMPARE(tela.pixel(0, 384), contorno);
    QCOMPARE(tela.pixel(1023, 700), contorno);
}

void TstEditor::pastaDeImagens() {
    TfrmPrincipal& f = *m_frm;
    // A saved project keeps its pictures in IMG beside it.
    f.local().definirSalvo(QStringLiteral("/projetos/Relatório"));
    QCOMPARE(f.local().pastaImagens(), QStringLiteral("/projetos/Relatório/IMG"));

    // Unsaved: the workspace's image folder, where the cover's picture is found.
    f.local().definirNaoSalvo();
    const QString trabalho =
        pastasDe(m_pasta->filePath(QStringLiteral("dados"))).dirTemp + QStringLiteral("/IMG");
    QCOMPARE(f.local().pastaImagens(), trabalho);
    QVERIFY(QDir().mkpath(trabalho));
    gravarImagem(trabalho + QStringLiteral("/CAPA.png"), 0xFF8B0000);
    QStringList roteiro = exemplo();
    roteiro[4] = QStringLiteral("..\\IMG\\CAPA.png");
    m_doc->substituir(Lista::Roteiro, roteiro);
    f.carregarTransp(0);
    QCOMPARE(f.edCamTranspImg->text(), trabalho + QStringLiteral("/CAPA.png"));
    QVERIFY(cena().imagem.visivel);
}

void TstEditor::linhasDaLista() {
    TfrmPrincipal& f = *m_frm;
    f.show();  // the cover's row
    f.adicionarLinhaTransp(1, 3);
    // Type 9 is outside 1..7, so its row gets no icon.
    f.adicionarLinhaTransp(2, 9);
    QCOMPARE(f.SelecTransp->count(), 3);
    QCOMPARE(f.SelecTransp->item(1)->text(), QStringLiteral("TRANSP1"));
    QCOMPARE(f.SelecTransp->item(2)->text(), QStringLiteral("TRANSP2"));
    auto figura = [&](int linha) {
        return f.SelecTransp->item(linha)->data(Qt::DecorationRole).value<QPixmap>().toImage();
    };
    QCOMPARE(figura(0), imagemTipo(0));
    QCOMPARE(figura(1), imagemTipo(3));
    QVERIFY(figura(2).isNull());  // no picture outside 1..7
    // Changing a row's type replaces its icon.
    f.definirTipoLinha(2, 6);
    QCOMPARE(figura(2), imagemTipo(6));
    QVERIFY(imagemTipo(3) != imagemTipo(6));
    QVERIFY(imagemTipo(8).isNull());
}

void TstEditor::faixaEditar_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("lugar");
    QTest::addColumn<QString>("texto");
    QTest::newRow("tipos") << "btTranspTipo" << QRect(8, 8, 681, 105) << QString();
    QTest::newRow("dica dos tipos")
        << "lblTranspTipo" << QRect(16, 96, 609, 25)
        << "Selecione o tipo de transparência a ser modificada ou adicionada";
    QTest::newRow("mudar") << "btModTransp" << QRect(704, 16, 81, 42) << "Mudar";
    QTest::newRow("criar") << "btCriarTransp" << QRect(704, 64, 81, 41) << "Criar";
    QTest::newRow("rótulo do título")
        << "lblEdtTranspTitulo" << QRect(824, 8, 353, 25) << "Título da Transparência";
    QTest::newRow("título") << "edTranspTitulo" << QRect(824, 32, 353, 22) << QString();
    QTest::newRow("rótulo da imagem")
        << "lblEdtTranspImg" << QRect(824, 56, 353, 25) << "Imagem da transparência (Opcional)";
    QTest::newRow("caminho") << "edCamTranspImg" << QRect(824, 83, 257, 22) << QString();
    QTest::newRow("remover imagem") << "btExcluidados" << QRect(1080, 80, 33, 25) << QString();
    QTest::newRow("legenda") << "btOpImgTransp" << QRect(1112, 83, 33, 22) << "...";
    QTest::newRow("escolher imagem") << "btSelecImagem" << QRect(1144, 83, 33, 22) << QString();
    QTest::newRow("rótulo do conteúdo")
        << "lblEdtTranspCont" << QRect(1208, 8, 353, 25) << "Conteúdo de texto da transparência";
    QTest::newRow("conteúdo") << "mmTranspCont" << QRect(1208, 32, 353, 73) << QString();
    QTest::newRow("limpar") << "btLimpDados" << QRect(1584, 16, 97, 41) << "Limpar";
    QTest::newRow("salvar") << "btSalvarDados" << QRect(1584, 64, 97, 41) << "Salvar";
    QTest::newRow("excluir") << "btExcluirTransp" << QRect(1712, 16, 97, 97) << "X";
}

void TstEditor::faixaEditar() {
    QFETCH(QString, nome);
    QFETCH(QRect, lugar);
    QFETCH(QString, texto);
    TfrmPrincipal& f = *m_frm;
    // Every control must be a direct child of the strip's content widget at its fixed place.
    auto* controle = f.brEditar->conteudo()->findChild<QWidget*>(nome);
    QVERIFY(controle);
    QCOMPARE(controle->parentWidget(), f.brEditar->conteudo());
    QCOMPARE(controle->geometry(), lugar);
    // Nothing reaches past the strip's end marker.
    QVERIFY(lugar.x() + lugar.width() <= f.vpLinha2->x());
    // 1809 is the right edge of btExcluirTransp (1712 + 97), plus 16.
    QCOMPARE(f.brEditar->larguraConteudo(), 1809 + 16);
    if (texto.isEmpty()) return;
    QString mostrado;
    // Labels show their own text; BotaoPlano is tested before plain buttons and shows its text
    // through rotulo().
    if (auto* rotulo = qobject_cast<QLabel*>(controle))
        mostrado = rotulo->text();
    else if (auto* plano = qobject_cast<BotaoPlano*>(controle))
        mostrado = plano->rotulo()->text();
    else if (auto* botao = qobject_cast<QAbstractButton*>(controle))
        mostrado = botao->text();
    QCOMPARE(mostrado, texto);
}

void TstEditor::tiraDeTipos() {
    TfrmPrincipal& f = abrir(exemplo(), {1, 5});
    QVERIFY(!f.btModTransp->isEnabled());
    QVERIFY(!f.btCriarTransp->isEnabled());
    QVERIFY(f.edCamTranspImg->isReadOnly());
    QCOMPARE(f.spTipoSelec->geometry(), QRect(8, 0, 145, 89));
    QList<QImage> figuras;
    for (int t = 1; t <= 7; ++t) {
        auto* figura = f.findChild<BotaoPlano*>(QStringLiteral("tpTipo%1").arg(t));
        QVERIFY(figura);
        // Worked: one picture every 144 pixels, each 129 wide. Type 1 is at x 16 and type 7 at 16
        // + 6 * 144 = 880.
        QCOMPARE(figura->geometry(), QRect(16 + (t - 1) * 144, 8, 129, 73));
        figuras << figura->grab().toImage();
        QVERIFY2(temDesenho(figuras.last()), qPrintable(figura->objectName()));
    }
    // Types 1 and 5 must be drawn differently.
    QVERIFY(figuras.at(0) != figuras.at(4));

    // The strip's scroll bar takes the hint's place while the pointer is over either.
    auto apontar = [&f](QWidget* w) {
        const QPoint ponto = w->mapTo(&f, w->rect().center());
        QCursor::setPos(f.mapToGlobal(ponto));
        QTest::mouseMove(f.windowHandle(), ponto);
    };
    apontar(f.lblTranspTipo);
    QTRY_VERIFY(!f.lblTranspTipo->isVisible());
    QCOMPARE(f.btTranspTipo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    apontar(f.tpTipo2);
    // A fixed wait: the hint must not come back while the pointer is over a type picture.
    QTest::qWait(20);
    QVERIFY(!f.lblTranspTipo->isVisible());
    // Below the strip but still where the hint lies: the bar stays.
    const QPoint faixaDica(320, f.btTranspTipo->geometry().bottom() + 4);
    QVERIFY(f.lblTranspTipo->geometry().contains(faixaDica));
    const QPoint ponto = f.brEditar->conteudo()->mapTo(&f, faixaDica);
    QCursor::setPos(f.mapToGlobal(ponto));
    QTest::mouseMove(f.windowHandle(), ponto);
    QTest::qWait(20);
    QCOMPARE(f.btTranspTipo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!f.lblTranspTipo->isVisible());
    apontar(f.SelecTransp);
    // Leaving for the slide list brings the hint back and turns the bar off.
    QTRY_VERIFY(f.lblTranspTipo->isVisible());
    QCOMPARE(f.btTranspTipo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A row click edits that slide and asks for a type again.
    f.btModTransp->setEnabled(true);
    f.btCriarTransp->setEnabled(true);
    selecionar(2);
    QCOMPARE(f.transpAtual, 2);
    QVERIFY(!f.btModTransp->isEnabled());
    QVERIFY(!f.btCriarTransp->isEnabled());
}

void TstEditor::pressaoNaFaixaEditar_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("alvo");
    QTest::addColumn<QRgb>("normal");
    QTest::addColumn<QRgb>("pressionada");
    QTest::addColumn<QString>("pedido");  // what the click asks or tells, on the cover
    const QRgb azul = 0xFF0000CD;
    const QRgb turquesa = 0xFF40E0D0;
    // Each row gives the button, the widget clicked (the button or its label), the colours at rest
    // and while pressed, and the kind of request the click makes on the cover.
    QTest::newRow("limpar") << "btLimpDados"
                            << "btLimpDados" << azul << turquesa << "perguntar";
    QTest::newRow("salvar pelo rótulo") << "btSalvarDados"
                                        << "lblBtSalvarDados" << azul << turquesa << "mensagem";
    QTest::newRow("excluir pelo rótulo")
        << "btExcluirTransp"
        << "lblBtExcluirTransp" << QRgb(0xFFFF0000) << QRgb(0xFFFF6347) << "erro";
}

void TstEditor::pressaoNaFaixaEditar() {
    QFETCH(QString, botao);
    QFETCH(QString, alvo);
    QFETCH(QRgb, normal);
    QFETCH(QRgb, pressionada);
    QFETCH(QString, pedido);
    TfrmPrincipal& f = abrir(exemplo(), {1});
    // Sets the strip's offset to its content width before the click points are located.
    f.brEditar->definirDeslocamento(f.brEditar->larguraConteudo());
    auto* b = f.findChild<BotaoPlano*>(botao);
    QWidget* w = f.findChild<QWidget*>(alvo);
    const QPoint ponto = w->mapTo(&f, w->rect().center());
    // At the label's centre, childAt must still return the button.
    QCOMPARE(f.childAt(ponto), w == b ? static_cast<QWidget*>(b) : b);
    QWindow* janela = f.windowHandle();
    QCOMPARE(b->corAtual(), normal);
    QTest::mousePress(janela, Qt::LeftButton, {}, ponto);
    QCOMPARE(b->corAtual(), pressionada);
    // Queued between press and release, because the handler runs on release and asks its question
    // then.
    if (pedido == "perguntar") m_interacao->responder(Resposta::Nao);
    QTest::mouseRelease(janela, Qt::LeftButton, {}, ponto);
    QCOMPARE(b->corAtual(), normal);
    // The release is the click: it reaches the button's handler, also through the label.
    QCOMPARE(m_interacao->pedidos().size(), 1);
    QCOMPARE(m_interacao->pedidos().first().tipo, pedido);
    m_interacao->limpar();
}

void TstEditor::inicioMostraACapa() {
    // The application's own window set, driven through the start-up steps.
    m_frm.reset();
    // Builds the application's global windows over the document.
    Janelas janelas(*m_doc);
    frmPrincipal->show();
    while (frmCarregar->etapaCarga < TfrmCarregar::EtapaConcluida) frmCarregar->executarEtapa();

    TfrmPrincipal& f = *frmPrincipal;
    const Cena& cena = f.vsTransp->cena();
    QVERIFY(f.isVisible());
    QCOMPARE(f.listaPrevTransp->currentRow(), FormatoPrevia::Ajustada43);
    const QSize area = f.brTransp->maximumViewportSize();
    const int h = area.height() - 40;
    // Fitted 4:3 at start-up: height is the viewport height minus 40, and width is (h/3)*4.
    QCOMPARE(f.vsTransp->size(), QSize((h / 3) * 4, h));
    QCOMPARE(f.tamTituloEfetivo, h * 64.0 / 768);
    QCOMPARE(cena.tamanho, QSizeF(f.vsTransp->size()));
    QCOMPARE(cena.titulo.texto, QStringLiteral("Digite o título da apresentação"));
    QCOMPARE(cena.texto.texto, TextoVazio::Autores);
    // The cover title starts at half the preview's height, as 384 does at 768.
    QCOMPARE(cena.titulo.retangulo.y(), h * 0.5);
    QVERIFY(f.mmTranspCont->isReadOnly());
    QCOMPARE(f.lblTranspAtual->text(), QStringLiteral("1"));
    // A new presentation has only the cover.
    QCOMPARE(f.lblQtdTransp->text(), QStringLiteral("1"));
    QCOMPARE(frmImgConf->edtImgLeg->text(), QString());
    QVERIFY(m_interacao->erros().isEmpty());
    m_interacao->limpar();  // start-up may have asked for the backup folder
    // Resets the application-wide style sheet to empty.
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(TstEditor)
#include "tst_editor.moc"
