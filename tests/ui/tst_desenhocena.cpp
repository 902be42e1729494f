#include <QtTest>

#include <QImageReader>
#include <QPainter>

#include "ui/desenhocena.h"
#include "ui/previatransp.h"

namespace {
constexpr quint32 kBranco = 0xFFFFFFFF;
constexpr quint32 kVermelho = 0xFFFF0000;
constexpr quint32 kAzul = 0xFF0000FF;
constexpr QRgb kVerde = 0xFF00FF00;

// A scene with nothing but its fill: every element hidden.
Cena cenaVazia(QSizeF tamanho, quint32 fundo = kBranco) {
    Cena c;
    c.tamanho = tamanho;
    c.corFundo = fundo;
    c.corBorda = fundo;
    c.titulo.visivel = c.texto.visivel = c.imagem.visivel = c.legenda.visivel = false;
    return c;
}

QImage renderizar(const Cena& c, const QImage& figura = {}, QSize tela = {}) {
    QImage img(tela.isEmpty() ? c.tamanho.toSize() : tela, QImage::Format_ARGB32);
    img.fill(Qt::gray);
    QPainter p(&img);
    desenharCena(p, c, figura);
    return img;
}

bool tinta(QRgb pixel) {
    return qGray(pixel) < 128;
}

// Whether any dark pixel lies inside `dentro` / outside it.
bool tintaEm(const QImage& img, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (tinta(img.pixel(x, y))) return true;
    return false;
}

bool tintaFora(const QImage& img, const QRect& dentro) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!dentro.contains(x, y) && tinta(img.pixel(x, y))) return true;
    return false;
}

TextoCena texto(const QRectF& ret, const QString& conteudo) {
    TextoCena t;
    t.retangulo = ret;
    t.texto = conteudo;
    t.familia = QStringLiteral("Arial");
    t.tamanho = 16;
    t.cor = 0xFF000000;
    return t;
}

void gravarFigura(const QString& caminho, QSize tamanho, QRgb cor, const char* formato = "PNG") {
    QImage figura(tamanho, QImage::Format_ARGB32);
    figura.fill(cor);
    QVERIFY(figura.save(caminho, formato));
}
}  // namespace

class TstDesenhoCena : public QObject {
    Q_OBJECT

private slots:
    void fundoBordaERecorte();
    void ajusteDaImagem_data();
    void ajusteDaImagem();
    void opacidade();
    void textoCortadoNaCaixa();
    void alinhamento_data();
    void alinhamento();
    void cacheDecodificaUmaVez();
    void cacheDecodificaNoTamanhoMostrado_data();
    void cacheDecodificaNoTamanhoMostrado();
    void cacheSoDecodificaDeNovoParaMaior();
    void cenaDesenhadaComImagemReduzida();
    void cacheIgualAoDecodificador_data();
    void cacheIgualAoDecodificador();
    void antecipadaNaoDecodificaDeNovo();
    void miniaturas();
    void previaMostraCena();
};

void TstDesenhoCena::fundoBordaERecorte() {
    Cena c = cenaVazia(QSizeF(100, 80), kVermelho);
    c.corBorda = kAzul;
    // The image element reaches past the scene: nothing may be drawn outside it.
    c.imagem.visivel = true;
    c.imagem.retangulo = QRectF(0, 0, 200, 200);
    QImage verde(10, 10, QImage::Format_ARGB32);
    verde.fill(kVerde);
    c.imagem.opacidade = 0;  // hidden by opacity, so fill and border show
    const QImage img = renderizar(c, verde, QSize(120, 100));
    QCOMPARE(img.pixel(50, 40), QRgb(kVermelho));
    QCOMPARE(img.pixel(0, 0), QRgb(kAzul));
    QCOMPARE(img.pixel(99, 79), QRgb(kAzul));
    QCOMPARE(img.pixel(1, 40), QRgb(kVermelho));

    c.imagem.opacidade = 1;
    const QImage comImagem = renderizar(c, verde, QSize(120, 100));
    QCOMPARE(comImagem.pixel(50, 40), kVerde);
    QCOMPARE(comImagem.pixel(110, 90), QColor(Qt::gray).rgba());
    QCOMPARE(comImagem.pixel(50, 90), QColor(Qt::gray).rgba());
}

