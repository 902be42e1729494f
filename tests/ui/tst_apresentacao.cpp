/*
 * Drives the main window through UI tests of the presentation settings: the title and author
 * fields, the theme and text colours, the border, the font size, the display options, and opening
 * or creating projects. Each test gets a fresh window environment from init() and brings the
 * window to a known state with janela(). It then acts through clicks, keystrokes or control
 * setters. Afterwards it checks the widgets, the preview scene from cena(), and the script and
 * stylesheet held by the Documento. GravacoesEstilo listens to the document's change signal and
 * records each stylesheet line that changes, so tests can assert which lines were written and in
 * what order. Dialog answers and shown messages go through the scripted interaction held by the
 * environment.
 */
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <memory>

#include "app/pastas.h"
#include "document/arquivotexto.h"
#include "document/documento.h"
#include "document/estilo.h"
#include "document/previa.h"
#include "platform/raiz.h"
#include "project/localprojeto.h"
#include "support/ambientejanelas.h"
#include "support/janelateste.h"
#include "ui/alvoprincipal.h"
#include "ui/botaoplano.h"
#include "ui/listacores.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
// Placeholder the title field and the script's first line get when the title is left empty.
const QString kSemTitulo = QStringLiteral("Apresentação sem título");
// Window caption for the placeholder title: the title followed by " - Folhavista", the same form
// checked for "Plano 2024".
const QString kCaptionSemTitulo = QStringLiteral("Apresentação sem título - Folhavista");
const QString kTitulo = QStringLiteral("Relatório anual");
const QString kAutores = QStringLiteral("Rud Roror");
const QString kTituloTransp = QStringLiteral("Resultados");
const QString kConteudoTransp = QStringLiteral("As vendas cresceram.");
const QString kMesmaCorFundo =
    QStringLiteral("Você não pode escolher a mesma cor da fonte para o fundo da transparência.");
const QString kMesmaCorFonte =
    QStringLiteral("Você não pode escolher a mesma cor da transparência para a cor da fonte!");

// Colours as ARGB with full alpha. When the stylesheet stores one, it is written as the signed
// 32-bit reading of the same bits. For example, kVermelho 0xFFFF0000 appears as COR:-65536 and
// kPreto as COR:-16777216.
constexpr quint32 kPreto = 0xFF000000;
constexpr quint32 kBranco = 0xFFFFFFFF;
constexpr quint32 kVermelho = 0xFFFF0000;
constexpr quint32 kAzul = 0xFF0000FF;
constexpr quint32 kVerde = 0xFF008000;

// Keys that GravacoesEstilo::nome tries in turn to name a changed stylesheet line; a changed line
// whose index matches none of them is recorded by its index instead.
const QStringList kChaves = {
    ChaveEstilo::CorTransp, ChaveEstilo::AplBorda, ChaveEstilo::AplTodos,
    ChaveEstilo::AplFonte,  ChaveEstilo::TamFonte, ChaveEstilo::CorFonte,
    ChaveEstilo::MstrData,  ChaveEstilo::MstrLogo, ChaveEstilo::MstrTransp};

// A cover without a picture and one slide of type 1.
QStringList roteiro() {
    return {kTitulo,
            kAutores,
            Documento::roteiroInicial().at(2),
            QStringLiteral("$CAPA"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("!(FDT)"),
            QStringLiteral("$TRANSP1"),
            QStringLiteral("1"),
            kTituloTransp,
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            kConteudoTransp,
            QStringLiteral("!(FDT)")};
}

// The template stylesheet with some properties' lines replaced.
QStringList estiloCom(const QList<std::pair<QString, QString>>& linhas) {
    // Starts from the template so that every key the tests do not name keeps its template line.
    QStringList estilo = Documento::estiloInicial();
    // Each key is located in the template before its line is overwritten, so a pair only replaces
    // an existing line and never appends one.
    for (const auto& [chave, linha] : linhas) estilo[localizarEstilo(estilo, chave)] = linha;
    return estilo;
}

// Reads the current stylesheet line for a key by locating it again on each call, so it follows the
// document after any replacement.
QString linhaDe(const Documento& doc, const QString& chave) {
    return doc.estilo().at(localizarEstilo(doc.estilo(), chave));
}

// Every stylesheet line the program changes, as "KEY=line", in the order of the changes.
class GravacoesEstilo {
public:
    // Takes a snapshot of the stylesheet at construction, so only changes made after the recorder
    // exists are listed.
    explicit GravacoesEstilo(Documento& doc) : m_doc(doc), m_anterior(doc.estilo()) {
        // Only notifications for the stylesheet list trigger a comparison; changes to the script
        // or other lists are ignored.
        m_conexao = QObject::connect(&doc, &Documento::alterado, [this](Lista lista) {
            if (lista == Lista::Estilo) registrar();
        });
    }
    // Disconnecting in the destructor keeps the lambda, which captures this, from running after
    // the recorder on the test's stack is gone.
    ~GravacoesEstilo() { QObject::disconnect(m_conexao); }
    // Copying is deleted because a copy would share the connection whose lambda points at the
    // original object.
    GravacoesEstilo(const GravacoesEstilo&) = delete;
    GravacoesEstilo& operator=(const GravacoesEstilo&) = delete;

    // Public so tests can compare it directly or clear it to record only a later stretch of
    // actions.
    QStringList linhas;

private:
    // Compares the stylesheet line by line against the previous snapshot and records one
    // "KEY=line" entry per changed line, in index order within a single notification.
    void registrar() {
        const QStringList& atual = m_doc.estilo();
        // A change of size means lines were inserted or removed, so indices no longer line up; the
        // whole sheet is recorded as one replacement marker instead of a per-line diff.
        if (atual.size() != m_anterior.size()) {
            linhas << QStringLiteral("(substituída)");
        } else {
            for (int i = 0; i < atual.size(); ++i)
                if (atual.at(i) != m_anterior.at(i)) linhas << nome(atual, i) + u'=' + atual.at(i);
        }
        // Updating the snapshot after every notification makes each entry describe only that step.
        // This is why toggling a value back and forth yields two entries.
        m_anterior = atual;
    }

    // Finds the key whose located line is the given index. For example, if COR_FONTE is found at
    // index i, the entry reads "COR_FONTE=..."; otherwise the number i itself is used.
    static QString nome(const QStringList& estilo, int indice) {
        for (const QString& chave : kChaves)
            if (localizarEstilo(estilo, chave) == indice) return chave;
        return QString::number(indice);
    }

    Documento& m_doc;
    QStringList m_anterior;
    QMetaObject::Connection m_conexao;
};
}  // namespace

