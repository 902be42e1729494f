#include "ui/sobre.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QTimer>

#include "ui/botaoplano.h"
#include "ui/carregar.h"
#include "ui/janelas.h"

namespace {
const QString kTitulo = QStringLiteral("Folhavista - Sobre");
const QString kPrograma = QStringLiteral("Programa:");
const QString kNomePrograma = QStringLiteral("Folhavista");
const QString kVersao = QStringLiteral("Versão:");
const QString kVersaoPrograma = QStringLiteral("0.9.5.5 - Beta");
const QString kDesenvolvedor = QStringLiteral("Desenvolvedor:");
const QString kDesenvolvedorPrograma = QStringLiteral("Tramontela");
const QString kLicenca = QStringLiteral("Licença:");
const QString kNomePadrao = QStringLiteral("Equipe de desenvolvimento Tramontela");
const QString kExtensoes = QStringLiteral("Extensões:");
const QString kSemExtensoes = QStringLiteral("Sem extensões");
const QString kSeladora = QStringLiteral("Seladora V");
const QString kAtualizar = QStringLiteral("Atualizar");
const QString kWebsite = QStringLiteral("Website");
const QString kFacebook = QStringLiteral("Facebook");
const QString kVerificando = QStringLiteral("Verificando atualizações...");
const QString kAdquirindo = QStringLiteral("Adquirindo ");

const QString kChaveSite = QStringLiteral("enderecoSite");
const QString kChaveRedeSocial = QStringLiteral("enderecoRedeSocial");
const QString kSitePadrao = QStringLiteral("https://www.tramontela.com.br");
const QString kRedeSocialPadrao = QStringLiteral("https://www.facebook.com/tramontela");

constexpr int kLargura = 498;
constexpr int kAltura = 197;
constexpr int kLinhaExtensoes = 33;
constexpr int kTamRotulo = 18;
constexpr int kNumeroVersao = 7;
constexpr int kIntervaloControle = 3000;
constexpr qreal kRaioBotao = 10;
constexpr QRgb kLaranja = 0xFFFFA500;
constexpr QRgb kBranco = 0xFFFFFFFF;
constexpr QRgb kPreto = 0xFF000000;
constexpr QRgb kAzulMedio = 0xFF0000CD;
constexpr QRgb kTurquesa = 0xFF40E0D0;

// Only web addresses are opened, whatever the settings file holds.
QUrl enderecoConfigurado(const QString& chave, const QString& padrao) {
    const QSettings ajustes(QStringLiteral("Tramontela"), QStringLiteral("Folhavista"));
    const QUrl url(ajustes.value(chave, padrao).toString());
    const bool web =
        url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    return url.isValid() && web ? url : QUrl(padrao);
}

// The maker's mark: an orange sheet with a folded corner on a white disc.
QPixmap desenharLogo(const QSize& tamanho) {
    QPixmap imagem(tamanho);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(QPointF(0, 0), tamanho).adjusted(4, 4, -4, -4);
    const qreal lado = qMin(area.width(), area.height());
    const QRectF disco(area.center() - QPointF(lado / 2, lado / 2), QSizeF(lado, lado));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kBranco));
    p.drawEllipse(disco);
    const QRectF folha = disco.adjusted(lado * 0.28, lado * 0.2, -lado * 0.28, -lado * 0.2);
    const qreal dobra = folha.width() * 0.35;
    QPolygonF contorno;
    contorno << folha.topLeft() << QPointF(folha.right() - dobra, folha.top())
             << QPointF(folha.right(), folha.top() + dobra) << folha.bottomRight()
             << folha.bottomLeft();
    p.setBrush(QColor::fromRgba(0xFFFF8C00));
    p.drawPolygon(contorno);
    p.setBrush(QColor::fromRgba(0xFFFFD180));
    p.drawPolygon(QPolygonF() << QPointF(folha.right() - dobra, folha.top())
                              << QPointF(folha.right() - dobra, folha.top() + dobra)
                              << QPointF(folha.right(), folha.top() + dobra));
    p.setPen(QPen(QColor::fromRgba(kBranco), lado * 0.04, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = folha.top() + folha.height() * (0.45 + 0.15 * i);
        p.drawLine(QPointF(folha.left() + folha.width() * 0.2, y),
                   QPointF(folha.right() - folha.width() * 0.2, y));
    }
    return imagem;
}
}  // namespace

