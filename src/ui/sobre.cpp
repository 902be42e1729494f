/*
 * Shows the program's facts in a fixed-size window and runs an update check in timed stages.
 * Clicking Atualizar hides the buttons and starts pausaInicial, which starts Controle. Controle's
 * second tick runs verificarAtualizacao, which downloads and reads the manifest. If the program is
 * not up to date, pausaAquisicao later runs baixarInstalador, which downloads the installer and
 * its detached signature, verifies them, and starts the installer before quitting. The download
 * and verification failures call voltarAoRepouso, which stops every timer and restores the
 * buttons, then raise Erro.
 */
#include "ui/sobre.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTimer>

#include "app/manifesto.h"
#include "app/pastas.h"
#include "document/arquivotexto.h"
#include "document/erro.h"
#include "platform/assinatura.h"
#include "platform/baixador.h"
#include "platform/interacao.h"
#include "ui/botaoplano.h"
#include "ui/carregar.h"
#include "ui/enderecos.h"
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
const QString kEstadoErro = QStringLiteral("Erro");
const QString kJaAtualizado = QStringLiteral("Já está atualizado!");
const QString kMensagemAtualizado = QStringLiteral("Seu Folhavista já encontra-se atualizado!");
const QString kAvisoEncerramento =
    QStringLiteral("Atenção: A aplicação será encerrada e o instalador será iniciado.");
const QString kErroConexao =
    QStringLiteral("Você está conectado à internet?\nHouve um erro de conexão com o servidor");
const QString kErroInstalador = QStringLiteral(
    "Você está certo de que está conectado à internet?\nAlgum erro ocorreu enquanto baixavamos "
    "as atualizações..");
const QString kInstaladorNaoIniciado =
    QStringLiteral("Não foi possível iniciar o instalador \"%1\".");
// File names inside the update folder: the manifest is deleted once read, and the installer is
// kept only if it verifies.
const QString kArquivoManifesto = QStringLiteral("TLATL.txt");
const QString kArquivoInstalador = QStringLiteral("IFVS.exe");
const QString kSufixoAssinatura = QStringLiteral(".sig");

// kLinhaExtensoes is how far the window grows and the buttons move down when the extension row is
// shown.
constexpr int kLargura = 498;
constexpr int kAltura = 197;
constexpr int kLinhaExtensoes = 33;
constexpr int kTamRotulo = 18;
constexpr int kNumeroVersao = 7;
constexpr int kIntervaloControle = 3000;
constexpr int kPausaInicial = 1000;
constexpr int kPausaAquisicao = 5000;
// Size caps handed to the downloader: 1 MiB for the manifest and 4096 bytes for the signature.
constexpr qint64 kLimiteManifesto = 1 << 20;
constexpr qint64 kLimiteAssinatura = 4096;
constexpr qreal kRaioBotao = 10;
constexpr QRgb kLaranja = 0xFFFFA500;
constexpr QRgb kBranco = 0xFFFFFFFF;
constexpr QRgb kPreto = 0xFF000000;
constexpr QRgb kAzulMedio = 0xFF0000CD;
constexpr QRgb kTurquesa = 0xFF40E0D0;

// When no loading window exists, the update folder is an empty string.
QString dirAtualizacao() {
    return frmCarregar ? frmCarregar->dirAtualizacao : QString();
}

// The installer's detached signature sits beside it: the same address with ".sig" added to its
// path (the query, which may select the build, is kept).
QUrl enderecoAssinatura(const QUrl& instalador) {
    QUrl url = instalador;
    url.setPath(instalador.path() + kSufixoAssinatura);
    return url;
}