class TstApresentacao : public QObject {
    Q_OBJECT

private:
    // Recreated in init() and destroyed in cleanup(), so no window state, document or interaction
    // record leaks from one test function or data row to the next.
    std::unique_ptr<AmbienteJanelas> m_amb;
    // Holds the folders that abrirCom() writes saved projects into; it is removed in cleanup()
    // after the environment.
    std::unique_ptr<QTemporaryDir> m_projetos;

    // The document shared by the window and the environment; the tests read its script and
    // stylesheet to see what the handlers wrote.
    Documento& doc() { return m_amb->doc; }
    InteracaoRoteirizada& interacao() { return m_amb->interacao; }
    // The scene currently built for the preview widget, whose colours, texts and sizes the tests
    // compare.
    const Cena& cena() { return frmPrincipal->vsTransp->cena(); }

    // The window as start-up leaves it, active, on roteiro() with the cover in the editor.
    TfrmPrincipal& janela() {
        // Installs the known script before the window is shown, so the cover title is kTitulo and
        // the authors are kAutores.
        doc().substituir(Lista::Roteiro, roteiro());
        TfrmPrincipal& f = *frmPrincipal;
        exibirJanela(f);
        f.activateWindow();
        // Focus-dependent steps, such as leaving a field, only take effect in an active window, so
        // the run stops here if activation fails.
        if (!QTest::qWaitForWindowActive(&f)) qFatal("janela não ativada");
        // Adds the slide row so that row 1 exists for the tests that edit the slide rather than
        // the cover.
        f.adicionarLinhaTransp(1, 1);
        // The unscaled 4:3 output format keeps the effective font size equal to the configured
        // one. configuracaoDoTamanho relies on this, while tamanhoDaFonte switches to the fitted
        // format.
        f.listaPrevTransp->setCurrentRow(FormatoPrevia::Saida43);
        // Selecting row 0 puts the cover in the editor, which is the case where title and author
        // edits reach the preview.
        editar(0);
        return f;
    }

    // A click on the slide's row.
    void editar(int linha) {
        // Changing the current row stands in for the click; the comparison confirms the window
        // followed it in transpAtual.
        frmPrincipal->SelecTransp->setCurrentRow(linha);
        QCOMPARE(frmPrincipal->transpAtual, linha);
    }

    // Gives a field the focus and then moves it to another control: the user leaving the field.
    void sair(QWidget* campo) {
        campo->setFocus();
        // Focus changes can be delivered through the event loop, so the checks poll instead of
        // testing once.
        QTRY_VERIFY(campo->hasFocus());
        // The font size box serves as the focus target simply because it is another focusable
        // control outside the field.
        frmPrincipal->edtTamFonte->setFocus();
        QTRY_VERIFY(!campo->hasFocus());
    }

    void clicar(QWidget* controle) { QTest::mouseClick(controle, Qt::LeftButton); }

    // Opens a saved presentation of roteiro() with `estilo` through the open button.
    void abrirCom(const QStringList& estilo) {
        // Creates the project folder with an IMG subfolder, a stylesheet file and a script file,
        // all written as UTF-8.
        const QString pasta = m_projetos->filePath(QStringLiteral("Relatorio"));
        QVERIFY(QDir().mkpath(pasta + QStringLiteral("/IMG")));
        gravarLinhas(pasta + QStringLiteral("/TLST.stl"), estilo, Codificacao::Utf8);
        gravarLinhas(pasta + QStringLiteral("/TLCA.fvs"), roteiro(), Codificacao::Utf8);
        // Queues the path the open dialog will return, so the click on the open button loads this
        // project without any real dialog.
        interacao().responder(pasta + QStringLiteral("/TLCA.fvs"));
        clicar(frmPrincipal->btAbrirProj);
    }

    // Text colours on with a text colour chosen, as the user does it.
    void ligarCorDoTexto(quint32 cor) {
        // The whole-presentation box must be checked first, because the font box stays disabled
        // until then, as cadeiaDeHabilitacao shows.
        clicar(frmPrincipal->cbTodos);
        clicar(frmPrincipal->cbFonte);
        frmPrincipal->listaCorTexto->definirCor(cor);
        // Confirms the list took the colour, so later checks do not rest on a refused choice.
        QCOMPARE(frmPrincipal->listaCorTexto->cor(), cor);
    }

private slots:
    void init();
    void cleanup();

