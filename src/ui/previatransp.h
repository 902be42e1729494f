#pragma once

#include <QWidget>

#include "document/cena.h"

// The slide preview: shows a scene at its own size, drawn by the one scene painter.
class PreviaTransp : public QWidget {
    Q_OBJECT

public:
    explicit PreviaTransp(QWidget* parent = nullptr);

    const Cena& cena() const { return m_cena; }
    // Takes the scene and its size. Always repaints: the image file may have changed on disk.
    void definirCena(const Cena& cena);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Cena m_cena;
};