// Downloaded files are not executable; only the user may run this one.
void iniciarEEncerrar(const QString& instalador) {
    // Setting exactly these three owner bits also clears every group and other permission.
    QFile::setPermissions(instalador,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The installer starts detached, with its own folder as working directory, so it can outlive
    // the quit. The application quits only after the start succeeded.
    if (!QProcess::startDetached(instalador, {}, QFileInfo(instalador).absolutePath()))
        throw Erro(kInstaladorNaoIniciado.arg(instalador));
    QCoreApplication::quit();
}

// The maker's mark: an orange sheet with a folded corner on a white disc.
QPixmap desenharLogo(const QSize& tamanho) {
    // For the 105x97 logo label, the 4-pixel margin leaves 97x89, so the disc is 89 across and
    // centred. The sheet is inset 28% of that across and 20% down, giving about 39x53. The fold is
    // 35% of the sheet's width, and three lines sit at 45%, 60% and 75% of its height.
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

// Closing this window does not count towards quitting the application, and its size never changes
// except through mostrarExtensoes.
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
    // The extension row waits for mostrarExtensoes and the status line for btAtualizarClick.
    lblExt->hide();
    lblExtNome->hide();
    lblEstado->hide();

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(360, 16, 105, 97);
    imgLogo->setPixmap(desenharLogo(imgLogo->size()));
    // Lowered in the stacking order so that any label overlapping it is drawn on top.
    imgLogo->lower();

    Indicador = new IndicadorOcupado(this);
    Indicador->setObjectName(QStringLiteral("Indicador"));
    Indicador->setGeometry(288, 48, 33, 33);
    Indicador->hide();

    // A non-zero corner flag gives a rounded shape on that corner only. The middle button gets 0
    // and stays a plain rectangle.
    btAtualizar = criarBotao("btAtualizar", "lblAtualizar", kAtualizar, {56, 144, 121, 41},
                             BotaoPlano::InfEsq);
    btSite = criarBotao("btSite", "Label2", kWebsite, {184, 144, 121, 41}, 0);
    btFacebook =
        criarBotao("btFacebook", "Label3", kFacebook, {312, 144, 121, 41}, BotaoPlano::InfDir);
    connect(btAtualizar, &BotaoPlano::clicked, this, &TfrmSobre::btAtualizarClick);
    connect(btSite, &BotaoPlano::clicked, this, &TfrmSobre::btSiteClick);
    connect(btFacebook, &BotaoPlano::clicked, this, &TfrmSobre::btFacebookClick);

    Controle = new QTimer(this);
    Controle->setObjectName(QStringLiteral("Controle"));
    Controle->setInterval(kIntervaloControle);
    connect(Controle, &QTimer::timeout, this, &TfrmSobre::ControleTimer);
    pausaInicial = new QTimer(this);
    pausaInicial->setSingleShot(true);
    pausaInicial->setInterval(kPausaInicial);
    // pausaInicial fires once and starts the repeating Controle: after 1 s, then 3 s per tick, the
    // check begins about 7 s after the click.
    connect(pausaInicial, &QTimer::timeout, Controle, qOverload<>(&QTimer::start));
    pausaAquisicao = new QTimer(this);
    pausaAquisicao->setSingleShot(true);
    pausaAquisicao->setInterval(kPausaAquisicao);
    // pausaAquisicao gives the acquisition text 5 s on screen before the installer download.
    connect(pausaAquisicao, &QTimer::timeout, this, &TfrmSobre::baixarInstalador);
    gerWebArq = new Baixador(this);
    // baixarInstalador calls the starter through this member rather than directly.
    iniciarInstalador = iniciarEEncerrar;

    // Compared by versaoEmDia against the manifest's first line.
    numeroVersao = kNumeroVersao;
    textoAquisicao = kAdquirindo;
    // Orange with white text by default; aplicarEsquemaClaro switches to white with black text.
    definirCores(kLaranja, kBranco);
}

QLabel* TfrmSobre::criarRotulo(const char* nome, const QString& texto, const QRect& area) {
    auto* rotulo = new QLabel(texto, this);
    rotulo->setObjectName(QLatin1String(nome));
    rotulo->setGeometry(area);
    QFont fonte = rotulo->font();
    fonte.setPixelSize(kTamRotulo);
    rotulo->setFont(fonte);
    // Only labels made here are recoloured by definirCores; button captions keep their own
    // colours.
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
    // The window background and label texts change; buttons keep their blue and turquoise.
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
    // From 197 the window grows to 230 and the buttons move from y 144 to 177, making room for the
    // extension row.
    setFixedSize(width(), height() + kLinhaExtensoes);
    for (BotaoPlano* bt : {btAtualizar, btFacebook, btSite})
        bt->move(bt->x(), bt->y() + kLinhaExtensoes);
    lblExt->show();
    lblExtNome->show();
    // The version is appended to the extension name with no separator added.
    lblExtNome->setText(kSeladora + versao);
}

QUrl TfrmSobre::enderecoSite() {
    return ::enderecoSite();
}

QUrl TfrmSobre::enderecoRedeSocial() {
    return ::enderecoRedeSocial();
}

void TfrmSobre::btSiteClick() {
    QDesktopServices::openUrl(enderecoSite());
}

void TfrmSobre::btFacebookClick() {
    QDesktopServices::openUrl(enderecoRedeSocial());
}

void TfrmSobre::showEvent(QShowEvent* evento) {
    // Centres on the main window before the base show runs.
    centrarNaPrincipal(*this);
    QWidget::showEvent(evento);
}

void TfrmSobre::btAtualizarClick() {
    // Painting is suspended while buttons and status swap, so the change appears at once.
    // processEvents then shows it before the timers start.
    setUpdatesEnabled(false);
    for (BotaoPlano* bt : {btAtualizar, btSite, btFacebook}) bt->hide();
    lblEstado->setText(kVerificando);
    lblEstado->show();
    Indicador->show();
    setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    pausaInicial->start();
}

void TfrmSobre::ControleTimer() {
    // Starting from 0, as voltarAoRepouso leaves it, the first tick only raises the count to 1 and
    // the second stops the timer and runs the check.
    if (ciclosControle >= 1) {
        ciclosControle = 0;
        Controle->stop();
        verificarAtualizacao();
    } else {
        ++ciclosControle;
    }
}

void TfrmSobre::verificarAtualizacao() {
    const QString manifesto = juntarCaminho(dirAtualizacao(), kArquivoManifesto);
    try {
        QCoreApplication::processEvents();
        gerWebArq->baixar(enderecoManifesto(), manifesto, kLimiteManifesto);
        // Only the first line of mmDados is read, both for the version test and for the manifest
        // fields.
        mmDados = carregarLinhas(manifesto).linhas;
        // A manifest that cannot be deleted is treated as a connection failure.
        if (!QFile::remove(manifesto)) throw Erro(kErroConexao);
    } catch (...) {
        // Whatever failed, the partial manifest is removed, the window returns to rest, and the
        // error is reported as a connection problem.
        QFile::remove(manifesto);
        lblEstado->setText(kEstadoErro);
        voltarAoRepouso();
        textoAquisicao = kAdquirindo;
        throw Erro(kErroConexao);
    }
    bool emDia = false;
    try {
        // An empty manifest yields an empty first line here, since value(0) of an empty list
        // returns an empty string.
        emDia = versaoEmDia(mmDados.value(0), numeroVersao);
    } catch (const Erro&) {
        // A malformed manifest ends the check like a failed download, with its own message.
        lblEstado->setText(kEstadoErro);
        voltarAoRepouso();
        textoAquisicao = kAdquirindo;
        throw;
    }
    // Up to date: nothing is downloaded, the user is told so, and the buttons come back.
    if (emDia) {
        lblEstado->setText(kJaAtualizado);
        textoAquisicao = kAdquirindo;
        interacao().mensagem(kMensagemAtualizado);
        voltarAoRepouso();
        return;
    }
    // Otherwise the same line supplies the text shown while acquiring and the installer's address,
    // both kept for baixarInstalador.
    const Manifesto lido = lerManifesto(mmDados.value(0));
    textoAquisicao = lido.textoAquisicao;
    urlInstalador = lido.urlInstalador;
    lblEstado->setText(textoAquisicao);
    pausaAquisicao->start();
}

void TfrmSobre::baixarInstalador() {
    const QString instalador = juntarCaminho(dirAtualizacao(), kArquivoInstalador);
    try {
        QCoreApplication::processEvents();
        const QUrl url(urlInstalador);
        // The installer download is uncapped. The signature body, at most 4096 bytes, is converted
        // from text and checked against the update public key; any throw among these lands in the
        // catch below.
        gerWebArq->baixar(url, instalador);
        const QByteArray assinatura =
            assinaturaDeTexto(gerWebArq->baixarDados(enderecoAssinatura(url), kLimiteAssinatura));
        verificarArquivoAssinado(instalador, assinatura, chavePublicaAtualizacao());
    } catch (...) {
        // An installer that did not verify is not kept for anyone to start.
        QFile::remove(instalador);
        voltarAoRepouso();
        lblEstado->setText(kEstadoErro);
        throw Erro(kErroInstalador);
    }
    // The warning comes first because a successful start quits the application right away.
    interacao().mensagem(kAvisoEncerramento);
    try {
        iniciarInstalador(instalador);
    } catch (...) {
        // A start failure restores the window and keeps its own message, not the download one.
        voltarAoRepouso();
        throw;
    }
}

void TfrmSobre::voltarAoRepouso() {
    // Stopping all three timers keeps a pending stage from firing after a failure or finish.
    // Resetting the count makes the next click wait two ticks again.
    pausaInicial->stop();
    Controle->stop();
    pausaAquisicao->stop();
    ciclosControle = 0;
    setUpdatesEnabled(false);
    for (BotaoPlano* bt : {btAtualizar, btSite, btFacebook}) bt->show();
    lblEstado->hide();
    Indicador->hide();
    setUpdatesEnabled(true);
    update();
}