    void cliqueNoTitulo_data();
    void cliqueNoTitulo();
    void digitarESairDoTitulo_data();
    void digitarESairDoTitulo();
    void tituloVazioAoSair_data();
    void tituloVazioAoSair();
    void autores_data();
    void autores();
    void apagarOsAutores();
    void ajudaDosAutores();
    void corDoTema();
    void corIgualRecusada_data();
    void corIgualRecusada();
    void bordaAcompanhaOTema();
    void cadeiaDeHabilitacao();
    void voltarAoPretoIgualAoTemaRecusa();
    void opcoes_data();
    void opcoes();
    void tamanhoDaFonte_data();
    void tamanhoDaFonte();
    void configuracaoDoTamanho();
    void abrirMostraAFolhaDeEstilo();
    void novaApresentacaoMostraOModelo();
    void soOQueMudaReescreve_data();
    void soOQueMudaReescreve();
    void erroNaFolhaDeEstiloMantemOAplicado();
};

void TstApresentacao::init() {
    // A new environment per test gives a freshly created window and document and an empty
    // interaction log.
    m_amb = std::make_unique<AmbienteJanelas>();
    QVERIFY(m_amb->pasta.isValid());
    m_projetos = std::make_unique<QTemporaryDir>();
    QVERIFY(m_projetos->isValid());
    // Creates the application's user data folder and writes the templates of a default Documento
    // there. The new-project test reads that template back.
    const QString aplicativo = pastasDe(raizDadosUsuario()).dirAplicativo;
    QVERIFY(QDir().mkpath(aplicativo));
    Documento modelos;
    gravarModelos(aplicativo, modelos);
}

void TstApresentacao::cleanup() {
    // The environment is released first, before the project folders it may still have open are
    // deleted.
    m_amb.reset();
    m_projetos.reset();
}

void TstApresentacao::cliqueNoTitulo_data() {
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("depois");
    // Clicking clears the field only when it holds exactly the placeholder. With a trailing space,
    // as in the third row, the text is left as it is.
    QTest::newRow("sem título") << kSemTitulo << QString();
    QTest::newRow("outro título") << kTitulo << kTitulo;
    QTest::newRow("sem título com um espaço") << kSemTitulo + u' ' << kSemTitulo + u' ';
}

void TstApresentacao::cliqueNoTitulo() {
    QFETCH(QString, antes);
    QFETCH(QString, depois);
    TfrmPrincipal& f = janela();
    f.edtApresTitulo->setText(antes);
    clicar(f.edtApresTitulo);
    QCOMPARE(f.edtApresTitulo->text(), depois);
    // The click alone never writes the script, which still holds the title from roteiro().
    QCOMPARE(doc().roteiro().at(0), kTitulo);
    QVERIFY(interacao().pedidos().isEmpty());
}

void TstApresentacao::digitarESairDoTitulo_data() {
    QTest::addColumn<int>("transp");
    QTest::newRow("capa") << 0;
    QTest::newRow("transparência") << 1;
}

void TstApresentacao::digitarESairDoTitulo() {
    QFETCH(int, transp);
    TfrmPrincipal& f = janela();
    editar(transp);
    // Captures what the preview and the slide editor show before typing, so the slide row can
    // prove they stayed unchanged.
    const QString tituloPrevia = cena().titulo.texto;
    const QString tituloEdicao = f.edTranspTitulo->text();
    f.setWindowTitle(kTitulo);
    f.edtApresTitulo->clear();
    f.edtApresTitulo->setFocus();

    QTest::keyClick(f.edtApresTitulo, Qt::Key_N);
    // On the cover, every keystroke updates the preview title and the slide title editor at once.
    if (transp == 0) {
        QCOMPARE(cena().titulo.texto, QStringLiteral("n"));
        QCOMPARE(f.edTranspTitulo->text(), QStringLiteral("n"));
    }
    QTest::keyClicks(f.edtApresTitulo, QStringLiteral("ovo"));
    QCOMPARE(cena().titulo.texto, transp == 0 ? QStringLiteral("novo") : tituloPrevia);
    QCOMPARE(f.edTranspTitulo->text(), transp == 0 ? QStringLiteral("novo") : tituloEdicao);
    // Only leaving the field touches the caption and the script.
    QCOMPARE(f.windowTitle(), kTitulo);
    QCOMPARE(doc().roteiro().at(0), kTitulo);

    // Emptying the field by keystrokes leaves the preview with the last title.
    for (int i = 0; i < 4; ++i) QTest::keyClick(f.edtApresTitulo, Qt::Key_Backspace);
    QVERIFY(f.edtApresTitulo->text().isEmpty());
    // An empty field is not pushed to the preview, which keeps the last non-empty title "n".
    QCOMPARE(cena().titulo.texto, transp == 0 ? QStringLiteral("n") : tituloPrevia);
    QTest::keyClicks(f.edtApresTitulo, QStringLiteral("Plano 2024"));

    sair(f.edtApresTitulo);
    // Leaving the field sets both the caption and the title label to the title plus the suffix.
    QCOMPARE(f.windowTitle(), QStringLiteral("Plano 2024 - Folhavista"));
    QCOMPARE(f.lblTituloForm->text(), QStringLiteral("Plano 2024 - Folhavista"));
    QCOMPARE(doc().roteiro().at(0), QStringLiteral("Plano 2024"));
    QCOMPARE(f.edtApresTitulo->text(), QStringLiteral("Plano 2024"));
    QCOMPARE(cena().titulo.texto, transp == 0 ? QStringLiteral("Plano 2024") : tituloPrevia);
    QVERIFY(interacao().pedidos().isEmpty());
}

