/*
 * Lays out the slide preview. ajustarPrevia picks the preview rectangle and the effective text and
 * title sizes from the format line and the available area. disporTransp takes that result and the
 * stylesheet, sets the scene's size and colours, and positions the title, text, image and caption.
 * Positions use horizontal and vertical units derived from the preview's size, so the layout
 * scales with it.
 */
#include "document/previa.h"

#include <algorithm>
#include <cmath>

#include "document/erro.h"
#include "document/estilo.h"

namespace {
const QString kErroAplTodos = QStringLiteral(
    "ERRO 00009: Há um problema no código de compilação.\n"
    "Por favor, verifique a linha 5 do arquivo .fvs.\n"
    "Para maiores informações sobre este erro visite nossa DocWiki.");
const QString kTodosLigado = QStringLiteral("TLTT");
const QString kTodosDesligado = QStringLiteral("!TLTT");

// In the adjusted formats, text and title sizes scale by altura / 768.
constexpr double kAlturaReferencia = 768;
constexpr double kTituloReferencia = 64;
constexpr double kMargemArea = 40;
constexpr double kPosicaoSemEspaco = 20;

// Centred on an axis where the area has room, else at the fixed margin.
double posicaoFixa(double area, double previa) {
    // Centres the preview when the area is at least as large: an area of 1200 with a preview of
    // 1024 gives 88, while an area of 800 gives 20 and the preview overflows.
    return area >= previa ? (area - previa) * 0.5 : kPosicaoSemEspaco;
}

PreviaAjustada ajustada(const QSizeF& area, int largura, int altura, double tamFonte) {
    PreviaAjustada p;
    // The rectangle is centred even when it is larger than the area, which makes x or y negative.
    // With altura 600 and tamFonte 16, the font becomes 12.5 and the title 50.
    const double x = (area.width() - largura) * 0.5;
    const double y = (area.height() - altura) * 0.5;
    p.retangulo = QRectF(x, y, largura, altura);
    p.tamFonteEfetivo = tamFonte * altura / kAlturaReferencia;
    p.tamTituloEfetivo = altura * kTituloReferencia / kAlturaReferencia;
    return p;
}

PreviaAjustada fixa(const QSizeF& area, int largura, int altura, double tamFonte) {
    PreviaAjustada p;
    p.retangulo = QRectF(posicaoFixa(area.width(), largura), posicaoFixa(area.height(), altura),
                         largura, altura);
    // Fixed formats draw at full size: the font as given and a title of 64.
    p.tamFonteEfetivo = tamFonte;
    p.tamTituloEfetivo = kTituloReferencia;
    return p;
}

void posicionar(ElementoCena& e, double x, double y, double largura, double altura) {
    e.retangulo = QRectF(x, y, largura, altura);
}

// Slide colour of the scene, decided before anything is changed so a failure leaves it as it was.
quint32 corDaTransp(const QStringList& estilo, bool capa, quint32 corFundoInicial) {
    // The colour is read first, so an unreadable "COR:" line throws even for the cover. Slides
    // other than the cover accept only the exact on or off token; padded or other forms throw
    // kErroAplTodos.
    const quint32 cor = lerValorEstilo(estilo.at(localizarEstilo(estilo, ChaveEstilo::CorTransp)));
    if (capa) return cor;
    const QString& todos = estilo.at(localizarEstilo(estilo, ChaveEstilo::AplTodos));
    if (todos == kTodosLigado) return cor;
    if (todos == kTodosDesligado) return corFundoInicial;
    throw Erro(kErroAplTodos);
}

struct Medidas {
    double W, H, U, V, T, F, C;
};

void disporCapa(Cena& c, const Medidas& m) {
    posicionar(c.titulo, 3 * m.U, m.H * 0.5, m.W - 3 * m.U, m.T);
    c.titulo.horizontal = Alinhamento::Inicio;

    // Two lines tall at the font size with 1.3125 spacing, starting one vertical unit below the
    // title.
    posicionar(c.texto, 3 * m.U, m.H * 0.5 + m.V + m.T, m.W - 4 * m.U, m.F * 1.3125 * 2);
    c.texto.horizontal = Alinhamento::Inicio;
    c.texto.vertical = Alinhamento::Inicio;

    // On the cover the image is stretched over the whole preview at 0.8 opacity.
    posicionar(c.imagem, 0, 0, m.W, m.H);
    c.imagem.ajuste = Ajuste::Esticar;
    c.imagem.opacidade = 0.8;

    posicionar(c.legenda, 3 * m.U, m.H - 3 * m.V - m.C, m.W - 4 * m.U, m.C);
    c.legenda.horizontal = Alinhamento::Fim;
    c.legenda.visivel = true;
}

// Image beside the text (types 1 to 4): the text takes the image's height.
void imagemETexto(Cena& c, const Medidas& m, QPointF imagem, QSizeF tamImagem, QPointF legenda,
                  QPointF texto, Alinhamento alinhamentoTexto) {
    posicionar(c.imagem, imagem.x(), imagem.y(), tamImagem.width(), tamImagem.height());
    c.imagem.ajuste = Ajuste::Encaixar;
    c.imagem.opacidade = 1;

    // The caption sits one vertical unit below the image, and the text takes the image's height,
    // so both follow whatever image box the caller passes.
    const double fundoImagem = c.imagem.retangulo.bottom();
    posicionar(c.legenda, legenda.x(), fundoImagem + m.V, m.W * 0.5 - 4 * m.U, m.C);
    c.legenda.horizontal = Alinhamento::Centro;
    c.legenda.visivel = true;

    posicionar(c.texto, texto.x(), texto.y(), m.W * 0.5 - 4 * m.U, c.imagem.retangulo.height());
    c.texto.horizontal = alinhamentoTexto;
    c.texto.vertical = Alinhamento::Centro;
}

// Image alone across the slide (types 6 and 7); the text collapses.
void soImagem(Cena& c, const Medidas& m, double yImagem) {
    posicionar(c.imagem, 3 * m.U, yImagem, m.W - 6 * m.U, m.H - 18 * m.V - m.C);
    c.imagem.ajuste = Ajuste::Encaixar;
    c.imagem.opacidade = 1;

    posicionar(c.legenda, 3 * m.U, c.imagem.retangulo.bottom() + m.V, m.W - 6 * m.U, m.C);
    c.legenda.horizontal = Alinhamento::Centro;
    c.legenda.visivel = true;

    // A zero rectangle for the text, so it takes no space.
    posicionar(c.texto, 0, 0, 0, 0);
    c.texto.horizontal = Alinhamento::Centro;
    c.texto.vertical = Alinhamento::Centro;
}

void disporTipo(Cena& c, const Medidas& m, int tipo) {
    const double meio = m.W * 0.5;
    // With a 1024 x 768 preview both units are about 8, so abaixo is about 106, topo 24, rodape
    // 680, and alturaImagem 768 - 144 - C.
    const double alturaImagem = m.H - 18 * m.V - m.C;
    const double topo = 3 * m.V;
    const double abaixo = 13.25 * m.V;
    const double rodape = m.H - 11 * m.V;

    double yTitulo = topo;
    switch (tipo) {
        case 1:
            // Type 1 sets the title's y from the horizontal unit, 3 * U, instead of the default 3
            // * V.
            yTitulo = 3 * m.U;
            imagemETexto(c, m, {meio + m.U, abaixo}, {meio - 4 * m.U, alturaImagem},
                         {meio + 2 * m.U, 0}, {3 * m.U, abaixo}, Alinhamento::Fim);
            break;
        case 2:
            imagemETexto(c, m, {3 * m.U, abaixo}, {meio - 4 * m.U, alturaImagem}, {3 * m.U, 0},
                         {meio + m.U, abaixo}, Alinhamento::Inicio);
            break;
        case 3:
            yTitulo = rodape;
            imagemETexto(c, m, {meio + m.U, topo}, {meio - 3 * m.U, m.H - 14 * m.V - m.C - 32},
                         {meio + m.U, 0}, {3 * m.U, topo}, Alinhamento::Fim);
            break;
        case 4:
            yTitulo = rodape;
            imagemETexto(c, m, {3 * m.U, topo}, {meio - 4 * m.U, alturaImagem}, {3 * m.U, 0},
                         {meio + m.U, topo}, Alinhamento::Inicio);
            break;
        case 5:
            // Type 5 has no image. The caption keeps its height C but is hidden, and the text
            // spans the slide between the side margins.
            posicionar(c.imagem, 0, 0, 0, 0);
            posicionar(c.legenda, 0, 0, 0, m.C);
            c.legenda.visivel = false;
            posicionar(c.texto, 3 * m.U, abaixo, m.W - 6 * m.U, m.H - 17 * m.V);
            c.texto.horizontal = Alinhamento::Centro;
            c.texto.vertical = Alinhamento::Centro;
            break;
        case 6:
            soImagem(c, m, abaixo);
            break;
        case 7:
            yTitulo = rodape;
            soImagem(c, m, topo);
            break;
    }
    posicionar(c.titulo, 0, yTitulo, m.W, m.T);
    c.titulo.horizontal = Alinhamento::Centro;
}
}  // namespace

