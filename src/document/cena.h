#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

// The slide preview as plain data: what the live preview and every thumbnail draw.
// Rectangles are in preview coordinates (0,0 is the preview's top-left corner).

enum class Alinhamento { Inicio, Centro, Fim };  // left/top, centre, right/bottom

enum class Ajuste {
    Encaixar,  // the whole picture scaled into the box, proportions kept, centred
    Esticar,   // the picture stretched over the whole box
};

struct ElementoCena {
    QRectF retangulo;
    bool visivel = true;
    double opacidade = 1.0;

    bool operator==(const ElementoCena&) const = default;
};

struct TextoCena : ElementoCena {
    QString texto;
    QString familia;      // empty: the default font
    double tamanho = 16;  // pixels
    bool negrito = false;
    quint32 cor = 0xFF000000;  // ARGB
    Alinhamento horizontal = Alinhamento::Inicio;
    Alinhamento vertical = Alinhamento::Inicio;
    // true: lines break at any character and the text is cut at the box; false: word wrap.
    bool cortarCaractere = false;

    bool operator==(const TextoCena&) const = default;
};

struct ImagemCena : ElementoCena {
    QString caminho;  // image file on disk; empty draws nothing
    Ajuste ajuste = Ajuste::Esticar;

    bool operator==(const ImagemCena&) const = default;
};

namespace TextoCenaInicial {
inline const QString Titulo = QStringLiteral("Digite o título da apresentação");
inline const QString Autores = QStringLiteral(
    "Nome do Autor, Nome do Segundo Autor, Nome do Terceiro Autor, Nome do autor nºx.");
inline const QString Legenda = QStringLiteral("(Legenda da imagem)");
}  // namespace TextoCenaInicial

// Defaults: the preview as the main window is designed, before any layout.
struct Cena {
    QSizeF tamanho{1024, 768};
    quint32 corFundo = 0xFFFFFFFF;
    quint32 corBorda = 0xFF000000;

    TextoCena titulo = tituloInicial();
    TextoCena texto = textoInicial();
    ImagemCena imagem = imagemInicial();
    TextoCena legenda = legendaInicial();

    static TextoCena tituloInicial();
    static TextoCena textoInicial();
    static ImagemCena imagemInicial();
    static TextoCena legendaInicial();

    bool operator==(const Cena&) const = default;
};
