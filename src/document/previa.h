#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "document/cena.h"

// Rows of the preview-format list.
namespace FormatoPrevia {
inline constexpr int Nenhum = -1;
inline constexpr int Ajustada169 = 0;  // "(16:9) - Melhor visualização"
inline constexpr int Saida169 = 1;     // "1366 x 768 - Saída 16:9"
inline constexpr int Ajustada43 = 2;   // "(4:3) - Melhor visualização"
inline constexpr int Saida43 = 3;      // "1024 x 768 - Saída 4:3"
}  // namespace FormatoPrevia

enum class FamiliaUnidade { Larga169, Padrao43 };

struct PreviaAjustada {
    QRectF retangulo;  // position inside the preview area and size of the preview
    double tamFonteEfetivo = 16;
    double tamTituloEfetivo = 64;
    FamiliaUnidade familia = FamiliaUnidade::Padrao43;
};

// A fitted preview is never less tall than this, however small the area: a smaller one
// would have no room for its elements and would give zero or negative sizes.
inline constexpr int AlturaMinimaPrevia = 90;

// Fits the preview to the format in `linhaFormato` (a FormatoPrevia row; -1 none) inside an
// area of `area` and scales the font size `tamFonte` with it.
PreviaAjustada ajustarPrevia(int linhaFormato, const QSizeF& area, double tamFonte);

// The two layout units of a preview, single precision as the layouts are defined.
float unidadeX(double largura, FamiliaUnidade familia);
float unidadeY(double altura);

// Colours the scene and places its four elements for the cover (`capa`) or slide type `tipo`
// on the fitted `previa`. `borda` is the state of the border check box. The scene always takes
// the preview's size first; a slide type outside 1..7 changes nothing else. Throws Erro, with
// the scene's colours and elements untouched, when the stylesheet's slide-colour settings
// cannot be read.
void disporTransp(Cena& cena, const PreviaAjustada& previa, int tipo, bool capa,
                  const QStringList& estilo, bool borda, quint32 corFundoInicial,
                  quint32 corPadrao);
