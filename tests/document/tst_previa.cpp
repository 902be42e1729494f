/*
 * Tests the slide preview in two steps. ajustarPrevia turns a format line and an available area
 * into a preview rectangle, scaled font sizes and a unit family. disporTransp then uses that
 * result and a stylesheet to place the title, image, caption and text of a Cena and to pick its
 * colours. Rectangles and sizes are compared within kTolerancia. The stylesheet is the template
 * with its slide colour line and its apply-to-all flag line replaced; an unreadable flag must
 * throw before the scene changes beyond its size.
 */
#include <QtTest>

#include "document/documento.h"
#include "document/erro.h"
#include "document/estilo.h"
#include "document/previa.h"

namespace {
// Opaque colours, in ARGB order.
constexpr quint32 kBranco = 0xFFFFFFFF;
constexpr quint32 kPreto = 0xFF000000;
constexpr quint32 kVermelho = 0xFFFF0000;
// Tolerance for each coordinate and font size, since the scaled units are fractional.
constexpr double kTolerancia = 0.01;

// The template stylesheet with the slide colour and the "all slides" flag set.
QStringList estiloCom(quint32 cor, const QString& todos) {
    QStringList estilo = Documento::estiloInicial();
    // localizarEstilo gives the index of a key's line, and linhaCor writes the colour in the
    // stylesheet's line format.
    estilo[localizarEstilo(estilo, ChaveEstilo::CorTransp)] = linhaCor(cor);
    // "TLTT" turns the flag on and "!TLTT" turns it off, as cores_data shows; any other text makes
    // disporTransp throw when it reads the flag.
    estilo[localizarEstilo(estilo, ChaveEstilo::AplTodos)] = todos;
    return estilo;
}

bool perto(double a, double b) {
    return std::abs(a - b) < kTolerancia;
}

// Compares all four values within kTolerancia; on a mismatch it fails with both rectangles spelled
// out.
void compararRet(const QRectF& obtido, const QRectF& esperado) {
    if (perto(obtido.x(), esperado.x()) && perto(obtido.y(), esperado.y()) &&
        perto(obtido.width(), esperado.width()) && perto(obtido.height(), esperado.height()))
        return;
    QFAIL(qPrintable(QStringLiteral("obtido %1,%2 %3x%4, esperado %5,%6 %7x%8")
                         .arg(obtido.x())
                         .arg(obtido.y())
                         .arg(obtido.width())
                         .arg(obtido.height())
                         .arg(esperado.x())
                         .arg(esperado.y())
                         .arg(esperado.width())
                         .arg(esperado.height())));
}

// Lays out one slide with a white background, the flag on and no border, so callers differ only in
// geometry.
Cena disposta(int linhaFormato, const QSizeF& area, int tipo, bool capa) {
    Cena cena;
    // 16 is the base text size; formats that are not scaled report it unchanged as
    // tamFonteEfetivo.
    const PreviaAjustada p = ajustarPrevia(linhaFormato, area, 16);
    disporTransp(cena, p, tipo, capa, estiloCom(kBranco, QStringLiteral("TLTT")), false, kBranco,
                 kPreto);
    return cena;
}
}  // namespace

class TstPrevia : public QObject {
    Q_OBJECT

private slots:
    void ajuste_data();
    void ajuste();
    void exemploTipo1();
    void disposicao_data();
    void disposicao();
    void unidadesPorFamilia();
    void cores_data();
    void cores();
    void erroTodosNaoMudaCena_data();
    void erroTodosNaoMudaCena();
    void tipoForaDaFaixaSoAjusta();
};

