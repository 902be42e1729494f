/*
 * A caption dialog: a fixed-size window with a label, a line edit and a save button. Enter in the
 * field, caught by an event filter, and a click on the button both end in salvarLegenda. That
 * method writes the caption into the main window's preview scene and, when transpLegenda is 0 (the
 * cover), into the script's cover caption line, then closes the window. transpLegenda must
 * therefore be set before the dialog is shown. Each show centres the window on the main one.
 * Colours go through definirCores, which sets the window's background and the label's text colour.
 */
#include "ui/imgconf.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "document/capa.h"
#include "document/documento.h"
#include "ui/aplicacao.h"
#include "ui/botaoplano.h"
#include "ui/janelas.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
const QString kTitulo = QStringLiteral("Configurações de imagem");
const QString kLegenda = QStringLiteral("Legenda/descrição da imagem usada");
const QString kSalvar = QStringLiteral("Salvar");

constexpr int kLargura = 473;
constexpr int kAltura = 130;
constexpr int kTamRotulo = 22;
constexpr int kTamCampo = 14;
constexpr qreal kRaioBotao = 10;
constexpr QRgb kLaranja = 0xFFFFA500;
constexpr QRgb kBranco = 0xFFFFFFFF;
constexpr QRgb kPreto = 0xFF000000;
constexpr QRgb kAzulMedio = 0xFF0000CD;
constexpr QRgb kTurquesa = 0xFF40E0D0;
}  // namespace

// A separate top-level window with only a title, system menu and close button; the MS Windows hint
// keeps it from being resized there.
TfrmImgConf::TfrmImgConf(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmImgConf"));
    usarFonteDasJanelas(*this);
    setWindowTitle(kTitulo);
    setFixedSize(kLargura, kAltura);
    // Closing this window never counts toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Needed for the palette's Window colour set in definirCores to be painted at all.
    setAutoFillBackground(true);

    lblImgLeg = new QLabel(kLegenda, this);
    lblImgLeg->setObjectName(QStringLiteral("lblImgLeg"));
    lblImgLeg->setGeometry(16, 8, 441, 33);
    lblImgLeg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont fonte = lblImgLeg->font();
    fonte.setPixelSize(kTamRotulo);
    lblImgLeg->setFont(fonte);

    edtImgLeg = new QLineEdit(this);
    edtImgLeg->setObjectName(QStringLiteral("edtImgLeg"));
    edtImgLeg->setGeometry(16, 48, 441, 25);
    QFont fonteCampo = edtImgLeg->font();
    fonteCampo.setPixelSize(kTamCampo);
    edtImgLeg->setFont(fonteCampo);

    btSalvar = new BotaoPlano(this);
    btSalvar->setObjectName(QStringLiteral("btSalvar"));
    btSalvar->setGeometry(176, 88, 129, 33);
    // Only the bottom-left and bottom-right corners are rounded, with radius kRaioBotao.
    btSalvar->definirForma(BotaoPlano::Forma::Arredondado, BotaoPlano::InfEsq | BotaoPlano::InfDir,
                           kRaioBotao);
    btSalvar->definirCores(kAzulMedio, kTurquesa);
    btSalvar->definirCorTexto(kBranco);
    btSalvar->criarRotulo(QStringLiteral("lblBtSalvar"), kSalvar, kTamRotulo)
        ->setForegroundRole(QPalette::WindowText);

    // Starts with an orange background and white label text; aplicarEsquemaClaro switches to white
    // and black.
    definirCores(kLaranja, kBranco);

    // Lets Enter be caught before the line edit handles it.
    edtImgLeg->installEventFilter(this);
    connect(btSalvar, &BotaoPlano::clicked, this,
            [this] { comoManipulador([this] { btSalvarClick(); }); });
}

void TfrmImgConf::definirCores(QRgb fundo, QRgb texto) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor::fromRgba(fundo));
    setPalette(paleta);
    QPalette paletaRotulo = lblImgLeg->palette();
    paletaRotulo.setColor(QPalette::WindowText, QColor::fromRgba(texto));
    lblImgLeg->setPalette(paletaRotulo);
}

void TfrmImgConf::aplicarEsquemaClaro() {
    definirCores(kBranco, kPreto);
}

void TfrmImgConf::showEvent(QShowEvent* evento) {
    // Runs on every show, including those the window system sends, before the base handler.
    centrarNaPrincipal(*this);
    QWidget::showEvent(evento);
    // Window-system shows, such as restoring from minimised, skip FormShow, so the user's cursor
    // position is kept then.
    if (!evento->spontaneous()) FormShow();
}

bool TfrmImgConf::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edtImgLeg && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            comoManipulador([this, tecla] { edtImgLegKeyDown(tecla); });
            // Consumed, so the line edit never sees this Enter.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TfrmImgConf::FormShow() {
    edtImgLeg->setFocus();
    edtImgLeg->deselect();
    // The cursor goes to the end of the text: for "Foto 1" that is position 6.
    edtImgLeg->setCursorPosition(int(edtImgLeg->text().size()));
}

void TfrmImgConf::edtImgLegKeyDown(int tecla) {
    // The main keyboard's Enter and the keypad's are the same key to the user.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) salvarLegenda();
}

void TfrmImgConf::btSalvarClick() {
    salvarLegenda();
}

void TfrmImgConf::salvarLegenda() {
    const QString legenda = edtImgLeg->text();
    // Without the main window, the dialog only closes.
    if (frmPrincipal) {
        Documento& doc = frmPrincipal->documento();
        // The cover's line is found first, so a script without it changes nothing at all.
        const int linha =
            transpLegenda == 0 ? linhaCampoCapa(doc.roteiro(), CampoCapa::Legenda) : -1;
        PreviaTransp& previa = *frmPrincipal->vsTransp;
        Cena cena = previa.cena();
        cena.legenda.texto = legenda;
        // An empty caption also hides the caption element in the preview.
        cena.legenda.visivel = !legenda.isEmpty();
        previa.definirCena(cena);
        // An emptied caption is stored as an empty field, so it stays gone on the next load.
        if (linha >= 0) doc.definirLinha(Lista::Roteiro, linha, linhaLegenda(legenda));
    }
    // If any step above throws, this is not reached, and the dialog stays open with the typed
    // text.
    close();
}