void TstDesenhoCena::ajusteDaImagem_data() {
    QTest::addColumn<int>("ajuste");
    QTest::addColumn<QPoint>("ponto");
    QTest::addColumn<bool>("verde");

    // A 200 x 100 picture in a 400 x 400 box: fitted it is 400 x 200, rows 100 to 300.
    const int encaixar = int(Ajuste::Encaixar);
    const int esticar = int(Ajuste::Esticar);
    QTest::newRow("encaixar, centro") << encaixar << QPoint(200, 200) << true;
    QTest::newRow("encaixar, acima") << encaixar << QPoint(200, 60) << false;
    QTest::newRow("encaixar, abaixo") << encaixar << QPoint(200, 340) << false;
    QTest::newRow("encaixar, borda esquerda") << encaixar << QPoint(52, 200) << true;
    QTest::newRow("esticar, acima") << esticar << QPoint(200, 60) << true;
    QTest::newRow("esticar, abaixo") << esticar << QPoint(200, 340) << true;
}

void TstDesenhoCena::ajusteDaImagem() {
    QFETCH(int, ajuste);
    QFETCH(QPoint, ponto);
    QFETCH(bool, verde);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("TRANSP1.png"));
    gravarFigura(caminho, QSize(200, 100), kVerde);

    Cena c = cenaVazia(QSizeF(500, 500));
    c.imagem.visivel = true;
    c.imagem.retangulo = QRectF(50, 0, 400, 400);
    c.imagem.caminho = caminho;
    c.imagem.ajuste = Ajuste(ajuste);

    QImage img(500, 500, QImage::Format_ARGB32);
    QPainter p(&img);
    desenharCena(p, c);  // picture through the shared cache
    p.end();
    QCOMPARE(img.pixel(ponto), verde ? kVerde : QRgb(kBranco));
}

void TstDesenhoCena::opacidade() {
    Cena c = cenaVazia(QSizeF(50, 50));
    c.imagem.visivel = true;
    c.imagem.retangulo = QRectF(0, 0, 50, 50);
    c.imagem.opacidade = 0.5;
    QImage preta(5, 5, QImage::Format_ARGB32);
    preta.fill(Qt::black);
    const int cinza = qGray(renderizar(c, preta).pixel(25, 25));
    QVERIFY2(cinza > 115 && cinza < 140, qPrintable(QString::number(cinza)));
}

// Cut at a character: a long word breaks inside the box and nothing is drawn outside it.
void TstDesenhoCena::textoCortadoNaCaixa() {
    const QRect caixa(20, 20, 100, 40);
    Cena c = cenaVazia(QSizeF(300, 200));
    c.texto = texto(caixa, QString(200, u'W'));
    c.texto.cortarCaractere = true;
    const QImage img = renderizar(c);
    QVERIFY(tintaEm(img, QRect(20, 20, 100, 18)));
    QVERIFY(tintaEm(img, QRect(20, 42, 100, 18)));  // the second line of the same word
    QVERIFY(!tintaFora(img, caixa));

    // Words that fit are not split: "ab cd" in a box one word wide puts "cd" on line two.
    c.texto.texto = QStringLiteral("WWW WWW");
    c.texto.retangulo = QRectF(20, 20, 70, 60);
    const QImage duas = renderizar(c);
    QVERIFY(tintaEm(duas, QRect(20, 42, 70, 18)));
    QVERIFY(!tintaEm(duas, QRect(75, 20, 15, 18)));  // nothing of the second word on line one

    // Word wrap keeps a word whole: one line, however long.
    c.texto.cortarCaractere = false;
    c.texto.texto = QString(10, u'W');
    c.texto.retangulo = QRectF(20, 20, 50, 100);
    const QImage palavra = renderizar(c);
    QVERIFY(tintaEm(palavra, QRect(72, 20, 100, 20)));
    QVERIFY(!tintaEm(palavra, QRect(20, 45, 200, 75)));
}

void TstDesenhoCena::alinhamento_data() {
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QRect>("com");  // where the short text must be
    QTest::addColumn<QRect>("sem");  // where it must not be

    const int inicio = int(Alinhamento::Inicio);
    const int centro = int(Alinhamento::Centro);
    const int fim = int(Alinhamento::Fim);
    // Box 0,0 400 x 200; the text is about 40 wide and 20 high.
    QTest::newRow("esquerda, topo")
        << inicio << inicio << QRect(0, 0, 80, 30) << QRect(120, 40, 280, 160);
    QTest::newRow("direita, base")
        << fim << fim << QRect(320, 170, 80, 30) << QRect(0, 0, 280, 160);
    QTest::newRow("centro, centro")
        << centro << centro << QRect(150, 80, 100, 40) << QRect(0, 0, 400, 60);
}