TfrmSobre::TfrmSobre(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmSobre"));
    usarFonteDasJanelas(*this);
    setWindowTitle(kTitulo);
    setFixedSize(kLargura, kAltura);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);

    lblProg = criarRotulo("lblProg", kPrograma, {16, 16, 137, 25});
    lblNomeProg = criarRotulo("lblNomeProg", kNomePrograma, {160, 16, 161, 25});
    lblVersao = criarRotulo("lblVersao", kVersao, {16, 48, 137, 25});
    lblVersaoProg = criarRotulo("lblVersaoProg", kVersaoPrograma, {160, 48, 129, 25});
    lblDesenvolvedor = criarRotulo("lblDesenvolvedor", kDesenvolvedor, {16, 80, 137, 25});
    lblDesenvolvedorProg =
        criarRotulo("lblDesenvolvedorProg", kDesenvolvedorPrograma, {160, 80, 129, 25});
    lblLicenc = criarRotulo("lblLicenc", kLicenca, {16, 112, 137, 25});
    lblLicencProg = criarRotulo("lblLicencProg", kNomePadrao, {160, 112, 330, 25});
    lblExt = criarRotulo("lblExt", kExtensoes, {16, 144, 129, 25});
    lblExtNome = criarRotulo("lblExtNome", kSemExtensoes, {160, 144, 313, 25});
    lblEstado = criarRotulo("lblEstado", kVerificando, {16, 176, 465, 25});
    lblEstado->setAlignment(Qt::AlignCenter);
    lblExt->hide();
    lblExtNome->hide();
    lblEstado->hide();

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(360, 16, 105, 97);
    imgLogo->setPixmap(desenharLogo(imgLogo->size()));
    imgLogo->lower();

    Indicador = new IndicadorOcupado(this);
    Indicador->setObjectName(QStringLiteral("Indicador"));
    Indicador->setGeometry(288, 48, 33, 33);
    Indicador->hide();

    btAtualizar = criarBotao("btAtualizar", "lblAtualizar", kAtualizar, {56, 144, 121, 41},
                             BotaoPlano::InfEsq);
    btSite = criarBotao("btSite", "Label2", kWebsite, {184, 144, 121, 41}, 0);
    btFacebook =
        criarBotao("btFacebook", "Label3", kFacebook, {312, 144, 121, 41}, BotaoPlano::InfDir);
    // "Atualizar" gets its action with the update check.
    connect(btSite, &BotaoPlano::clicked, this, &TfrmSobre::btSiteClick);
    connect(btFacebook, &BotaoPlano::clicked, this, &TfrmSobre::btFacebookClick);

    Controle = new QTimer(this);
    Controle->setObjectName(QStringLiteral("Controle"));
    Controle->setInterval(kIntervaloControle);

    numeroVersao = kNumeroVersao;
    textoAquisicao = kAdquirindo;
    definirCores(kLaranja, kBranco);
}

QLabel* TfrmSobre::criarRotulo(const char* nome, const QString& texto, const QRect& area) {
    auto* rotulo = new QLabel(texto, this);
    rotulo->setObjectName(QLatin1String(nome));
    rotulo->setGeometry(area);
    QFont fonte = rotulo->font();
    fonte.setPixelSize(kTamRotulo);
    rotulo->setFont(fonte);
    m_rotulos << rotulo;
    return rotulo;
}

BotaoPlano* TfrmSobre::criarBotao(const char* nome, const char* nomeRotulo, const QString& texto,
                                  const QRect& area, int cantos) {
    auto* bt = new BotaoPlano(this);
    bt->setObjectName(QLatin1String(nome));
    bt->setGeometry(area);
    bt->definirForma(cantos ? BotaoPlano::Forma::Arredondado : BotaoPlano::Forma::Retangulo, cantos,
                     kRaioBotao);
    bt->definirCores(kAzulMedio, kTurquesa);
    bt->definirCorTexto(kBranco);
    // The caption's colour is its text colour, not the button text of the shape it sits on.
    bt->criarRotulo(QLatin1String(nomeRotulo), texto, kTamRotulo)
        ->setForegroundRole(QPalette::WindowText);
    return bt;
}

void TfrmSobre::definirCores(QRgb fundo, QRgb texto) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor::fromRgba(fundo));
    setPalette(paleta);
    for (QLabel* rotulo : std::as_const(m_rotulos)) {
        QPalette p = rotulo->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(texto));
        rotulo->setPalette(p);
    }
}

void TfrmSobre::aplicarEsquemaClaro() {
    definirCores(kBranco, kPreto);
}

void TfrmSobre::mostrarExtensoes(const QString& versao) {
    setFixedSize(width(), height() + kLinhaExtensoes);
    for (BotaoPlano* bt : {btAtualizar, btFacebook, btSite})
        bt->move(bt->x(), bt->y() + kLinhaExtensoes);
    lblExt->show();
    lblExtNome->show();
    lblExtNome->setText(kSeladora + versao);
}

QUrl TfrmSobre::enderecoSite() {
    return enderecoConfigurado(kChaveSite, kSitePadrao);
}

QUrl TfrmSobre::enderecoRedeSocial() {
    return enderecoConfigurado(kChaveRedeSocial, kRedeSocialPadrao);
}

void TfrmSobre::btSiteClick() {
    QDesktopServices::openUrl(enderecoSite());
}

void TfrmSobre::btFacebookClick() {
    QDesktopServices::openUrl(enderecoRedeSocial());
}

void TfrmSobre::showEvent(QShowEvent* evento) {
    centrarNaPrincipal(*this);
    QWidget::showEvent(evento);
}