void TstApresentacao::tituloVazioAoSair_data() {
    // Reuses the same two rows, cover and slide, as the typing test.
    digitarESairDoTitulo_data();
}

void TstApresentacao::tituloVazioAoSair() {
    QFETCH(int, transp);
    TfrmPrincipal& f = janela();
    editar(transp);
    const QString tituloPrevia = cena().titulo.texto;
    const QString tituloEdicao = f.edTranspTitulo->text();
    f.setWindowTitle(kTitulo);
    f.edtApresTitulo->clear();

    // Leaves the field while it is empty, without typing anything.
    sair(f.edtApresTitulo);
    QCOMPARE(f.edtApresTitulo->text(), kSemTitulo);
    QCOMPARE(doc().roteiro().at(0), kSemTitulo);
    QCOMPARE(f.windowTitle(), kCaptionSemTitulo);
    QCOMPARE(f.lblTituloForm->text(), kCaptionSemTitulo);
    if (transp == 0) {
        // The preview on the cover shows the generic title text instead of the placeholder, and
        // the slide title editor stays empty.
        QCOMPARE(cena().titulo.texto, QStringLiteral("Título da apresentação"));
        QVERIFY(f.edTranspTitulo->text().isEmpty());
    } else {
        QCOMPARE(cena().titulo.texto, tituloPrevia);
        QCOMPARE(f.edTranspTitulo->text(), tituloEdicao);
    }
}

void TstApresentacao::autores_data() {
    QTest::addColumn<int>("transp");
    QTest::addColumn<bool>("tituloVazio");
    QTest::newRow("capa") << 0 << false;
    QTest::newRow("transparência") << 1 << false;
    // The authors do not depend on the title field.
    QTest::newRow("capa com o título vazio") << 0 << true;
}

void TstApresentacao::autores() {
    QFETCH(int, transp);
    QFETCH(bool, tituloVazio);
    TfrmPrincipal& f = janela();
    editar(transp);
    // Clearing the title in the third row checks that an empty title field has no effect on how
    // the authors propagate.
    if (tituloVazio) f.edtApresTitulo->clear();
    const QString textoPrevia = cena().texto.texto;
    const QString conteudo = f.mmTranspCont->toPlainText();
    f.edtApresAutor->setText(kAutores);
    f.edtApresAutor->setFocus();
    // Moves the cursor to the end without selecting, so the typed ", Ana" is appended to kAutores.
    f.edtApresAutor->end(false);

    QTest::keyClicks(f.edtApresAutor, QStringLiteral(", Ana"));
    const QString autores = kAutores + QStringLiteral(", Ana");
    // On the cover, the authors reach the content editor, the preview text and the script's second
    // line as each key is typed. On the slide, the script is written only when the field is left.
    if (transp == 0) {
        QCOMPARE(f.mmTranspCont->toPlainText(), autores);
        QCOMPARE(cena().texto.texto, autores);
        QCOMPARE(doc().roteiro().at(1), autores);
    } else {
        QCOMPARE(f.mmTranspCont->toPlainText(), conteudo);
        QCOMPARE(cena().texto.texto, textoPrevia);
        QCOMPARE(doc().roteiro().at(1), kAutores);
    }

    sair(f.edtApresAutor);
    QCOMPARE(doc().roteiro().at(1), autores);
    QCOMPARE(f.mmTranspCont->toPlainText(), transp == 0 ? autores : conteudo);
    QCOMPARE(cena().texto.texto, transp == 0 ? autores : textoPrevia);
    QVERIFY(interacao().pedidos().isEmpty());
}

void TstApresentacao::apagarOsAutores() {
    TfrmPrincipal& f = janela();
    f.edtApresAutor->setText(kAutores);
    f.edtApresAutor->setFocus();
    f.edtApresAutor->selectAll();
    // Backspace over the full selection empties the field in a single keystroke. The script line
    // is empty at once, before the field is left.
    QTest::keyClick(f.edtApresAutor, Qt::Key_Backspace);
    QVERIFY(f.mmTranspCont->toPlainText().isEmpty());
    QVERIFY(cena().texto.texto.isEmpty());
    QVERIFY(doc().roteiro().at(1).isEmpty());
    sair(f.edtApresAutor);
    QVERIFY(doc().roteiro().at(1).isEmpty());
}

void TstApresentacao::ajudaDosAutores() {
    TfrmPrincipal& f = janela();
    clicar(f.btAjudaAutor);
    // The help button shows its text through the scripted interaction instead of a real message
    // box.
    QCOMPARE(interacao().mensagens(),
             QStringList{QStringLiteral("Caso haja mais de um autor, você deverá separá-los \ncom "
                                        "vírgula de acordo com as normas ABNT.")});
}