void TstDesenhoCena::alinhamento() {
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QRect, com);
    QFETCH(QRect, sem);

    Cena c = cenaVazia(QSizeF(400, 200));
    c.titulo = texto(QRectF(0, 0, 400, 200), QStringLiteral("Abc"));
    c.titulo.horizontal = Alinhamento(horizontal);
    c.titulo.vertical = Alinhamento(vertical);
    const QImage img = renderizar(c);
    QVERIFY(tintaEm(img, com));
    QVERIFY(!tintaEm(img, sem));
}

void TstDesenhoCena::cacheDecodificaUmaVez() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("CAPA.png"));
    gravarFigura(caminho, QSize(40, 30), kVerde);

    CacheImagens cache;
    QCOMPARE(cache.imagem(caminho).size(), QSize(40, 30));
    QCOMPARE(cache.imagem(caminho).pixel(5, 5), kVerde);
    QCOMPARE(cache.decodificacoes(), 1);

    // The same name with other content: decoded again.
    gravarFigura(caminho, QSize(60, 30), kVerde);
    QCOMPARE(cache.imagem(caminho).size(), QSize(60, 30));
    QCOMPARE(cache.decodificacoes(), 2);

    // Same size on disk, newer time: decoded again.
    gravarFigura(caminho, QSize(60, 30), kAzul);
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadWrite));
    QVERIFY(arquivo.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                QFileDevice::FileModificationTime));
    arquivo.close();
    QCOMPARE(cache.imagem(caminho).pixel(5, 5), QRgb(kAzul));
    QCOMPARE(cache.decodificacoes(), 3);

    // A missing file is nothing to decode.
    QVERIFY(cache.imagem(dir.filePath(QStringLiteral("nada.png"))).isNull());
    QCOMPARE(cache.decodificacoes(), 3);
}

void TstDesenhoCena::cacheDecodificaNoTamanhoMostrado_data() {
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QSize>("original");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<int>("ajuste");
    QTest::addColumn<QSize>("decodificada");
    const int encaixar = int(Ajuste::Encaixar);
    const int esticar = int(Ajuste::Esticar);
    QTest::newRow("sem área") << "JPEG" << QSize(400, 300) << QSizeF() << esticar
                              << QSize(400, 300);
    QTest::newRow("encaixar, um quarto")
        << "JPEG" << QSize(400, 300) << QSizeF(100, 100) << encaixar << QSize(100, 75);
    // Stretched, the picture must cover both sides of the area: 133 × 100 calls for the half.
    QTest::newRow("esticar, metade")
        << "JPEG" << QSize(400, 300) << QSizeF(100, 100) << esticar << QSize(200, 150);
    QTest::newRow("1920×1080 na prévia")
        << "JPEG" << QSize(1920, 1080) << QSizeF(900.5, 506.2) << encaixar << QSize(960, 540);
    QTest::newRow("1920×1080 em miniatura")
        << "JPEG" << QSize(1920, 1080) << QSizeF(160, 90) << encaixar << QSize(240, 135);
    QTest::newRow("pouco menor que a figura")
        << "JPEG" << QSize(1920, 1080) << QSizeF(1100, 619) << encaixar << QSize(1920, 1080);
    QTest::newRow("área maior que a figura")
        << "JPEG" << QSize(40, 30) << QSizeF(800, 600) << encaixar << QSize(40, 30);
    QTest::newRow("acima do lado máximo")
        << "JPEG" << QSize(3000, 1000) << QSizeF() << esticar << QSize(2048, 682);
    QTest::newRow("área acima do lado máximo")
        << "JPEG" << QSize(3000, 1000) << QSizeF(2600, 2000) << esticar << QSize(2048, 682);
    // Other formats gain nothing from a reduced decode.
    QTest::newRow("png inteiro") << "PNG" << QSize(400, 300) << QSizeF(100, 100) << encaixar
                                 << QSize(400, 300);
    QTest::newRow("png acima do lado máximo")
        << "PNG" << QSize(3000, 1000) << QSizeF(100, 100) << encaixar << QSize(2048, 682);
}