void TstPrevia::ajuste_data() {
    // linha picks the format: 0 and 2 fit 16:9 and 4:3 to the area, 1 and 3 are the fixed 1366 ×
    // 768 and 1024 × 768, and -1 falls back to 1024 × 768.
    QTest::addColumn<int>("linha");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QRectF>("previa");
    QTest::addColumn<double>("fonte");
    QTest::addColumn<double>("titulo");
    QTest::addColumn<bool>("larga");

    // Fitted: h = 534 - 40 = 494; 494 div 9 = 54, x 16 = 864; fonts scale by 494 / 768.
    QTest::newRow("16:9 ajustada") << 0 << QSizeF(1200, 534) << QRectF(168, 20, 864, 494)
                                   << 16.0 * 494 / 768 << 494.0 * 64 / 768 << true;
    // 534.9 - 40 = 494.9 truncates to 494, and the leftover shifts y to (534.9 - 494) / 2 = 20.45.
    QTest::newRow("16:9 ajustada, altura fracionária truncada")
        << 0 << QSizeF(1200, 534.9) << QRectF(168, 20.45, 864, 494) << 16.0 * 494 / 768
        << 494.0 * 64 / 768 << true;
    // Centred even when the area is narrower than the preview.
    QTest::newRow("16:9 ajustada, área estreita")
        << 0 << QSizeF(500, 534) << QRectF(-182, 20, 864, 494) << 16.0 * 494 / 768
        << 494.0 * 64 / 768 << true;
    // 494 div 3 = 164, x 4 = 656.
    QTest::newRow("4:3 ajustada") << 2 << QSizeF(1000, 534) << QRectF(172, 20, 656, 494)
                                  << 16.0 * 494 / 768 << 494.0 * 64 / 768 << false;
    // A fixed size is centred on an axis where the area is larger and placed at the 20 margin
    // where it is smaller: x = 20 and y = (900 - 768) / 2 = 66; fonts are not scaled.
    QTest::newRow("1366, área estreita")
        << 1 << QSizeF(1000, 900) << QRectF(20, 66, 1366, 768) << 16.0 << 64.0 << true;
    // Here x = (1500 - 1366) / 2 = 67, and y falls back to 20.
    QTest::newRow("1366, área larga e baixa")
        << 1 << QSizeF(1500, 700) << QRectF(67, 20, 1366, 768) << 16.0 << 64.0 << true;
    // An exact fit centres at 0, not at the margin.
    QTest::newRow("1024, área do mesmo tamanho")
        << 3 << QSizeF(1024, 768) << QRectF(0, 0, 1024, 768) << 16.0 << 64.0 << false;
    // -1 behaves like the fixed 1024 × 768 format in an area that is smaller on both axes.
    QTest::newRow("nenhum formato")
        << -1 << QSizeF(800, 600) << QRectF(20, 20, 1024, 768) << 16.0 << 64.0 << false;
    // Degenerate areas keep the minimum height instead of a zero or negative preview.
    QTest::newRow("16:9, área sem altura") << 0 << QSizeF(300, 10) << QRectF(70, -40, 160, 90)
                                           << 16.0 * 90 / 768 << 90.0 * 64 / 768 << true;
    // In the 16:9 row above, 10 - 40 is negative, so the height becomes 90, the width 90 div 9 ×
    // 16 = 160, centred at x = 70 and y = (10 - 90) / 2 = -40. With no area at all, this 4:3
    // preview is 120 × 90, centred on the origin.
    QTest::newRow("4:3, área vazia") << 2 << QSizeF(0, 0) << QRectF(-60, -45, 120, 90)
                                     << 16.0 * 90 / 768 << 90.0 * 64 / 768 << false;
}

void TstPrevia::ajuste() {
    QFETCH(int, linha);
    QFETCH(QSizeF, area);
    QFETCH(QRectF, previa);
    QFETCH(double, fonte);
    QFETCH(double, titulo);
    QFETCH(bool, larga);

    const PreviaAjustada p = ajustarPrevia(linha, area, 16);
    compararRet(p.retangulo, previa);
    QVERIFY(perto(p.tamFonteEfetivo, fonte));
    QVERIFY(perto(p.tamTituloEfetivo, titulo));
    // Only the 16:9 lines, 0 and 1, belong to the wide family.
    QCOMPARE(p.familia == FamiliaUnidade::Larga169, larga);
}

