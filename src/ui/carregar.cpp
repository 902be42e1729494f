/*
 * Runs program start-up as a series of stages behind a frameless loading window. etapaCarga holds
 * the next stage, and executarEtapa dispatches on it. Each stage shows its status text, does its
 * work, picks the following stage and often restarts tmConfigurar with a new interval. The busy
 * indicator animates only while it is visible. The last stage shows the main window, stops the
 * timer, hides this window and may ask for the backup folder kept in the global dirCopiaSeg.
 */
#include "ui/carregar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "app/inicio.h"
#include "app/pastas.h"
#include "platform/interacao.h"
#include "platform/raiz.h"
#include "platform/seladora.h"
#include "ui/aberturainicial.h"
#include "ui/alvojanelas.h"
#include "ui/aparencia.h"
#include "ui/configuracoes.h"
#include "ui/janelas.h"
#include "ui/previatransp.h"
#include "ui/principal.h"
#include "ui/retangulo.h"
#include "ui/sobre.h"

// Filled by escolherDirCopiaSeg below with a non-empty path.
QString dirCopiaSeg;

namespace {
const QString kTitulo = QStringLiteral("Carregando");
const QString kCarregando = QStringLiteral("Carregando...");
const QString kLendoArquivos = QStringLiteral("Lendo arquivos...");
const QString kGerandoArquivo = QStringLiteral("Gerando arquivo inicial...");
const QString kAplicandoConfig = QStringLiteral("Aplicando configurações do usuário...");
const QString kCarregandoArquivo = QStringLiteral("Carregando arquivo...");
const QString kLendoExtensoes = QStringLiteral("Lendo extensões...");
const QString kAjustandoInterface = QStringLiteral("Ajustando a interface...");
const QString kTituloDirCopia = QStringLiteral("Selecionar diretório de salvamento automático");
const QString kNomeDirCopia = QStringLiteral("Meu diretório");

constexpr int kLargura = 461;
constexpr int kAltura = 245;
// Waits in milliseconds. The command-style interval is the longer pause used when the interface is
// restyled.
constexpr int kIntervaloInicial = 1500;
constexpr int kIntervaloPadrao = 1500;
constexpr int kIntervaloComandosPadrao = 3500;
constexpr int kLinhaPreviaMelhor = 2;  // "(4:3) - Melhor visualização"
// Pixels taken off the borderless main window's height.
constexpr int kReducaoSemBorda = 40;
constexpr int kEstiloComandosPadrao = 0;
constexpr QRgb kFundo = 0xFFF5F5F5;
constexpr QRgb kBordaCarr = 0xFFFDAC00;
constexpr QRgb kLaranja = 0xFFFFA500;

// Busy indicator: dots on a ring, the brightest one moving round.
constexpr int kPontos = 12;
// With 12 dots and 80 ms per step, the bright dot goes round once every 960 ms.
constexpr int kPassoMs = 80;

QPixmap marcaFechar(int lado) {
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(kLaranja), 3, Qt::SolidLine, Qt::RoundCap));
    // A quarter of the side is left free at each end, so a 25-pixel mark draws its lines from 6.25
    // to 18.75.
    const qreal m = lado * 0.25;
    p.drawLine(QPointF(m, m), QPointF(lado - m, lado - m));
    p.drawLine(QPointF(lado - m, m), QPointF(m, lado - m));
    return imagem;
}
}  // namespace

IndicadorOcupado::IndicadorOcupado(QWidget* parent) : QWidget(parent), m_passo(new QTimer(this)) {
    m_passo->setInterval(kPassoMs);
    // The phase counts from 0 to 11 and wraps; it names the brightest dot.
    connect(m_passo, &QTimer::timeout, this, [this] {
        m_fase = (m_fase + 1) % kPontos;
        update();
    });
}