void TstDesenhoCena::cacheDecodificaNoTamanhoMostrado() {
    QFETCH(QString, formato);
    QFETCH(QSize, original);
    QFETCH(QSizeF, area);
    QFETCH(int, ajuste);
    QFETCH(QSize, decodificada);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("TRANSP1.") + formato.toLower());
    gravarFigura(caminho, original, kVerde, qPrintable(formato));

    CacheImagens cache;
    const QImage lida = cache.imagem(caminho, area, Ajuste(ajuste));
    QCOMPARE(lida.size(), decodificada);
    QVERIFY(qGreen(lida.pixel(lida.width() / 2, lida.height() / 2)) > 200);
}

void TstDesenhoCena::cacheSoDecodificaDeNovoParaMaior() {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("CAPA.jpg"));
    gravarFigura(caminho, QSize(800, 600), kVerde, "JPEG");
    CacheImagens cache;

    QCOMPARE(cache.imagem(caminho, QSizeF(200, 200), Ajuste::Encaixar).size(), QSize(200, 150));
    QCOMPARE(cache.decodificacoes(), 1);
    // The same view again, a smaller one, or one differing by rounding: what is kept serves.
    QCOMPARE(cache.imagem(caminho, QSizeF(200, 200), Ajuste::Encaixar).size(), QSize(200, 150));
    QCOMPARE(cache.imagem(caminho, QSizeF(80, 60), Ajuste::Esticar).size(), QSize(200, 150));
    QCOMPARE(cache.imagem(caminho, QSizeF(201, 151), Ajuste::Esticar).size(), QSize(200, 150));
    QCOMPARE(cache.decodificacoes(), 1);

    // A bigger view (the slide show, a maximised window) decodes the bigger picture once.
    QCOMPARE(cache.imagem(caminho, QSizeF(400, 400), Ajuste::Encaixar).size(), QSize(400, 300));
    QCOMPARE(cache.decodificacoes(), 2);
    QCOMPARE(cache.imagem(caminho, QSizeF(200, 200), Ajuste::Encaixar).size(), QSize(400, 300));
    QCOMPARE(cache.imagem(caminho).size(), QSize(800, 600));
    QCOMPARE(cache.decodificacoes(), 3);
    QCOMPARE(cache.imagem(caminho, QSizeF(400, 400), Ajuste::Encaixar).size(), QSize(800, 600));
    QCOMPARE(cache.decodificacoes(), 3);
}

// A scene drawn through a scaled painter (a thumbnail) takes the picture reduced for the drawn
// size and still fills the image area with it.
void TstDesenhoCena::cenaDesenhadaComImagemReduzida() {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("TRANSP2.jpg"));
    gravarFigura(caminho, QSize(1600, 1200), kAzul, "JPEG");
    cacheImagens().esquecerTudo();
    Cena c = cenaVazia(QSizeF(400, 300));
    c.imagem.visivel = true;
    c.imagem.opacidade = 1;
    c.imagem.ajuste = Ajuste::Esticar;
    c.imagem.retangulo = QRectF(0, 0, 400, 300);
    c.imagem.caminho = caminho;

    QImage img(QSize(100, 75), QImage::Format_ARGB32);
    img.fill(Qt::gray);
    QPainter p(&img);
    p.scale(0.25, 0.25);
    desenharCena(p, c);
    p.end();
    const QRgb meio = img.pixel(50, 37);
    QVERIFY2(qBlue(meio) > 200 && qRed(meio) < 40 && qGreen(meio) < 40,
             qPrintable(QString::number(meio, 16)));
    // An eighth is the deepest cheap reduction.
    QCOMPARE(imagemDaCena(c.imagem, 0.25).size(), QSize(200, 150));
    cacheImagens().esquecerTudo();
}

// Gradients and noise, so that every pixel of a decode counts.
void gravarFoto(const QString& caminho, QSize tamanho) {
    QImage foto(tamanho, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x)
            foto.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
    QVERIFY(foto.save(caminho, "JPEG", 85));
}

void TstDesenhoCena::cacheIgualAoDecodificador_data() {
    QTest::addColumn<QSizeF>("area");
    // Whole (eight megabytes, in huge pages), halved, and small enough for ordinary memory.
    QTest::newRow("inteira") << QSizeF();
    QTest::newRow("metade") << QSizeF(900, 500);
    QTest::newRow("oitavo") << QSizeF(200, 100);
}

void TstDesenhoCena::cacheIgualAoDecodificador() {
    QFETCH(QSizeF, area);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("TRANSP4.jpg"));
    gravarFoto(caminho, QSize(1920, 1080));
    CacheImagens cache;
    const QImage lida = cache.imagem(caminho, area, Ajuste::Encaixar);

    QImageReader leitor(caminho);
    if (lida.size() != leitor.size()) leitor.setScaledSize(lida.size());
    QCOMPARE(lida, leitor.read());
}