void TstApresentacao::corDoTema() {
    TfrmPrincipal& f = janela();
    GravacoesEstilo gravacoes(doc());
    f.listaCorApresenta->definirCor(kVermelho);
    QCOMPARE(cena().corFundo, kVermelho);
    // The border colour is independent of the theme colour until the border box is checked, as
    // bordaAcompanhaOTema shows.
    QCOMPARE(cena().corBorda, kPreto);  // the border stays black while cbBorda is off
    ligarCorDoTexto(kAzul);
    for (const TextoCena* texto : {&cena().titulo, &cena().texto, &cena().legenda})
        QCOMPARE(texto->cor, kAzul);
    // Turning the text colour on writes the APL_TODOS and APL_FONTE lines and then COR_FONTE as
    // black (-16777216). Only after that does the chosen blue (0xFF0000FF, written -16776961)
    // follow.
    QCOMPARE(gravacoes.linhas,
             (QStringList{"COR_TRANSP=COR:-65536", "APL_TODOS=TLTT", "APL_FONTE=TLFT",
                          "COR_FONTE=COR:-16777216", "COR_FONTE=COR:-16776961"}));
    QVERIFY(interacao().pedidos().isEmpty());
}

void TstApresentacao::corIgualRecusada_data() {
    QTest::addColumn<bool>("listaTema");  // false: the text colour is chosen
    QTest::addColumn<bool>("ligarTexto");
    QTest::addColumn<quint32>("cor");
    QTest::addColumn<QString>("mensagem");
    // Each row chooses a colour equal to the one held by the other list; the message depends on
    // which list was changed.
    QTest::newRow("tema igual ao texto") << true << true << kVerde << kMesmaCorFundo;
    QTest::newRow("texto igual ao tema") << false << true << kVerde << kMesmaCorFonte;
    // The disabled text list still holds black.
    QTest::newRow("tema preto com o texto desligado") << true << false << kPreto << kMesmaCorFundo;
}

void TstApresentacao::corIgualRecusada() {
    QFETCH(bool, listaTema);
    QFETCH(bool, ligarTexto);
    QFETCH(quint32, cor);
    QFETCH(QString, mensagem);
    TfrmPrincipal& f = janela();
    // escolhida receives the clashing colour, while outra is first set to that colour when text
    // colours are turned on.
    ListaCores* escolhida = listaTema ? f.listaCorApresenta : f.listaCorTexto;
    ListaCores* outra = listaTema ? f.listaCorTexto : f.listaCorApresenta;
    if (ligarTexto) {
        ligarCorDoTexto(kAzul);
        outra->definirCor(cor);
        QCOMPARE(outra->cor(), cor);
    }
    // Snapshots of the scene and the stylesheet before the refused choice; both must stay equal
    // afterwards.
    const Cena antes = cena();
    const QStringList estilo = doc().estilo();

    escolhida->definirCor(cor);
    QCOMPARE(interacao().mensagens(), QStringList{mensagem});
    QCOMPARE(escolhida->cor(), cor);  // the list keeps showing the refused row
    QCOMPARE(cena(), antes);
    QCOMPARE(doc().estilo(), estilo);
}

void TstApresentacao::bordaAcompanhaOTema() {
    TfrmPrincipal& f = janela();
    GravacoesEstilo gravacoes(doc());
    clicar(f.cbBorda);
    // Checking the border makes it white at first. From then on, each theme change also sets the
    // border colour, as long as the box stays checked.
    QCOMPARE(cena().corBorda, kBranco);
    f.listaCorApresenta->definirCor(kVerde);
    QCOMPARE(cena().corFundo, kVerde);
    QCOMPARE(cena().corBorda, kVerde);
    clicar(f.cbBorda);
    QCOMPARE(cena().corBorda, kPreto);
    f.listaCorApresenta->definirCor(kVermelho);
    QCOMPARE(cena().corBorda, kPreto);
    // Green 0xFF008000 is written as -16744448 and red as -65536. The second theme change is still
    // written even though the border no longer follows it.
    QCOMPARE(gravacoes.linhas, (QStringList{"APL_BORDA=TLBD", "COR_TRANSP=COR:-16744448",
                                            "APL_BORDA=!TLBD", "COR_TRANSP=COR:-65536"}));
}

void TstApresentacao::cadeiaDeHabilitacao() {
    TfrmPrincipal& f = janela();
    QVERIFY(!f.cbFonte->isEnabled());
    QVERIFY(!f.listaCorTexto->isEnabled());
    // A mouse click on a disabled box delivers no toggle, so the box stays unchecked.
    clicar(f.cbFonte);  // disabled: nothing happens
    QVERIFY(!f.cbFonte->isChecked());

    GravacoesEstilo gravacoes(doc());
    clicar(f.cbTodos);
    QVERIFY(f.cbFonte->isEnabled());
    QVERIFY(!f.listaCorTexto->isEnabled());
    QVERIFY(!f.lblListaCorTexto->isEnabled());
    clicar(f.cbFonte);
    QVERIFY(f.listaCorTexto->isEnabled());
    QVERIFY(f.lblListaCorTexto->isEnabled());
    f.listaCorTexto->definirCor(kAzul);
    QCOMPARE(cena().titulo.cor, kAzul);

    // Unchecking the font box alone resets the text colour; the whole-presentation box stays.
    clicar(f.cbFonte);
    QVERIFY(!f.listaCorTexto->isEnabled());
    QVERIFY(f.cbFonte->isEnabled());
    QCOMPARE(f.listaCorTexto->cor(), kPreto);
    QCOMPARE(cena().legenda.cor, kPreto);
    // Checking the font box writes black before the chosen colour; unchecking it writes the off
    // token and then black again.
    QCOMPARE(gravacoes.linhas, (QStringList{"APL_TODOS=TLTT", "APL_FONTE=TLFT",
                                            "COR_FONTE=COR:-16777216", "COR_FONTE=COR:-16776961",
                                            "APL_FONTE=!TLFT", "COR_FONTE=COR:-16777216"}));

    // Unchecking the whole-presentation box unchecks the font box first.
    clicar(f.cbFonte);
    f.listaCorTexto->definirCor(kAzul);
    gravacoes.linhas.clear();
    clicar(f.cbTodos);
    // The font box is turned off and its colour reset to black before APL_TODOS is written off.
    QCOMPARE(gravacoes.linhas,
             (QStringList{"APL_FONTE=!TLFT", "COR_FONTE=COR:-16777216", "APL_TODOS=!TLTT"}));
    QVERIFY(!f.cbFonte->isChecked());
    QVERIFY(!f.cbFonte->isEnabled());
    QVERIFY(!f.listaCorTexto->isEnabled());
    QVERIFY(!f.lblListaCorTexto->isEnabled());
    QCOMPARE(f.listaCorTexto->cor(), kPreto);
    for (const TextoCena* texto : {&cena().titulo, &cena().texto, &cena().legenda})
        QCOMPARE(texto->cor, kPreto);
    QVERIFY(interacao().pedidos().isEmpty());
}

