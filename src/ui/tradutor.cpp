/*
 * Builds the translator window as a top-level window, 803 by 545. Its vertical layout has no
 * margins or spacing. It holds a 33-high menu bar and a tab widget with four empty pages, in the
 * order the tabs appear. The first page gets a 10 by 2 table of original and translated texts,
 * which fills the page through the page's own layout. The same page also gets a plain-text editor
 * that starts hidden and is outside that layout. Closing the window does not end the application.
 */
#include "ui/tradutor.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/janelas.h"

namespace {
const QString kTitulo = QStringLiteral("Tradutor");
const QString kAbaPrincipal = QStringLiteral("Janela principal");
const QString kAbaConfig = QStringLiteral("Janela de configurações");
const QString kAbaSobre = QStringLiteral("Janela de descrição");
const QString kAbaRestantes = QStringLiteral("Janelas terciárias");
const QString kColunaOriginal = QStringLiteral("Texto original");
const QString kColunaTraducao = QStringLiteral("Texto traduzido");

constexpr int kLargura = 803;
constexpr int kAltura = 545;
constexpr int kAlturaMenu = 33;
constexpr int kLinhas = 10;
constexpr int kAlturaLinha = 30;
constexpr int kLarguraColuna = 400;

// Creates a page owned by the tab widget, gives it an object name so it can be found by name, and
// appends it as a new tab, so tabs appear in the order of the calls.
QWidget* criarAba(const char* nome, const QString& texto, QTabWidget* abas) {
    auto* aba = new QWidget(abas);
    aba->setObjectName(QLatin1String(nome));
    abas->addTab(aba, texto);
    return aba;
}
}  // namespace

TfrmTradutor::TfrmTradutor(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmTradutor"));
    usarFonteDasJanelas(*this);
    setWindowTitle(kTitulo);
    resize(kLargura, kAltura);
    // With this off, closing the translator never counts as closing the last window, so the
    // application keeps running when only this window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);

    barraCatalogo = new QMenuBar(this);
    barraCatalogo->setObjectName(QStringLiteral("barraCatalogo"));
    barraCatalogo->setFixedHeight(kAlturaMenu);
    // Set as the layout's menu bar rather than added as an item, so it always sits above the tab
    // widget regardless of the order items are added.
    disposicao->setMenuBar(barraCatalogo);

    abasTraducao = new QTabWidget(this);
    abasTraducao->setObjectName(QStringLiteral("abasTraducao"));
    disposicao->addWidget(abasTraducao);
    abaTradPrinc = criarAba("abaTradPrinc", kAbaPrincipal, abasTraducao);
    abaTradConfig = criarAba("abaTradConfig", kAbaConfig, abasTraducao);
    abaTradSobre = criarAba("abaTradSobre", kAbaSobre, abasTraducao);
    abaTradRest = criarAba("abaTradRest", kAbaRestantes, abasTraducao);

    mmTraducao = new QPlainTextEdit(abaTradPrinc);
    mmTraducao->setObjectName(QStringLiteral("mmTraducao"));
    // Never added to disposicaoAba, so if shown it is placed by its own geometry on the page
    // rather than sharing space with the table.
    mmTraducao->hide();

    // The row count and two columns are fixed here, and the 30-pixel default row height applies to
    // every row, including any inserted later.
    StringGrid1 = new QTableWidget(kLinhas, 2, abaTradPrinc);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({kColunaOriginal, kColunaTraducao});
    StringGrid1->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
    StringGrid1->setColumnWidth(0, kLarguraColuna);
    StringGrid1->setColumnWidth(1, kLarguraColuna);
    // The layout is created on the page itself so the table resizes with the page as the window
    // and the tabs change size.
    auto* disposicaoAba = new QVBoxLayout(abaTradPrinc);
    disposicaoAba->setContentsMargins(0, 0, 0, 0);
    disposicaoAba->addWidget(StringGrid1);
}