void TstDesenhoCena::antecipadaNaoDecodificaDeNovo() {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("CAPA.jpg"));
    const QString b = dir.filePath(QStringLiteral("TRANSP1.jpg"));
    const QString c = dir.filePath(QStringLiteral("TRANSP2.jpg"));
    for (const QString& caminho : {a, b, c}) gravarFoto(caminho, QSize(1920, 1080));
    CacheImagens cache;

    cache.antecipar(a, QSizeF(1024, 768), Ajuste::Esticar);
    cache.antecipar(a, QSizeF(1024, 768), Ajuste::Esticar);
    QCOMPARE(cache.decodificacoes(), 1);
    QCOMPARE(cache.imagem(a, QSizeF(1024, 768), Ajuste::Esticar).size(), QSize(1920, 1080));
    QCOMPARE(cache.decodificacoes(), 1);
    // Already kept: nothing to start.
    cache.antecipar(a, QSizeF(1024, 768), Ajuste::Esticar);
    QCOMPARE(cache.decodificacoes(), 1);

    // Rewritten after the decode began: the new content is decoded.
    cache.antecipar(b, QSizeF(480, 270), Ajuste::Encaixar);
    gravarFigura(b, QSize(1920, 1080), kVerde, "JPEG");
    QFile arquivo(b);
    QVERIFY(arquivo.open(QIODevice::ReadWrite));
    QVERIFY(arquivo.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                QFileDevice::FileModificationTime));
    arquivo.close();
    const QImage nova = cache.imagem(b, QSizeF(480, 270), Ajuste::Encaixar);
    QCOMPARE(cache.decodificacoes(), 3);
    QVERIFY(qGreen(nova.pixel(10, 10)) > 200 && qRed(nova.pixel(10, 10)) < 40);

    // A file the program renamed or deleted is not taken from a decode begun before.
    cache.antecipar(c, QSizeF(480, 270), Ajuste::Encaixar);
    cache.esquecer(c);
    QVERIFY(!cache.imagem(c, QSizeF(480, 270), Ajuste::Encaixar).isNull());
    QCOMPARE(cache.decodificacoes(), 5);
}

void TstDesenhoCena::miniaturas() {
    QList<QImage> figuras;
    for (int tipo = 0; tipo <= 7; ++tipo) {
        const QImage m = miniaturaTipo(tipo, QSize(160, 90));
        QCOMPARE(m.size(), QSize(160, 90));
        // The wide size gets the wide layout: the scene fills it edge to edge.
        QVERIFY(qAlpha(m.pixel(1, 45)) == 255 && qAlpha(m.pixel(158, 45)) == 255);
        for (const QImage& outra : figuras) QVERIFY(m != outra);
        figuras.append(m);
    }
    // Type 5 has no picture, type 6 nothing but one.
    const auto temFigura = [](const QImage& m) {
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                const QColor c = m.pixelColor(x, y);
                if (c.green() > 120 && c.red() < 100 && c.blue() < 150) return true;
            }
        return false;
    };
    QVERIFY(!temFigura(figuras.at(5)));
    QVERIFY(temFigura(figuras.at(6)));

    // A square keeps the 4:3 scene's proportions, centred between empty bands.
    const QImage quadrada = miniaturaTipo(1, QSize(150, 150));
    QCOMPARE(qAlpha(quadrada.pixel(75, 2)), 0);
    QCOMPARE(qAlpha(quadrada.pixel(75, 75)), 255);

    QVERIFY(miniaturaTipo(8, QSize(160, 90)).isNull());
    QVERIFY(miniaturaTipo(-1, QSize(160, 90)).isNull());
}

void TstDesenhoCena::previaMostraCena() {
    PreviaTransp previa;
    QCOMPARE(previa.size(), QSize(1024, 768));
    QCOMPARE(previa.objectName(), QStringLiteral("vsTransp"));

    Cena c = cenaVazia(QSizeF(320, 180), kVermelho);
    previa.definirCena(c);
    QCOMPARE(previa.size(), QSize(320, 180));
    QCOMPARE(previa.cena(), c);
    const QImage img = previa.grab().toImage();
    QCOMPARE(img.pixel(160, 90), QRgb(kVermelho));
}

QTEST_MAIN(TstDesenhoCena)
#include "tst_desenhocena.moc"
