/*
 * Holds one Cena, paints it through desenharCena, and resizes itself to the scene's own tamanho
 * each time a scene is set.
 */
#include "ui/previatransp.h"

#include <QPainter>

#include "ui/desenhocena.h"

PreviaTransp::PreviaTransp(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("vsTransp"));
    resize(sizeHint());
}

void PreviaTransp::definirCena(const Cena& cena) {
    m_cena = cena;
    resize(sizeHint());
    update();
}

QSize PreviaTransp::sizeHint() const {
    return m_cena.tamanho.toSize();
}

void PreviaTransp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    desenharCena(painter, m_cena);
}