void TstPrevia::exemploTipo1() {
    // A 1024 × 768 slide keeps unscaled units, U = V = 8, so the title sits at 3U = 24 and the
    // image starts at 512 + U = 520 and 13.25V = 106, with width 512 - 4U = 480 and height 768 -
    // 18V - 33 = 591.
    const Cena c = disposta(FormatoPrevia::Saida43, QSizeF(1100, 800), 1, false);
    QCOMPARE(c.tamanho, QSizeF(1024, 768));
    compararRet(c.titulo.retangulo, QRectF(0, 24, 1024, 64));
    compararRet(c.imagem.retangulo, QRectF(520, 106, 480, 591));
    // The caption sits under the image, at 106 + 591 + V = 705, and one U further right.
    compararRet(c.legenda.retangulo, QRectF(528, 705, 480, 33));
    // The text mirrors the image on the left half, 3U from the edge.
    compararRet(c.texto.retangulo, QRectF(24, 106, 480, 591));
    QCOMPARE(c.texto.horizontal, Alinhamento::Fim);
    QCOMPARE(c.texto.vertical, Alinhamento::Centro);
    QCOMPARE(c.titulo.horizontal, Alinhamento::Centro);
    QCOMPARE(c.titulo.vertical, Alinhamento::Fim);  // as designed, never changed
    QCOMPARE(c.imagem.ajuste, Ajuste::Encaixar);
    QCOMPARE(c.imagem.opacidade, 1.0);
    QVERIFY(c.legenda.visivel);
    QCOMPARE(c.legenda.horizontal, Alinhamento::Centro);
    QCOMPARE(c.titulo.tamanho, 64.0);
    QCOMPARE(c.texto.tamanho, 16.0);
    QCOMPARE(c.legenda.tamanho, 16.0);
    QVERIFY(!c.imagem.visivel);  // loading decides whether the image shows
}

// Every layout at 1024 x 768 (U = V = 8, T = 64, F = 16, C = 33), by its distinctive numbers.
void TstPrevia::disposicao_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("capa");
    QTest::addColumn<QRectF>("titulo");
    QTest::addColumn<QRectF>("imagem");
    QTest::addColumn<QRectF>("legenda");
    QTest::addColumn<QRectF>("texto");
    QTest::addColumn<bool>("legendaVisivel");

    // The cover ignores the type it is given.
    QTest::newRow("capa") << 3 << true << QRectF(24, 384, 1000, 64) << QRectF(0, 0, 1024, 768)
                          << QRectF(24, 711, 992, 33) << QRectF(24, 456, 992, 42) << true;
    // Type 2 swaps the halves of type 1: image on the left, text on the right.
    QTest::newRow("tipo 2") << 2 << false << QRectF(0, 24, 1024, 64) << QRectF(24, 106, 480, 591)
                            << QRectF(24, 705, 480, 33) << QRectF(520, 106, 480, 591) << true;
    // Image 488 wide (W/2 - 3U) and H - 14V - C - 32 high; caption and text stay 480 wide.
    QTest::newRow("tipo 3") << 3 << false << QRectF(0, 680, 1024, 64) << QRectF(520, 24, 488, 591)
                            << QRectF(520, 623, 480, 33) << QRectF(24, 24, 480, 591) << true;
    // Type 4 mirrors type 3 with the image on the left; both put the title at the bottom, 768 - 24
    // - 64 = 680.
    QTest::newRow("tipo 4") << 4 << false << QRectF(0, 680, 1024, 64) << QRectF(24, 24, 480, 591)
                            << QRectF(24, 623, 480, 33) << QRectF(520, 24, 480, 591) << true;
    // Type 5 has no image, hides the caption and gives the text the full width 1024 - 48 = 976 and
    // height 632.
    QTest::newRow("tipo 5") << 5 << false << QRectF(0, 24, 1024, 64) << QRectF(0, 0, 0, 0)
                            << QRectF(0, 0, 0, 33) << QRectF(24, 106, 976, 632) << false;
    // Types 6 and 7 have no text and stretch the image and caption to the full 976 width; type 7
    // also moves the title to the bottom.
    QTest::newRow("tipo 6") << 6 << false << QRectF(0, 24, 1024, 64) << QRectF(24, 106, 976, 591)
                            << QRectF(24, 705, 976, 33) << QRectF(0, 0, 0, 0) << true;
    QTest::newRow("tipo 7") << 7 << false << QRectF(0, 680, 1024, 64) << QRectF(24, 24, 976, 591)
                            << QRectF(24, 623, 976, 33) << QRectF(0, 0, 0, 0) << true;
}