void TstApresentacao::voltarAoPretoIgualAoTemaRecusa() {
    TfrmPrincipal& f = janela();
    ligarCorDoTexto(kAzul);
    // A black theme is accepted here because the text list then holds blue.
    f.listaCorApresenta->definirCor(kPreto);
    QCOMPARE(cena().corFundo, kPreto);
    const QString corFonte = linhaDe(doc(), ChaveEstilo::CorFonte);

    // Unchecking the font box would reset the text colour to black, which equals the theme, so the
    // refusal message is shown.
    clicar(f.cbFonte);
    QCOMPARE(interacao().mensagens(), QStringList{kMesmaCorFonte});
    QCOMPARE(f.listaCorTexto->cor(), kPreto);
    QCOMPARE(cena().titulo.cor, kPreto);
    // COR_FONTE keeps its blue line while APL_FONTE is written off, and the list and the title
    // both show black.
    QCOMPARE(linhaDe(doc(), ChaveEstilo::CorFonte), corFonte);
    QCOMPARE(linhaDe(doc(), ChaveEstilo::AplFonte), QStringLiteral("!TLFT"));
}

void TstApresentacao::opcoes_data() {
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("token");
    // Each row gives the object name of the option box, its stylesheet key, and the token written
    // when the box is checked.
    QTest::newRow("transparência final")
        << "opMostrarTLTransp" << ChaveEstilo::MstrTransp << QStringLiteral("TLFN");
    QTest::newRow("logo") << "opMostrarLogoTL" << ChaveEstilo::MstrLogo << QStringLiteral("TLLG");
    QTest::newRow("data") << "opMostrarDataAtual" << ChaveEstilo::MstrData
                          << QStringLiteral("TLDT");
}

void TstApresentacao::opcoes() {
    QFETCH(QString, caixa);
    QFETCH(QString, chave);
    QFETCH(QString, token);
    TfrmPrincipal& f = janela();
    // Looks the box up by object name, so the row data must match the name set on the widget.
    auto* op = f.findChild<QCheckBox*>(caixa);
    QVERIFY(op);
    QVERIFY(op->isChecked());
    const Cena antes = cena();
    // Only the option's own line changes.
    QStringList esperado = doc().estilo();
    const int indice = localizarEstilo(esperado, chave);
    clicar(op);
    // Unchecking writes the token with a leading "!", and checking again restores the bare token.
    // Neither step touches the preview.
    esperado[indice] = u'!' + token;
    QCOMPARE(doc().estilo(), esperado);
    clicar(op);
    esperado[indice] = token;
    QCOMPARE(doc().estilo(), esperado);
    QCOMPARE(cena(), antes);
}

void TstApresentacao::tamanhoDaFonte_data() {
    QTest::addColumn<bool>("barra");  // false: the number box
    QTest::addColumn<double>("valor");
    QTest::addColumn<double>("tamanho");
    // The slider works in tenths of a point: slider value 215 gives 21.5. The number box is
    // clamped to the range 8 to 64, so 70 becomes 64 and 2 becomes 8.
    QTest::newRow("barra no mínimo") << true << 80.0 << 8.0;
    QTest::newRow("barra no máximo") << true << 640.0 << 64.0;
    QTest::newRow("barra com décimo") << true << 215.0 << 21.5;
    QTest::newRow("número com decimal") << false << 20.5 << 20.5;
    QTest::newRow("número acima do limite") << false << 70.0 << 64.0;
    QTest::newRow("número abaixo do limite") << false << 2.0 << 8.0;
}

