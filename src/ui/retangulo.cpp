/*
 * Paints a filled, optionally rounded rectangle with an optional border. Each setter stores one
 * property and schedules a repaint, and paintEvent derives the pen, brush and inset from that
 * state.
 */
#include "ui/retangulo.h"

#include <QPainter>

Retangulo::Retangulo(QWidget* parent) : QWidget(parent) {}

void Retangulo::definirPreenchimento(QRgb argb) {
    // Equal colours return early and cost no repaint; the other setters repaint unconditionally.
    if (m_preenchimento == argb) return;
    m_preenchimento = argb;
    update();
}

void Retangulo::definirBorda(QRgb argb) {
    if (m_borda == argb) return;
    m_borda = argb;
    update();
}

void Retangulo::definirEspessura(qreal espessura) {
    m_espessura = espessura;
    update();
}

void Retangulo::definirRaio(qreal raio) {
    m_raio = raio;
    update();
}

void Retangulo::definirLadosBorda(bool visiveis) {
    m_ladosVisiveis = visiveis;
    update();
}

void Retangulo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_raio > 0);
    const bool comBorda = m_ladosVisiveis && m_espessura > 0 && qAlpha(m_borda) > 0;
    const qreal meia = comBorda ? m_espessura / 2 : 0;
    // A stroke is centred on its path, so the area shrinks by half the thickness: a thickness of 2
    // on a 100x40 widget draws (1,1) 98x38, keeping the whole border inside.
    const QRectF area = QRectF(rect()).adjusted(meia, meia, -meia, -meia);
    p.setPen(comBorda ? QPen(QColor::fromRgba(m_borda), m_espessura) : QPen(Qt::NoPen));
    p.setBrush(qAlpha(m_preenchimento) > 0 ? QBrush(QColor::fromRgba(m_preenchimento))
                                           : QBrush(Qt::NoBrush));
    if (m_raio > 0)
        p.drawRoundedRect(area, m_raio, m_raio);
    else
        p.drawRect(area);
}
