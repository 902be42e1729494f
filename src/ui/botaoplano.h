#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QRgb>

class QLabel;
class Retangulo;

// A flat button drawn as a shape (or a picture, or nothing but its text) that shows its
// pressed colour while the mouse button is held on it, and its normal colour again on release
// or when the pointer leaves it.
class BotaoPlano : public QAbstractButton {
    Q_OBJECT

public:
    enum class Forma { Nenhuma, Retangulo, Arredondado, Circulo, Imagem };
    enum Canto { SupEsq = 1, SupDir = 2, InfDir = 4, InfEsq = 8 };

    explicit BotaoPlano(QWidget* parent = nullptr);

    // `cantos` are the rounded corners of Arredondado.
    void definirForma(Forma forma, int cantos = 0, qreal raio = 0);
    // Fill and border; a pressed colour with alpha 0 means no press feedback.
    void definirCores(QRgb normal, QRgb pressionada);
    void definirCorTexto(QRgb argb);
    void definirOpacidade(qreal opacidade);
    void definirImagem(const QPixmap& imagem);
    // Picture buttons: `destaque` takes the button's place behind it while pressed.
    void definirDestaque(Retangulo* destaque);
    // A caption label over the button; presses on it reach the button.
    QLabel* criarRotulo(const QString& nome, const QString& texto, int tamanho);
    // Slide buttons copy their look from one another.
    void copiarAparencia(const BotaoPlano& modelo);

    Forma forma() const { return m_forma; }
    bool pressionado() const { return m_pressionado; }
    QRgb corNormal() const { return m_corNormal; }
    QRgb corPressionada() const { return m_corPressionada; }
    QRgb corTexto() const { return m_corTexto; }
    qreal opacidade() const { return m_opacidade; }
    QRgb corAtual() const;
    QLabel* rotulo() const { return m_rotulo; }

signals:
    void pressionadoAlterado(bool pressionado);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void definirPressionado(bool pressionado);
    QPainterPath contorno() const;

    Forma m_forma = Forma::Nenhuma;
    int m_cantos = 0;
    qreal m_raio = 0;
    QRgb m_corNormal = 0x00000000;
    QRgb m_corPressionada = 0x00000000;
    QRgb m_corTexto = 0xFFFFFFFF;
    qreal m_opacidade = 1;
    QPixmap m_imagem;
    Retangulo* m_destaque = nullptr;
    QLabel* m_rotulo = nullptr;
    bool m_pressionado = false;
};
