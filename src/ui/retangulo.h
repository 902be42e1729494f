#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with an optional border, drawn on its own: the backgrounds, bars and
// highlight shapes of the windows. Colours are ARGB; alpha 0 draws nothing.
class Retangulo : public QWidget {
    Q_OBJECT

public:
    explicit Retangulo(QWidget* parent = nullptr);

    QRgb preenchimento() const { return m_preenchimento; }
    QRgb borda() const { return m_borda; }
    qreal espessura() const { return m_espessura; }
    qreal raio() const { return m_raio; }

    void definirPreenchimento(QRgb argb);
    void definirBorda(QRgb argb);
    void definirEspessura(qreal espessura);
    void definirRaio(qreal raio);  // rounded corners; a radius of half the size is a circle
    void definirLadosBorda(bool visiveis);  // "no sides": the border is not drawn

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QRgb m_preenchimento = 0xFFFFFFFF;
    QRgb m_borda = 0xFF000000;
    qreal m_espessura = 1;
    qreal m_raio = 0;
    bool m_ladosVisiveis = true;
};
