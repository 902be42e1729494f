/*
 * Draws a flat, focus-free button itself from a shape, colours and opacity. It tracks its own
 * pressed state from mouse events rather than from QAbstractButton's down state. Pressing,
 * releasing, moving off and leaving all pass through definirPressionado. That method repaints,
 * moves an optional highlight widget behind the button and emits pressionadoAlterado only on a
 * real change. The setters store a value and repaint, and an optional caption label covers the
 * whole button and follows its size.
 */
#include "ui/botaoplano.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/retangulo.h"

BotaoPlano::BotaoPlano(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void BotaoPlano::definirForma(Forma forma, int cantos, qreal raio) {
    m_forma = forma;
    m_cantos = cantos;
    m_raio = raio;
    update();
}

void BotaoPlano::definirCores(QRgb normal, QRgb pressionada) {
    m_corNormal = normal;
    m_corPressionada = pressionada;
    update();
}

void BotaoPlano::definirCorTexto(QRgb argb) {
    m_corTexto = argb;
    // The caption label, if one was made, takes the new text colour too.
    if (m_rotulo) {
        QPalette paleta = m_rotulo->palette();
        paleta.setColor(QPalette::WindowText, QColor::fromRgba(argb));
        m_rotulo->setPalette(paleta);
    }
    update();
}

void BotaoPlano::definirOpacidade(qreal opacidade) {
    m_opacidade = opacidade;
    update();
}

void BotaoPlano::definirImagem(const QPixmap& imagem) {
    m_imagem = imagem;
    update();
}

void BotaoPlano::definirDestaque(Retangulo* destaque) {
    // The highlight is not owned; it is shown or hidden only on the next change of the pressed
    // state.
    m_destaque = destaque;
}

QLabel* BotaoPlano::criarRotulo(const QString& nome, const QString& texto, int tamanho) {
    // The label is a child of the button, which owns it. A second call makes another label, and
    // the button then tracks only the newest one.
    m_rotulo = new QLabel(texto, this);
    m_rotulo->setObjectName(nome);
    m_rotulo->setAlignment(Qt::AlignCenter);
    m_rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A button's child would otherwise draw with the button text role.
    m_rotulo->setForegroundRole(QPalette::WindowText);
    QFont fonte = m_rotulo->font();
    fonte.setPixelSize(tamanho);
    m_rotulo->setFont(fonte);
    QPalette paleta = m_rotulo->palette();
    paleta.setColor(QPalette::WindowText, QColor::fromRgba(m_corTexto));
    m_rotulo->setPalette(paleta);
    m_rotulo->setGeometry(rect());
    return m_rotulo;
}

void BotaoPlano::copiarAparencia(const BotaoPlano& modelo) {
    // Copies the shape, colours, opacity and font; the picture, text, caption label and highlight
    // stay the button's own.
    m_forma = modelo.m_forma;
    m_cantos = modelo.m_cantos;
    m_raio = modelo.m_raio;
    m_corNormal = modelo.m_corNormal;
    m_corPressionada = modelo.m_corPressionada;
    m_corTexto = modelo.m_corTexto;
    m_opacidade = modelo.m_opacidade;
    setFont(modelo.font());
    update();
}

QRgb BotaoPlano::corAtual() const {
    // The pressed colour is used only while pressed, and only if it is not fully transparent.
    return m_pressionado && qAlpha(m_corPressionada) > 0 ? m_corPressionada : m_corNormal;
}

void BotaoPlano::definirPressionado(bool pressionado) {
    if (m_pressionado == pressionado) return;
    m_pressionado = pressionado;
    if (m_destaque) {
        if (pressionado) {
            // setGeometry and stackUnder work in the parent's terms, so the highlight must share
            // the button's parent.
            m_destaque->setGeometry(geometry());
            m_destaque->stackUnder(this);
        }
        m_destaque->setVisible(pressionado);
    }
    update();
    emit pressionadoAlterado(pressionado);
}

void BotaoPlano::mousePressEvent(QMouseEvent* evento) {
    QAbstractButton::mousePressEvent(evento);
    if (evento->button() == Qt::LeftButton) definirPressionado(true);
}

void BotaoPlano::mouseReleaseEvent(QMouseEvent* evento) {
    // The pressed state is dropped before the base class handles the release, so pressionado() is
    // already false when clicked is emitted.
    if (evento->button() == Qt::LeftButton) definirPressionado(false);
    QAbstractButton::mouseReleaseEvent(evento);
}

// While the button holds the mouse, leaving shows up as a move outside it.
void BotaoPlano::mouseMoveEvent(QMouseEvent* evento) {
    if (!rect().contains(evento->position().toPoint())) definirPressionado(false);
    QAbstractButton::mouseMoveEvent(evento);
}

void BotaoPlano::leaveEvent(QEvent* evento) {
    definirPressionado(false);
    QAbstractButton::leaveEvent(evento);
}

void BotaoPlano::resizeEvent(QResizeEvent* evento) {
    if (m_rotulo) m_rotulo->setGeometry(rect());
    QAbstractButton::resizeEvent(evento);
}

QPainterPath BotaoPlano::contorno() const {
    // The half-pixel inset puts the one-pixel outline on pixel centres.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath caminho;
    if (m_forma == Forma::Circulo) {
        caminho.addEllipse(r);
        return caminho;
    }
    const qreal raio =
        m_forma == Forma::Arredondado ? qMin(m_raio, qMin(r.width(), r.height()) / 2) : 0;
    // Corners not named in m_cantos get radius 0, so their arc has no size and the corner stays
    // square.
    auto raioEm = [&](int canto) { return (m_cantos & canto) ? raio : 0.0; };
    const qreal se = raioEm(SupEsq), sd = raioEm(SupDir);
    const qreal id = raioEm(InfDir), ie = raioEm(InfEsq);
    // The outline runs clockwise from the top-left corner, and each arc turns 90 degrees.
    caminho.moveTo(r.left() + se, r.top());
    caminho.lineTo(r.right() - sd, r.top());
    caminho.arcTo(r.right() - 2 * sd, r.top(), 2 * sd, 2 * sd, 90, -90);
    caminho.lineTo(r.right(), r.bottom() - id);
    caminho.arcTo(r.right() - 2 * id, r.bottom() - 2 * id, 2 * id, 2 * id, 0, -90);
    caminho.lineTo(r.left() + ie, r.bottom());
    caminho.arcTo(r.left(), r.bottom() - 2 * ie, 2 * ie, 2 * ie, 270, -90);
    caminho.lineTo(r.left(), r.top() + se);
    caminho.arcTo(r.left(), r.top(), 2 * se, 2 * se, 180, -90);
    caminho.closeSubpath();
    return caminho;
}

void BotaoPlano::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A disabled button is drawn at half its opacity.
    p.setOpacity(isEnabled() ? m_opacidade : m_opacidade * 0.5);
    const QColor cor = QColor::fromRgba(corAtual());
    if (m_forma == Forma::Imagem) {
        if (!m_imagem.isNull()) p.drawPixmap(rect(), m_imagem);
    } else if (qAlpha(corAtual()) > 0) {
        p.setPen(QPen(cor, 1));
        p.setBrush(cor);
        if (m_forma == Forma::Nenhuma)
            p.fillRect(rect(), cor);
        else
            p.drawPath(contorno());
    }
    // The button's own text is drawn on top in the text colour, apart from any caption label.
    if (!text().isEmpty()) {
        p.setPen(QColor::fromRgba(m_corTexto));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, text());
    }
}