void IndicadorOcupado::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal lado = qMin(width(), height());
    const qreal raioPonto = lado * 0.06;
    // The ring stays inside the square. For 121 by 113 the side is 113, each dot has a radius of
    // about 6.8 and the ring a radius of about 48.7.
    const qreal raioAnel = lado / 2 - raioPonto - 1;
    const QPointF centro = QRectF(rect()).center();
    for (int i = 0; i < kPontos; ++i) {
        // Dot 0 is at the top, and the others follow clockwise.
        const qreal angulo = 2 * M_PI * i / kPontos - M_PI / 2;
        const int atraso = (m_fase - i + kPontos) % kPontos;
        QColor cor = QColor::fromRgba(kLaranja);
        // The lead dot is fully opaque, and each step behind loses 0.0625 of alpha. The dot just
        // ahead of it, 11 steps behind, sits at 0.3125.
        cor.setAlphaF(1.0 - 0.75 * atraso / kPontos);
        p.setBrush(cor);
        p.drawEllipse(centro + QPointF(std::cos(angulo), std::sin(angulo)) * raioAnel, raioPonto,
                      raioPonto);
    }
}

void IndicadorOcupado::showEvent(QShowEvent*) {
    // The timer runs only while the indicator is shown, so a hidden indicator does no work.
    m_passo->start();
}

void IndicadorOcupado::hideEvent(QHideEvent*) {
    m_passo->stop();
}

// A frameless top-level window with a busy cursor. WA_QuitOnClose is off, and closeEvent below
// quits the application itself.
TfrmCarregar::TfrmCarregar(Documento& doc, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_doc(doc) {
    setObjectName(QStringLiteral("frmCarregar"));
    usarFonteDasJanelas(*this);
    setWindowTitle(kTitulo);
    setFixedSize(kLargura, kAltura);
    setCursor(Qt::BusyCursor);
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor::fromRgba(kFundo));
    setPalette(paleta);
    setAutoFillBackground(true);
    setStyleSheet(folhaEstilos());

    corFundoCarr = new Retangulo(this);
    corFundoCarr->setObjectName(QStringLiteral("corFundoCarr"));
    corFundoCarr->setGeometry(rect());
    // A transparent fill with a three-pixel border frames the window. It ignores the mouse, so the
    // controls under it get the clicks.
    corFundoCarr->definirPreenchimento(0x00000000);
    corFundoCarr->definirBorda(kBordaCarr);
    corFundoCarr->definirEspessura(3);
    corFundoCarr->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblEstado = new QLabel(kCarregando, this);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    lblEstado->setGeometry(8, 208, 457, 33);
    QFont fonte = lblEstado->font();
    fonte.setPixelSize(18);
    fonte.setBold(true);
    lblEstado->setFont(fonte);
    QPalette paletaEstado = lblEstado->palette();
    paletaEstado.setColor(QPalette::WindowText, QColor::fromRgba(kLaranja));
    lblEstado->setPalette(paletaEstado);

    AniIndicator1 = new IndicadorOcupado(this);
    AniIndicator1->setObjectName(QStringLiteral("AniIndicator1"));
    // Centred: (461 - 121) / 2 = 170 across and (245 - 113) / 2 = 66 down.
    AniIndicator1->setGeometry((kLargura - 121) / 2, (kAltura - 113) / 2, 121, 113);

    btFechar = new QToolButton(this);
    btFechar->setObjectName(QStringLiteral("btFechar"));
    btFechar->setGeometry(427, 4, 25, 25);
    btFechar->setAutoRaise(true);
    btFechar->setIcon(marcaFechar(25));
    btFechar->setIconSize(QSize(21, 21));
    btFechar->setCursor(Qt::ArrowCursor);
    connect(btFechar, &QToolButton::clicked, this, &TfrmCarregar::btFecharClick);

    ImgCapa = new QLabel(this);
    ImgCapa->setObjectName(QStringLiteral("ImgCapa"));
    // Holds the cover image at 1280 by 720 and starts hidden.
    ImgCapa->setGeometry(0, 0, 1280, 720);
    ImgCapa->setPixmap(QPixmap::fromImage(imagemCapa()));
    ImgCapa->hide();

    tmConfigurar = new QTimer(this);
    tmConfigurar->setObjectName(QStringLiteral("tmConfigurar"));
    // The first timeout comes this long after showEvent starts the timer.
    tmConfigurar->setInterval(kIntervaloInicial);
    connect(tmConfigurar, &QTimer::timeout, this, &TfrmCarregar::tmConfigurarTimer);
}

