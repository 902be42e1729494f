/*
 * Builds the scene's initial title, author text, picture and caption items. Each is a fresh value
 * with only the settings that differ from the defaults.
 */
#include "document/cena.h"

TextoCena Cena::tituloInicial() {
    TextoCena t;
    t.retangulo = QRectF(24, 384, 1001, 64);
    t.texto = TextoCenaInicial::Titulo;
    t.familia = QStringLiteral("Arial Narrow");
    t.tamanho = 64;
    t.negrito = true;
    t.vertical = Alinhamento::Fim;
    return t;
}

TextoCena Cena::textoInicial() {
    TextoCena t;
    t.retangulo = QRectF(24, 456, 1000, 42);
    t.texto = TextoCenaInicial::Autores;
    t.familia = QStringLiteral("Arial");
    t.tamanho = 16;
    t.cortarCaractere = true;
    return t;
}

ImagemCena Cena::imagemInicial() {
    ImagemCena i;
    // The picture covers the whole 1024 by 768 area, starts hidden, and is stretched to fill it.
    i.retangulo = QRectF(0, 0, 1024, 768);
    i.visivel = false;
    i.ajuste = Ajuste::Esticar;
    return i;
}

TextoCena Cena::legendaInicial() {
    TextoCena t;
    // The caption band is 33 high from y 735, so it ends at 768, the bottom of that area.
    t.retangulo = QRectF(0, 735, 1022, 33);
    t.visivel = false;
    t.texto = TextoCenaInicial::Legenda;
    t.tamanho = 18;
    t.horizontal = Alinhamento::Fim;
    // A label centres its text vertically unless told otherwise.
    t.vertical = Alinhamento::Centro;
    return t;
}
