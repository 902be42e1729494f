#pragma once

#include <QScrollArea>

#include "ui/retangulo.h"

class BotaoPlano;

// The background of a tab strip: a rectangle whose border is drawn on its bottom side only.
class FundoFaixa : public Retangulo {
    Q_OBJECT

public:
    explicit FundoFaixa(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// A tab strip: a horizontal scroll area that never shows its scroll bars, with a background
// behind its content and two slide buttons ("《", "》") that live in the content. The content
// ends at the right edge of an end marker, or at the strip's own width when that is wider.
class Faixa : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kPasso = 200;

    explicit Faixa(QWidget* parent = nullptr);

    QWidget* conteudo() const { return m_conteudo; }
    FundoFaixa* fundo() const { return m_fundo; }
    BotaoPlano* botaoEsquerdo() const { return m_esquerdo; }
    BotaoPlano* botaoDireito() const { return m_direito; }
    QWidget* marcador() const { return m_marcador; }

    void definirMarcador(QWidget* marcador);
    int larguraConteudo() const;

    // The x, in content coordinates, of what shows at the strip's left edge.
    int deslocamento() const;
    void definirDeslocamento(int x);  // kept within 0 .. content width - visible width
    void deslizar(int passo);

    // Left button hidden at offset 0, else at the offset; right button at the offset plus the
    // window's outer width less its own width and the frame correction, hidden once its right
    // edge reaches the marker's.
    void atualizarBotoes(int larguraJanela, int margemDireita);

signals:
    void deslocamentoAlterado(int x);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ajustarConteudo();

    QWidget* m_conteudo = nullptr;
    FundoFaixa* m_fundo = nullptr;
    BotaoPlano* m_esquerdo = nullptr;
    BotaoPlano* m_direito = nullptr;
    QWidget* m_marcador = nullptr;
};