PreviaAjustada ajustarPrevia(int linhaFormato, const QSizeF& area, double tamFonte) {
    using namespace FormatoPrevia;
    PreviaAjustada p;
    if (linhaFormato == Ajustada169 || linhaFormato == Ajustada43) {
        // The area height is truncated and reduced by the 40-pixel margin, but never below
        // AlturaMinimaPrevia. The width is rounded down by integer division: an area height of 700
        // gives h 660, and a width of 1168 for 16:9 (73 x 16) or 880 for 4:3 (220 x 4).
        const int h =
            std::max(int(std::trunc(area.height())) - int(kMargemArea), AlturaMinimaPrevia);
        const int largura = linhaFormato == Ajustada169 ? (h / 9) * 16 : (h / 3) * 4;
        p = ajustada(area, largura, h, tamFonte);
    } else if (linhaFormato == Saida169) {
        p = fixa(area, 1366, 768, tamFonte);
    } else {
        // Any other format line gets the fixed 1024 x 768 preview.
        p = fixa(area, 1024, 768, tamFonte);
    }
    const bool larga = linhaFormato == Ajustada169 || linhaFormato == Saida169;
    p.familia = larga ? FamiliaUnidade::Larga169 : FamiliaUnidade::Padrao43;
    return p;
}

float unidadeX(double largura, FamiliaUnidade familia) {
    // 1024 x 0.0078125 is 8, and 1366 x 0.00585651 is about 8, so both fixed widths give nearly
    // the same unit.
    const float fator = familia == FamiliaUnidade::Larga169 ? 0.00585651f : 0.0078125f;
    return float(largura) * fator;
}

