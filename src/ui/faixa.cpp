/*
 * A horizontal strip that scrolls only through its two buttons or through definirDeslocamento. The
 * content widget is at least as wide as the viewport and reaches the marker's right edge.
 * FundoFaixa fills the content and draws a border line along its bottom only. The slide buttons
 * are children of the content, so they scroll with it: after each offset change, reported through
 * deslocamentoAlterado, atualizarBotoes must move them back to the visible edges. An event filter
 * on the content keeps the background matched to its size and the buttons above children added
 * later.
 */
#include "ui/faixa.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include "ui/botaoplano.h"

namespace {
// The height of the strip, its content and both slide buttons.
constexpr int kAltura = 129;
constexpr int kLarguraBotao = 41;
const QString kEsquerda = QStringLiteral("《");
const QString kDireita = QStringLiteral("》");

BotaoPlano* criarBotaoDeslizar(const QString& texto, QWidget* pai) {
    auto* botao = new BotaoPlano(pai);
    botao->setText(texto);
    QFont fonte = botao->font();
    fonte.setPixelSize(48);
    botao->setFont(fonte);
    botao->resize(kLarguraBotao, kAltura);
    return botao;
}
}  // namespace

FundoFaixa::FundoFaixa(QWidget* parent) : Retangulo(parent) {
    definirLadosBorda(false);
}

void FundoFaixa::paintEvent(QPaintEvent* evento) {
    Retangulo::paintEvent(evento);
    // With a fully transparent border or no thickness, nothing is drawn beyond the base rectangle.
    if (qAlpha(borda()) == 0 || espessura() <= 0) return;
    QPainter p(this);
    // Centres the pen on a line half a thickness above the bottom, so the stroke ends at the
    // bottom edge. With height 129 and thickness 4, y is 127 and the stroke spans 125 to 129.
    const qreal y = height() - espessura() / 2;
    p.setPen(QPen(QColor::fromRgba(borda()), espessura()));
    p.drawLine(QPointF(0, y), QPointF(width(), y));
}

Faixa::Faixa(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the width ajustarConteudo gives it, so it can be wider than the viewport
    // and scroll.
    setWidgetResizable(false);
    setFixedHeight(kAltura);

    m_conteudo = new QWidget;
    // The width of 1 is only a start; ajustarConteudo below resizes it.
    m_conteudo->resize(1, kAltura);
    setWidget(m_conteudo);
    m_conteudo->installEventFilter(this);

    m_fundo = new FundoFaixa(m_conteudo);
    m_esquerdo = criarBotaoDeslizar(kEsquerda, m_conteudo);
    m_direito = criarBotaoDeslizar(kDireita, m_conteudo);
    // Only the button's last pixel column lies inside the content until atualizarBotoes moves or
    // hides it.
    m_esquerdo->move(-kLarguraBotao + 1, 0);

    connect(m_esquerdo, &QAbstractButton::clicked, this, [this] { deslizar(-kPasso); });
    connect(m_direito, &QAbstractButton::clicked, this, [this] { deslizar(kPasso); });
    // Relays the offset so the owner can call atualizarBotoes with the window's width.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &Faixa::deslocamentoAlterado);
    ajustarConteudo();
}

void Faixa::definirMarcador(QWidget* marcador) {
    m_marcador = marcador;
    ajustarConteudo();
}

int Faixa::larguraConteudo() const {
    return m_conteudo->width();
}

int Faixa::deslocamento() const {
    return horizontalScrollBar()->value();
}

void Faixa::definirDeslocamento(int x) {
    horizontalScrollBar()->setValue(x);
}

void Faixa::deslizar(int passo) {
    definirDeslocamento(deslocamento() + passo);
}

void Faixa::atualizarBotoes(int larguraJanela, int margemDireita) {
    const int x = deslocamento();
    m_esquerdo->setVisible(x != 0);
    // At offset 200 the left button sits at content x 200, which is the strip's visible left edge.
    // At 0 it stays hidden wherever it was.
    if (x != 0) m_esquerdo->move(x, 0);

    // With offset 0, width 800, margin 16 and button width 41, the button goes to x 743. Its right
    // edge is then 784, and it shows only when the marker ends past 784.
    m_direito->move(x + larguraJanela - m_direito->width() - margemDireita, 0);
    // right() is x + width − 1, hence the +1. Without a marker the end is 0, so the right button
    // is always hidden.
    const int fimMarcador = m_marcador ? m_marcador->geometry().right() + 1 : 0;
    m_direito->setVisible(m_direito->geometry().right() + 1 < fimMarcador);
    m_esquerdo->raise();
    m_direito->raise();
}

void Faixa::ajustarConteudo() {
    const int fimMarcador = m_marcador ? m_marcador->geometry().right() + 1 : 0;
    // A marker ending at 1200 in a viewport of 800 gives content 1200 wide and a scroll range of
    // 0..400.
    m_conteudo->resize(qMax(fimMarcador, viewport()->width()), kAltura);
}

void Faixa::resizeEvent(QResizeEvent* evento) {
    QScrollArea::resizeEvent(evento);
    ajustarConteudo();
}

bool Faixa::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_conteudo) {
        if (evento->type() == QEvent::Resize) {
            // Keeps the background covering the whole content on every resize.
            m_fundo->setGeometry(m_conteudo->rect());
        } else if (evento->type() == QEvent::ChildAdded) {
            // Controls added later must not cover the slide buttons.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_esquerdo->raise();
                    m_direito->raise();
                },
                Qt::QueuedConnection);
        }
    }
    // The event is never consumed here.
    return QScrollArea::eventFilter(objeto, evento);
}