void TfrmCarregar::showEvent(QShowEvent* evento) {
    QRect moldura = frameGeometry();
    // The window is centred on the screen's available area before the timer starts.
    moldura.moveCenter(screen()->availableGeometry().center());
    move(moldura.topLeft());
    tmConfigurar->start();
    QWidget::showEvent(evento);
}

void TfrmCarregar::closeEvent(QCloseEvent* evento) {
    evento->accept();
    // Closing this window, by the button or otherwise, ends the whole application.
    QCoreApplication::quit();
}

void TfrmCarregar::btFecharClick() {
    close();
}

void TfrmCarregar::definirIntervalo(int ms) {
    // Stopping first restarts the countdown, so the new wait counts from now.
    tmConfigurar->stop();
    tmConfigurar->setInterval(ms);
    tmConfigurar->start();
}

void TfrmCarregar::definirEstado(const QString& texto) {
    lblEstado->setText(texto);
}

void TfrmCarregar::executarEtapa() {
    // The stage is read before it runs, so the catch can tell whether it has already moved on.
    const int etapa = etapaCarga;
    try {
        switch (etapa) {
            case EtapaPastas:
                prepararPastasUsuario();
                break;
            case EtapaModelos:
                gravarModelosIniciais();
                break;
            case EtapaConfiguracao:
                aplicarConfiguracaoUsuario();
                break;
            case EtapaArquivo:
                abrirArquivoArgumento();
                break;
            case EtapaExtensoes:
                lerExtensoes();
                break;
            case EtapaInterface:
                ajustarInterface();
                break;
            default:
                exibirPrincipal();
                break;
        }
    } catch (...) {
        // A stage that failed before choosing its successor is skipped, so it is not retried, and
        // one that already advanced is left alone. Example: abrirArquivoArgumento sets
        // EtapaExtensoes before rethrowing, so nothing changes here. The exception then goes on to
        // the caller.
        if (etapaCarga == etapa && etapa < EtapaConcluida) etapaCarga = etapa + 1;
        throw;
    }
}

void TfrmCarregar::prepararPastasUsuario() {
    definirEstado(kLendoArquivos);
    const QString raiz = raizDadosUsuario();
    const PastasUsuario pastas = pastasDe(raiz);
    dirAplicativo = pastas.dirAplicativo;
    dirAtualizacao = pastas.dirAtualizacao;
    // The two directories are recorded before the folders are prepared, and dirConfig only after.
    prepararPastas(raiz);
    dirConfig = pastas.dirConfig;
    etapaCarga = EtapaModelos;
}

void TfrmCarregar::gravarModelosIniciais() {
    definirEstado(kGerandoArquivo);
    // The templates hold the design-time lines; the main window's first show has already set
    // the slide colour in the document's stylesheet.
    const Documento modelos;
    // The templates go to the application folder found in the first stage, so that stage must have
    // run.
    gravarModelos(dirAplicativo, modelos);
    etapaCarga = EtapaConfiguracao;
}

void TfrmCarregar::aplicarConfiguracaoUsuario() {
    definirEstado(kAplicandoConfig);
    AlvoJanelas alvo(*frmPrincipal, *frmCodigo, *frmConfig, *frmSobre);
    // The delay returned by the configuration stage becomes the next interval.
    const int atraso = etapaConfiguracao(dirConfig, m_doc, estado, alvo, frmConfig->mmConfig,
                                         frmConfig->codificacaoConfig);
    definirIntervalo(atraso);
    // With no command-line argument, the file stage is skipped.
    etapaCarga = m_argumentos.isEmpty() ? EtapaExtensoes : EtapaArquivo;
}

void TfrmCarregar::abrirArquivoArgumento() {
    definirEstado(kCarregandoArquivo);
    // Start-up goes on whether the file opened or not; the error is reported afterwards.
    auto seguir = [this] {
        definirIntervalo(kIntervaloPadrao);
        etapaCarga = EtapaExtensoes;
    };
    try {
        // Only the first argument is opened; this stage runs only when there is one.
        abrirNaInicializacao(*frmPrincipal, m_argumentos.value(0));
    } catch (...) {
        seguir();
        throw;
    }
    seguir();
}

