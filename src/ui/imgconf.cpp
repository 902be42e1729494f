#include "ui/imgconf.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/botaoplano.h"
#include "ui/janelas.h"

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

TfrmImgConf::TfrmImgConf(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmImgConf"));
    usarFonteDasJanelas(*this);
    setWindowTitle(kTitulo);
    setFixedSize(kLargura, kAltura);
    setAttribute(Qt::WA_QuitOnClose, false);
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
    btSalvar->definirForma(BotaoPlano::Forma::Arredondado, BotaoPlano::InfEsq | BotaoPlano::InfDir,
                           kRaioBotao);
    btSalvar->definirCores(kAzulMedio, kTurquesa);
    btSalvar->definirCorTexto(kBranco);
    btSalvar->criarRotulo(QStringLiteral("lblBtSalvar"), kSalvar, kTamRotulo)
        ->setForegroundRole(QPalette::WindowText);

    definirCores(kLaranja, kBranco);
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
    centrarNaPrincipal(*this);
    QWidget::showEvent(evento);
}