float unidadeY(double altura) {
    // A height of 768 gives about 8.
    return float(altura) * 0.01041667f;
}

void disporTransp(Cena& cena, const PreviaAjustada& previa, int tipo, bool capa,
                  const QStringList& estilo, bool borda, quint32 corFundoInicial,
                  quint32 corPadrao) {
    // The size is set first. It changes even for a type outside 1 to 7, which returns with colours
    // and layout untouched, and even when corDaTransp then throws.
    cena.tamanho = previa.retangulo.size();
    if (!capa && (tipo < 1 || tipo > 7)) return;

    const quint32 fundo = corDaTransp(estilo, capa, corFundoInicial);
    cena.corFundo = fundo;
    // With borda set, the border takes the slide's fill colour; otherwise it takes corPadrao.
    cena.corBorda = borda ? fundo : corPadrao;

    const double W = cena.tamanho.width();
    const double H = cena.tamanho.height();
    // C is the caption's current height, so each layout keeps the height the caption already had;
    // T and F are ajustarPrevia's effective title and text sizes.
    const Medidas m{W,
                    H,
                    unidadeX(W, previa.familia),
                    unidadeY(H),
                    previa.tamTituloEfetivo,
                    previa.tamFonteEfetivo,
                    cena.legenda.retangulo.height()};
    if (capa)
        disporCapa(cena, m);
    else
        disporTipo(cena, m, tipo);

    // Sizes are applied after positioning, and the caption shares the text's size.
    cena.titulo.tamanho = m.T;
    cena.texto.tamanho = m.F;
    cena.legenda.tamanho = m.F;
}