void TstPrevia::disposicao() {
    QFETCH(int, tipo);
    QFETCH(bool, capa);
    QFETCH(QRectF, titulo);
    QFETCH(QRectF, imagem);
    QFETCH(QRectF, legenda);
    QFETCH(QRectF, texto);
    QFETCH(bool, legendaVisivel);

    Cena c;
    c.legenda.visivel = !legendaVisivel;  // the layout must set it either way
    const PreviaAjustada p = ajustarPrevia(FormatoPrevia::Saida43, QSizeF(1024, 768), 16);
    disporTransp(c, p, tipo, capa, estiloCom(kBranco, QStringLiteral("TLTT")), false, kBranco,
                 kPreto);

    compararRet(c.titulo.retangulo, titulo);
    compararRet(c.imagem.retangulo, imagem);
    compararRet(c.legenda.retangulo, legenda);
    compararRet(c.texto.retangulo, texto);
    QCOMPARE(c.legenda.visivel, legendaVisivel);
    // The cover puts its title at half height, 384, and shows its image over the whole scene,
    // stretched and at 0.8 opacity, with alignments of its own.
    if (capa) {
        QCOMPARE(c.imagem.ajuste, Ajuste::Esticar);
        QCOMPARE(c.imagem.opacidade, 0.8);
        QCOMPARE(c.titulo.horizontal, Alinhamento::Inicio);
        QCOMPARE(c.texto.vertical, Alinhamento::Inicio);
        QCOMPARE(c.legenda.horizontal, Alinhamento::Fim);
    } else {
        QCOMPARE(c.titulo.horizontal, Alinhamento::Centro);
        QCOMPARE(c.texto.vertical, Alinhamento::Centro);
    }
}

// On a fitted 16:9 preview U and V differ: type 1 puts its title at 3U, type 2 at 3V.
void TstPrevia::unidadesPorFamilia() {
    const QSizeF area(1200, 534);  // preview 864 x 494
    // Horizontal unit of the 16:9 family: about 5.06 here, and 8 at 1366 wide.
    const double U = 864 * 0.00585651;
    // Vertical unit: about 5.15 here, and 8 at 768 high; the 4:3 factor 0.0078125 likewise gives 8
    // at 1024 wide.
    const double V = 494 * 0.01041667;
    const Cena tipo1 = disposta(FormatoPrevia::Ajustada169, area, 1, false);
    const Cena tipo2 = disposta(FormatoPrevia::Ajustada169, area, 2, false);
    QVERIFY(perto(tipo1.titulo.retangulo.y(), 3 * U));
    QVERIFY(perto(tipo2.titulo.retangulo.y(), 3 * V));
    // 3U ≈ 15.18 and 3V ≈ 15.44 differ by more than kTolerancia, so the two checks above cannot
    // both pass with a single unit.
    QVERIFY(!perto(3 * U, 3 * V));
    // The image starts at half width plus U and 13.25V down, and is half width less 4U wide; the
    // 33 subtracted from the height is not scaled.
    compararRet(tipo1.imagem.retangulo, QRectF(432 + U, 13.25 * V, 432 - 4 * U, 494 - 18 * V - 33));
    // Type 3 subtracts a fixed 32 where the others subtract 4V (equal only at H = 768).
    const Cena tipo3 = disposta(FormatoPrevia::Ajustada169, area, 3, false);
    // Here 4V ≈ 20.6 rather than 32, so the type 3 image is shorter than the type 1 formula would
    // give.
    QVERIFY(perto(tipo3.imagem.retangulo.height(), 494 - 14 * V - 33 - 32));
    QVERIFY(perto(tipo3.texto.retangulo.height(), tipo3.imagem.retangulo.height()));
    // Title and text sizes scale by 494 / 768, as in ajuste.
    QVERIFY(perto(tipo1.titulo.tamanho, 494.0 * 64 / 768));
    QVERIFY(perto(tipo1.texto.tamanho, 16.0 * 494 / 768));

    // The same width in the 4:3 family gives a larger horizontal unit.
    QVERIFY(perto(unidadeX(864, FamiliaUnidade::Padrao43), 864 * 0.0078125));
}

void TstPrevia::cores_data() {
    QTest::addColumn<bool>("capa");
    QTest::addColumn<QString>("todos");
    QTest::addColumn<bool>("borda");
    QTest::addColumn<quint32>("fundo");
    QTest::addColumn<quint32>("contorno");

    const quint32 inicial = 0xFFFFFFFE;  // distinct from every other colour here
    // The cover takes the stylesheet colour without reading the flag; with no border, the border
    // colour is the last argument.
    QTest::newRow("capa, todos desligado") << true << "!TLTT" << false << kVermelho << kPreto;
    // An unreadable flag does not throw for the cover, and with a border on, the border takes the
    // background colour.
    QTest::newRow("capa, flag ilegível") << true << " TLTT" << true << kVermelho << kVermelho;
    // With the flag off, a slide keeps the background colour passed in.
    QTest::newRow("transp, todos desligado") << false << "!TLTT" << false << inicial << kPreto;
    QTest::newRow("transp, todos desligado, borda")
        << false << "!TLTT" << true << inicial << inicial;
    // With the flag on, the slide takes the stylesheet colour.
    QTest::newRow("transp, todos ligado") << false << "TLTT" << false << kVermelho << kPreto;
    QTest::newRow("transp, todos ligado, borda")
        << false << "TLTT" << true << kVermelho << kVermelho;
}

