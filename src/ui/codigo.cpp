/*
 * Builds the code view window: an orange command bar above two tabs at the bottom, each holding a
 * plain-text memo. One memo shows the script lines of the Documento and the other its stylesheet
 * lines. Text flows both ways: mostrarLista copies a list from the document into its memo, and
 * memoAlterado sends an editable memo's text back through Documento::substituir. The m_mostrando
 * flag and an equality check keep the two directions from feeding each other. While the window is
 * hidden, updates are only flagged in m_pendente and are carried out by showEvent.
 */
#include "ui/codigo.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include "ui/janelas.h"
#include "ui/principal.h"
#include "ui/retangulo.h"

namespace {
const QString kTitulo = QStringLiteral("Codigo - Folhavista");
const QString kVerificar = QStringLiteral("Verificar erros");
const QString kAlterar = QStringLiteral("Atualizar");
const QString kEstilos = QStringLiteral("Estilos");
const QString kAbaCodigo = QStringLiteral("Código executável principal");
const QString kAbaEstilo = QStringLiteral("Folha de estilos");
const QString kFonteCodigo = QStringLiteral("Arial");
const QString kFonteEstilo = QStringLiteral("Arial Narrow");
const QString kFonteBotoes = QStringLiteral("Segoe UI Semibold");

constexpr int kLargura = 710;
constexpr int kAltura = 504;
constexpr int kAlturaBarra = 40;
constexpr int kTamMemo = 16;
constexpr int kTamBotoes = 14;
// Default bar colours, background then text; aplicarEsquemaClaro passes them the other way round.
constexpr QRgb kLaranja = 0xFFFFA500;
constexpr QRgb kBranco = 0xFFFFFFFF;

// Flat buttons with no focus policy, so a click on the bar leaves the keyboard focus in the memo
// being edited; Liberation Sans is the fallback when the first family is missing.
QPushButton* criarBotao(const char* nome, const QString& texto, const QRect& area, QWidget* barra) {
    auto* bt = new QPushButton(texto, barra);
    bt->setObjectName(QLatin1String(nome));
    bt->setFlat(true);
    bt->setFocusPolicy(Qt::NoFocus);
    bt->setGeometry(area);
    QFont fonte = bt->font();
    fonte.setFamilies({kFonteBotoes, QStringLiteral("Liberation Sans")});
    fonte.setPixelSize(kTamBotoes);
    fonte.setBold(true);
    bt->setFont(fonte);
    return bt;
}

// A divider is a thin filled Retangulo. It lets mouse events through, so a click on it still
// reaches the button it overlaps.
Retangulo* criarLinha(const char* nome, const QRect& area, QWidget* barra) {
    auto* linha = new Retangulo(barra);
    linha->setObjectName(QLatin1String(nome));
    linha->setGeometry(area);
    linha->definirLadosBorda(false);
    linha->setAttribute(Qt::WA_TransparentForMouseEvents);
    return linha;
}
}  // namespace

QString textoDasLinhas(const QStringList& linhas) {
    return linhas.join(u'\n');
}

// Reverses textoDasLinhas: {"a","b"} is shown as "a\nb", the memo keeps two blocks, and toRawText
// gives "a", U+2029, "b", which splits back into {"a","b"}.
QStringList linhasDoTexto(const QString& textoBruto) {
    // An empty memo holds no lines at all.
    if (textoBruto.isEmpty()) return {};
    // toRawText separates blocks with the paragraph separator, not with '\n', so that is the
    // character the text is split on.
    return textoBruto.split(QChar::ParagraphSeparator);
}

TfrmCodigo::TfrmCodigo(Documento& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("frmCodigo"));
    usarFonteDasJanelas(*this);
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kLargura, kAltura);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    criarBarra();
    criarAbas();
    disposicao->addWidget(bmPrincipal);
    disposicao->addWidget(SelecAba);

    // The window is still hidden here, so both calls only mark their list as pending; the memos
    // are first filled by showEvent.
    mostrarLista(Lista::Roteiro);
    mostrarLista(Lista::Estilo);
    // Starts read-only; the settings window turns editing on through definirEditavel.
    definirEditavel(false);
    connect(&m_doc, &Documento::alterado, this, &TfrmCodigo::mostrarLista);
    // Each memo's textChanged is tagged with its own list, so one handler serves both memos.
    connect(mmCodigo, &QPlainTextEdit::textChanged, this, [this] { memoAlterado(Lista::Roteiro); });
    connect(mmEstilo, &QPlainTextEdit::textChanged, this, [this] { memoAlterado(Lista::Estilo); });
}

void TfrmCodigo::criarBarra() {
    bmPrincipal = new Retangulo(this);
    bmPrincipal->setObjectName(QStringLiteral("bmPrincipal"));
    bmPrincipal->setFixedHeight(kAlturaBarra);
    btVerificar = criarBotao("btVerificar", kVerificar, {0, 0, 137, 40}, bmPrincipal);
    btAlterar = criarBotao("btAlterar", kAlterar, {136, 0, 137, 40}, bmPrincipal);
    btEstilo = criarBotao("btEstilo", kEstilos, {272, 1, 137, 41}, bmPrincipal);
    Linha1 = criarLinha("Linha1", {136, 1, 2, 41}, bmPrincipal);
    Linha2 = criarLinha("Linha2", {272, 0, 2, 44}, bmPrincipal);
    // These two commands do not exist yet.
    btVerificar->setEnabled(false);
    btEstilo->setEnabled(false);
    btAlterar->setEnabled(false);
    connect(btAlterar, &QPushButton::clicked, this, &TfrmCodigo::btAlterarClick);
    definirCorBarra(kLaranja, kBranco);
}