void TstApresentacao::tamanhoDaFonte() {
    QFETCH(bool, barra);
    QFETCH(double, valor);
    QFETCH(double, tamanho);
    TfrmPrincipal& f = janela();
    // A fitted format in an area lower than the 1024 x 768 output scales the size, so the
    // preview shows that the fitting ran.
    f.resize(1000, 700);
    // Resizing is asynchronous, so the size is polled before the fitted format is selected and
    // measured.
    QTRY_COMPARE(f.size(), QSize(1000, 700));
    f.listaPrevTransp->setCurrentRow(FormatoPrevia::Ajustada43);
    GravacoesEstilo gravacoes(doc());
    // Exactly one valueChanged per control shows that syncing the slider and the box does not
    // cause extra emissions or a loop between them.
    QSignalSpy mudouNumero(f.edtTamFonte, &QDoubleSpinBox::valueChanged);
    QSignalSpy mudouBarra(f.baTamFonte, &QSlider::valueChanged);

    if (barra)
        f.baTamFonte->setValue(qRound(valor));
    else
        f.edtTamFonte->setValue(valor);

    QCOMPARE(f.edtTamFonte->value(), tamanho);
    // The slider mirrors the box at ten times the size, rounded. For example, 20.5 becomes 205.
    QCOMPARE(f.baTamFonte->value(), qRound(tamanho * 10));
    QCOMPARE(mudouNumero.count(), 1);
    QCOMPARE(mudouBarra.count(), 1);
    // One stylesheet write with the clamped size, formatted by linhaTamanho.
    QCOMPARE(gravacoes.linhas, QStringList{QStringLiteral("TAM_FONTE=") + linhaTamanho(tamanho)});
    // Computes the expected effective size for the viewport with the same fitting function the
    // window uses. The test requires it to be below the configured size, so a result that simply
    // passed the configured size through would fail.
    const double efetivo = ::ajustarPrevia(FormatoPrevia::Ajustada43,
                                           QSizeF(f.brTransp->maximumViewportSize()), tamanho)
                               .tamFonteEfetivo;
    QVERIFY(efetivo < tamanho);
    QCOMPARE(f.tamFonteEfetivo, efetivo);
    QCOMPARE(cena().texto.tamanho, efetivo);
    QCOMPARE(cena().legenda.tamanho, efetivo);
}

void TstApresentacao::configuracaoDoTamanho() {
    TfrmPrincipal& f = janela();
    // With the unscaled output format chosen in janela(), the effective size and the scene sizes
    // equal the configured 24.
    f.definirTamanhoFonte(24);
    QCOMPARE(f.edtTamFonte->value(), 24.0);
    QCOMPARE(f.baTamFonte->value(), 240);
    QCOMPARE(linhaDe(doc(), ChaveEstilo::TamFonte), linhaTamanho(24));
    QCOMPARE(f.tamFonteEfetivo, 24.0);
    QCOMPARE(cena().texto.tamanho, 24.0);
    QCOMPARE(cena().legenda.tamanho, 24.0);
}

void TstApresentacao::abrirMostraAFolhaDeEstilo() {
    TfrmPrincipal& f = janela();
    // Every managed key gets a line that differs from its template value, so each control has to
    // be updated from the file.
    abrirCom(estiloCom({{ChaveEstilo::CorTransp, linhaCor(kVermelho)},
                        {ChaveEstilo::AplBorda, QStringLiteral("TLBD")},
                        {ChaveEstilo::AplTodos, QStringLiteral("TLTT")},
                        {ChaveEstilo::AplFonte, QStringLiteral("TLFT")},
                        {ChaveEstilo::CorFonte, linhaCor(kAzul)},
                        {ChaveEstilo::TamFonte, QStringLiteral("TAM:24")},
                        {ChaveEstilo::MstrTransp, QStringLiteral("!TLFN")},
                        {ChaveEstilo::MstrLogo, QStringLiteral("!TLLG")},
                        {ChaveEstilo::MstrData, QStringLiteral("TLDT")}}));
    QVERIFY2(interacao().erros().isEmpty(), qPrintable(interacao().erros().join(u'\n')));
    QVERIFY(interacao().mensagens().isEmpty());
    // The project counts as saved right after opening, even though loading sets every control.
    QVERIFY(f.local().projetoSalvo());

    QCOMPARE(f.listaCorApresenta->cor(), kVermelho);
    QVERIFY(f.cbBorda->isChecked());
    QVERIFY(f.cbTodos->isChecked());
    QVERIFY(f.cbFonte->isChecked());
    QVERIFY(f.cbFonte->isEnabled());
    QVERIFY(f.listaCorTexto->isEnabled());
    QCOMPARE(f.listaCorTexto->cor(), kAzul);
    QCOMPARE(f.edtTamFonte->value(), 24.0);
    QCOMPARE(f.baTamFonte->value(), 240);
    QVERIFY(!f.opMostrarTLTransp->isChecked());
    QVERIFY(!f.opMostrarLogoTL->isChecked());
    QVERIFY(f.opMostrarDataAtual->isChecked());
    QCOMPARE(cena().corFundo, kVermelho);
    // With the border box checked, the border takes the red theme colour.
    QCOMPARE(cena().corBorda, kVermelho);
    for (const TextoCena* texto : {&cena().titulo, &cena().texto, &cena().legenda})
        QCOMPARE(texto->cor, kAzul);
    QCOMPARE(cena().texto.tamanho, 24.0);
}