void TfrmCarregar::lerExtensoes() {
    definirEstado(kLendoExtensoes);
    frmSobre->mostrarExtensoes(versaoSeladora());
    definirIntervalo(kIntervaloPadrao);
    etapaCarga = EtapaInterface;
}

void TfrmCarregar::ajustarInterface() {
    definirEstado(kAjustandoInterface);
    // Command-style start-ups wait longer and get the light scheme.
    if (estado.estiloComandosPadrao) {
        definirIntervalo(kIntervaloComandosPadrao);
        ajustarAparencia(1);
    } else {
        definirIntervalo(kIntervaloPadrao);
    }
    // With no configuration found, the defaults take over: the first style in the combo, the
    // system border, a maximised window with its title controls hidden, and the light scheme. The
    // longer wait replaces whatever interval was set just above.
    if (!estado.configEncontrada) {
        definirIntervalo(kIntervaloComandosPadrao);
        frmConfig->csEstilo->setCurrentIndex(kEstiloComandosPadrao);
        frmPrincipal->definirBordaSistema(true);
        frmPrincipal->setWindowState(Qt::WindowMaximized);
        frmPrincipal->ocultarControlesTitulo();
        ajustarAparencia(1);
    }
    frmPrincipal->ajustarPrevia();
    etapaCarga = EtapaExibicao;
}

void TfrmCarregar::exibirPrincipal() {
    definirEstado(kCarregando);
    try {
        // The application style sheet is applied in the same two cases that chose the light scheme
        // in the previous stage.
        if (estado.estiloComandosPadrao || !estado.configEncontrada) ajustarAparencia(2);
        {
            // The load right below lays the slide out for this format; the list's own reload
            // would only repeat it, and a failure would be reported twice.
            const QSignalBlocker bloqueio(frmPrincipal->listaPrevTransp);
            frmPrincipal->listaPrevTransp->setCurrentRow(kLinhaPreviaMelhor);
        }
        frmPrincipal->listaPrevTransp->update();
        frmPrincipal->ajustarPrevia();
        // Loads whatever slide the list has selected.
        frmPrincipal->carregarTransp(frmPrincipal->SelecTransp->currentRow());
        frmPrincipal->vsTransp->update();
    } catch (...) {
        // The user must not be left with the loading window and no editor.
        concluirExibicao();
        throw;
    }
    // Runs on success as well as in the catch above, so the main window comes up in both paths.
    concluirExibicao();
    // A failed display skips this, because the exception leaves before it.
    if (!estado.copiaAppData) escolherDirCopiaSeg();
}

void TfrmCarregar::concluirExibicao() {
    // The stage is marked done first, so the catch in executarEtapa sees it has moved on and
    // leaves it.
    etapaCarga = EtapaConcluida;
    frmPrincipal->showMaximized();
    if (!estado.bordaSistema) {
        // The borderless window leaves room for the task bar below it.
        const QRect area = frmPrincipal->screen()->availableGeometry();
        // Without the system border, the window is unmaximised and sized to the available area
        // less 40 pixels in height: 1920 by 1040 becomes 1920 by 1000.
        frmPrincipal->setWindowState(Qt::WindowNoState);
        frmPrincipal->setGeometry(area.x(), area.y(), area.width(),
                                  area.height() - kReducaoSemBorda);
        // The frame's border takes the fill colour.
        frmPrincipal->corFundo->definirBorda(frmPrincipal->corFundo->preenchimento());
    }
    tmConfigurar->stop();
    hide();
    // The flag is set last, after the main window is shown and this one hidden.
    frmPrincipal->inicioConcluido = true;
}

void TfrmCarregar::escolherDirCopiaSeg() {
    QString escolhido;
    // Cancelling shows the dialog again: the backups need a folder.
    while (escolhido.isEmpty())
        escolhido = interacao().salvarArquivo(kTituloDirCopia, QString(), kNomeDirCopia);
    dirCopiaSeg = escolhido;
    // The backup timer starts only once a folder is known.
    frmPrincipal->tmCopiaSeg->start();
}