void TstPrevia::cores() {
    QFETCH(bool, capa);
    QFETCH(QString, todos);
    QFETCH(bool, borda);
    QFETCH(quint32, fundo);
    QFETCH(quint32, contorno);

    Cena c;
    const PreviaAjustada p = ajustarPrevia(FormatoPrevia::Saida43, QSizeF(1024, 768), 16);
    // After the stylesheet come the border switch, the slide's own background, and the border
    // colour used when the border is off.
    disporTransp(c, p, 1, capa, estiloCom(kVermelho, todos), borda, 0xFFFFFFFE, kPreto);
    QCOMPARE(c.corFundo, fundo);
    QCOMPARE(c.corBorda, contorno);
}

void TstPrevia::erroTodosNaoMudaCena_data() {
    QTest::addColumn<QString>("todos");
    // Lines the lookup finds as the flag but that are neither on nor off.
    QTest::newRow("branco à frente") << " TLTT";
    QTest::newRow("zero à frente") << "0TLTT";
}

void TstPrevia::erroTodosNaoMudaCena() {
    QFETCH(QString, todos);

    Cena c;
    c.corFundo = 0xFF123456;
    const Cena antes = c;
    // Ajustada43 in 900 × 540 gives 540 - 40 = 500 high and 500 div 3 × 4 = 664 wide.
    const PreviaAjustada p = ajustarPrevia(FormatoPrevia::Ajustada43, QSizeF(900, 540), 16);
    try {
        // Type 2 with a border reads the flag, and the unreadable flag throws.
        disporTransp(c, p, 2, false, estiloCom(kVermelho, todos), true, kBranco, kPreto);
        QFAIL("ERRO 00009 esperado");
    } catch (const Erro& e) {
        QCOMPARE(e.texto(),
                 QStringLiteral("ERRO 00009: Há um problema no código de compilação.\n"
                                "Por favor, verifique a linha 5 do arquivo .fvs.\n"
                                "Para maiores informações sobre este erro visite nossa DocWiki."));
    }
    // Only the fitting has happened.
    QCOMPARE(c.tamanho, QSizeF(664, 500));
    // The size is set before the flag is read, while the colours and geometry are written only
    // after it.
    QCOMPARE(c.corFundo, antes.corFundo);
    QCOMPARE(c.corBorda, antes.corBorda);
    QCOMPARE(c.titulo.retangulo, antes.titulo.retangulo);
    QCOMPARE(c.texto.retangulo, antes.texto.retangulo);
    QCOMPARE(c.titulo.tamanho, antes.titulo.tamanho);
}

void TstPrevia::tipoForaDaFaixaSoAjusta() {
    // Even an unreadable flag is not looked at: no colour is read for such a slide.
    const QStringList estilo = estiloCom(kVermelho, QStringLiteral(" TLTT"));
    const PreviaAjustada p = ajustarPrevia(FormatoPrevia::Saida169, QSizeF(100, 100), 16);
    // 0 and 8 lie just outside the types 1 to 7 laid out above, and -1 is negative.
    for (int tipo : {0, 8, -1}) {
        Cena c;
        const Cena antes = c;
        disporTransp(c, p, tipo, false, estilo, true, kBranco, kPreto);
        // Saida169 gives the fixed 1366 × 768 size even in a 100 × 100 area, and only that size is
        // set.
        QCOMPARE(c.tamanho, QSizeF(1366, 768));
        QCOMPARE(c.corFundo, antes.corFundo);
        QCOMPARE(c.imagem.retangulo, antes.imagem.retangulo);
        QCOMPARE(c.legenda.visivel, antes.legenda.visivel);
    }
}

QTEST_GUILESS_MAIN(TstPrevia)
#include "tst_previa.moc"