void TstApresentacao::novaApresentacaoMostraOModelo() {
    TfrmPrincipal& f = janela();
    clicar(f.cbBorda);
    ligarCorDoTexto(kAzul);
    f.listaCorApresenta->definirCor(kVermelho);
    f.edtTamFonte->setValue(30);
    clicar(f.opMostrarLogoTL);
    clicar(f.opMostrarDataAtual);

    // Queues a yes answer for the question the new-project button may raise, so the unsaved
    // changes above do not stop it.
    interacao().responder(Resposta::Sim);
    clicar(f.btNovoProj);
    QVERIFY2(interacao().erros().isEmpty(), qPrintable(interacao().erros().join(u'\n')));
    QVERIFY(interacao().mensagens().isEmpty());

    // The template: transparent slide colour, everything else off but the first two options.
    QCOMPARE(f.listaCorApresenta->currentRow(), 147);
    QVERIFY(!f.cbBorda->isChecked());
    QVERIFY(!f.cbTodos->isChecked());
    QVERIFY(!f.cbFonte->isChecked());
    QVERIFY(!f.cbFonte->isEnabled());
    QVERIFY(!f.listaCorTexto->isEnabled());
    QCOMPARE(f.listaCorTexto->cor(), kPreto);
    QCOMPARE(f.edtTamFonte->value(), 16.0);
    QCOMPARE(f.baTamFonte->value(), 160);
    QVERIFY(f.opMostrarTLTransp->isChecked());
    QVERIFY(f.opMostrarLogoTL->isChecked());
    QVERIFY(!f.opMostrarDataAtual->isChecked());
    QCOMPARE(cena().corFundo, 0x00000000u);
    QCOMPARE(cena().corBorda, kPreto);
    QCOMPARE(cena().titulo.cor, kPreto);
    // What the controls show is what the stylesheet holds.
    const EstiloAplicado e = decidirEstilo(doc().estilo());
    QVERIFY(e.erro.isEmpty());
    QVERIFY(e.corTransp == 0u);
    QVERIFY(e.borda == false);
    QVERIFY(e.fonte == false);
    QVERIFY(e.tamanhoFonte == 16u);
    QVERIFY(e.mostrarLogo == true);
    QVERIFY(e.mostrarData == false);
}

void TstApresentacao::soOQueMudaReescreve_data() {
    QTest::addColumn<bool>("mudarAntes");
    // esperado lists the COR_TRANSP, APL_BORDA and TAM_FONTE lines after loading.
    QTest::addColumn<QStringList>("esperado");  // COR_TRANSP, APL_BORDA, TAM_FONTE after applying
    // Lines in forms that read back as white, off and 16 but that no handler writes.
    QTest::newRow("controles já iguais")
        << false << QStringList{"COR:4294967295", " TLBD", "TAM:" + numeroNoLocale(16.7)};
    // When the controls differ, loading fires the handlers, which rewrite the lines in their own
    // forms: white as -1 (0xFFFFFFFF signed), the border as "!TLBD", and the size as 16.
    QTest::newRow("controles diferentes") << true << QStringList{"COR:-1", "!TLBD", "TAM:16"};
}

void TstApresentacao::soOQueMudaReescreve() {
    QFETCH(bool, mudarAntes);
    QFETCH(QStringList, esperado);
    TfrmPrincipal& f = janela();
    if (mudarAntes) {
        f.listaCorApresenta->definirCor(kVermelho);
        clicar(f.cbBorda);
        f.edtTamFonte->setValue(30);
    }
    // Confirms the starting state of the border box, which decides whether loading changes it.
    QCOMPARE(f.cbBorda->isChecked(), mudarAntes);
    QStringList estilo = estiloCom({{ChaveEstilo::CorTransp, QStringLiteral("COR:4294967295")},
                                    {ChaveEstilo::TamFonte, "TAM:" + numeroNoLocale(16.7)}});
    estilo[localizarEstilo(estilo, ChaveEstilo::AplBorda)] = QStringLiteral(" TLBD");
    abrirCom(estilo);
    QVERIFY2(interacao().erros().isEmpty(), qPrintable(interacao().erros().join(u'\n')));

    QCOMPARE(f.listaCorApresenta->cor(), kBranco);
    QVERIFY(!f.cbBorda->isChecked());
    QCOMPARE(f.edtTamFonte->value(), 16.0);
    QCOMPARE(
        (QStringList{linhaDe(doc(), ChaveEstilo::CorTransp), linhaDe(doc(), ChaveEstilo::AplBorda),
                     linhaDe(doc(), ChaveEstilo::TamFonte)}),
        esperado);
    QCOMPARE(cena().corBorda, kPreto);
}

void TstApresentacao::erroNaFolhaDeEstiloMantemOAplicado() {
    TfrmPrincipal& f = janela();
    abrirCom(estiloCom({{ChaveEstilo::CorTransp, linhaCor(kVerde)},
                        {ChaveEstilo::MstrTransp, QStringLiteral("!TLFN")},
                        {ChaveEstilo::MstrLogo, QStringLiteral("!TLLG")},
                        {ChaveEstilo::MstrData, QStringLiteral(" TLDT")}}));
    // Exactly one error is reported, and it names the date option.
    QCOMPARE(interacao().erros().size(), 1);
    QVERIFY(interacao().erros().first().startsWith(
        QStringLiteral("ERRO 000012: Falha nas configurações especiais (Data).")));
    // The values read before the failing line are applied: green, and the final-slide and logo
    // options off. The date box keeps the checked state it had before opening.
    QCOMPARE(f.listaCorApresenta->cor(), kVerde);
    QVERIFY(!f.opMostrarTLTransp->isChecked());
    QVERIFY(!f.opMostrarLogoTL->isChecked());
    QVERIFY(f.opMostrarDataAtual->isChecked());
}

// QTEST_MAIN builds the test's main function, which creates the application and runs each private
// slot with init() before it and cleanup() after it.
QTEST_MAIN(TstApresentacao)
#include "tst_apresentacao.moc"