void TfrmCodigo::criarAbas() {
    SelecAba = new QTabWidget(this);
    SelecAba->setObjectName(QStringLiteral("SelecAba"));
    // Tabs sit at the bottom, under the memos.
    SelecAba->setTabPosition(QTabWidget::South);
    abaCodigo = new QWidget(SelecAba);
    abaCodigo->setObjectName(QStringLiteral("abaCodigo"));
    abaEstilo = new QWidget(SelecAba);
    abaEstilo->setObjectName(QStringLiteral("abaEstilo"));
    mmCodigo = criarMemo("mmCodigo", kFonteCodigo, abaCodigo);
    mmEstilo = criarMemo("mmEstilo", kFonteEstilo, abaEstilo);
    SelecAba->addTab(abaCodigo, kAbaCodigo);
    SelecAba->addTab(abaEstilo, kAbaEstilo);
    SelecAba->setCurrentIndex(0);
}

QPlainTextEdit* TfrmCodigo::criarMemo(const char* nome, const QString& fonte, QWidget* aba) {
    auto* memo = new QPlainTextEdit(aba);
    memo->setObjectName(QLatin1String(nome));
    // No wrapping, so each script line stays on one visual row.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f(fonte);
    f.setPixelSize(kTamMemo);
    memo->setFont(f);
    auto* disposicao = new QVBoxLayout(aba);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(memo);
    return memo;
}

void TfrmCodigo::definirCorBarra(QRgb fundo, QRgb frente) {
    bmPrincipal->definirPreenchimento(fundo);
    bmPrincipal->definirBorda(fundo);
    for (QPushButton* bt : {btVerificar, btAlterar, btEstilo}) {
        QPalette paleta = bt->palette();
        paleta.setColor(QPalette::ButtonText, QColor::fromRgba(frente));
        QColor apagada = QColor::fromRgba(frente);
        // Disabled buttons use the same text colour at alpha 140 of 255, so they look faded
        // against the bar.
        apagada.setAlpha(140);
        paleta.setColor(QPalette::Disabled, QPalette::ButtonText, apagada);
        bt->setPalette(paleta);
    }
    Linha1->definirPreenchimento(frente);
    Linha2->definirPreenchimento(frente);
    // Each divider shares its x position with a button's edge, so it is raised to be painted over
    // the button instead of hidden under it.
    Linha1->raise();
    Linha2->raise();
}

void TfrmCodigo::aplicarEsquemaClaro() {
    definirCorBarra(kBranco, kLaranja);
}

QPlainTextEdit* TfrmCodigo::memo(Lista lista) const {
    return lista == Lista::Roteiro ? mmCodigo : mmEstilo;
}

void TfrmCodigo::definirEditavel(bool editavel) {
    mmCodigo->setReadOnly(!editavel);
    mmEstilo->setReadOnly(!editavel);
}

bool TfrmCodigo::editavel() const {
    return !mmCodigo->isReadOnly();
}

void TfrmCodigo::mostrarLista(Lista lista) {
    // Laying out a large script again at every edit would slow the editor down while nobody
    // looks at this window; it catches up when shown.
    if (!isVisible()) {
        m_pendente[int(lista)] = true;
        return;
    }
    m_pendente[int(lista)] = false;
    QPlainTextEdit* m = memo(lista);
    const QStringList& linhas = m_doc.linhas(lista);
    // The user's own typing comes back here through the document: nothing to show then.
    if (linhasDoTexto(m->document()->toRawText()) == linhas) return;

    // setPlainText resets the cursor and the scroll bar, so both are saved first and restored
    // afterwards.
    const int posicao = m->textCursor().position();
    const int rolagem = m->verticalScrollBar()->value();
    // setPlainText emits textChanged; the flag makes memoAlterado ignore it, so the text is not
    // written back to the document.
    m_mostrando = true;
    m->setPlainText(textoDasLinhas(linhas));
    m_mostrando = false;
    QTextCursor cursor = m->textCursor();
    // characterCount counts one extra character at the end, so the last valid position is
    // characterCount - 1. For example, "ab\ncd" gives 6, and an old position of 20 becomes 5.
    cursor.setPosition(qMin(posicao, m->document()->characterCount() - 1));
    m->setTextCursor(cursor);
    m->verticalScrollBar()->setValue(rolagem);
}

void TfrmCodigo::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Fills only the lists that changed while the window was hidden.
    for (Lista lista : {Lista::Roteiro, Lista::Estilo})
        if (m_pendente[int(lista)]) mostrarLista(lista);
}

void TfrmCodigo::memoAlterado(Lista lista) {
    QPlainTextEdit* m = memo(lista);
    // The memo's text reaches the document only from user typing, never while mostrarLista is
    // filling it or while the memo is read-only.
    if (m_mostrando || m->isReadOnly()) return;
    m_doc.substituir(lista, linhasDoTexto(m->document()->toRawText()));
}

void TfrmCodigo::btAlterarClick() {
    // Reloads the slide at frmPrincipal's transpAtual from the document's current lines.
    frmPrincipal->carregarTransp(frmPrincipal->transpAtual);
}
