/*
 * Checks the script-parsing helpers against small in-memory scripts: comment detection, extension
 * extraction from paths and image lines, and the block search functions. roteiro() puts three
 * title lines first, so the first block line sits at index 3, and every expected index below
 * counts from there. localizarBloco yields a header index. localizarCampo, localizarFimBloco and
 * lerConteudo take that index as their starting point. The last test checks that all three throw
 * the same Erro when a block never reaches its end marker.
 */
#include <QtTest>

#include "document/erro.h"
#include "document/roteiro.h"

namespace {
// Line that closes a block; a commented copy of it does not count, as blocoSemFim shows.
const QString kFim = QStringLiteral("!(FDT)");
// Placeholder field value. As the first content line it leaves the content empty; later in the
// content it is kept as ordinary text.
const QString kVazio = QStringLiteral("*.*");
// Comment line; localizarCampo and lerConteudo skip it wherever it appears between fields or
// content lines.
const QString kNota = QStringLiteral("// nota");

// Title, authors and separator, then the given lines.
QStringList roteiro(const QStringList& blocos) {
    return QStringList{QStringLiteral("Relatório"), QStringLiteral("Autor"),
                       QStringLiteral("//----")} +
           blocos;
}
}  // namespace

class TstRoteiro : public QObject {
    Q_OBJECT

private slots:
    void comentario_data();
    void comentario();
    void extensaoDoArquivo_data();
    void extensaoDoArquivo();
    void extensaoDaLinha_data();
    void extensaoDaLinha();
    void bloco_data();
    void bloco();
    void campos();
    void conteudo_data();
    void conteudo();
    void blocoSemFim_data();
    void blocoSemFim();
};

void TstRoteiro::comentario_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<bool>("esperado");
    // Only a line whose first two characters are slashes is a comment, so a single slash, a
    // leading blank or an empty line fails.
    QTest::newRow("barras") << "//" << true;
    QTest::newRow("texto depois") << "// nota" << true;
    QTest::newRow("uma barra") << "/ nota" << false;
    QTest::newRow("branco antes") << " //" << false;
    QTest::newRow("vazia") << "" << false;
}

void TstRoteiro::comentario() {
    QFETCH(QString, linha);
    QFETCH(bool, esperado);
    QCOMPARE(linhaComentario(linha), esperado);
}

// The extension runs from the first dot of the name after the last separator, slash or backslash,
// to the end. Dots in folder names are ignored, and "perfil.final.png" gives ".final.png". A name
// without a dot gives an empty string.
void TstRoteiro::extensaoDoArquivo_data() {
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("png") << "C:\\Fotos\\mapa.png"
                         << ".png";
    QTest::newRow("jpeg") << "C:\\Fotos\\perfil.jpeg"
                          << ".jpeg";
    QTest::newRow("ponto na pasta") << "C:\\Meus.Dados\\mapa.png"
                                    << ".png";
    QTest::newRow("ponto na pasta, barra") << "/home/u/Meus.Dados/mapa.png"
                                           << ".png";
    QTest::newRow("barras misturadas") << "C:/a.b\\c\\foto.gif"
                                       << ".gif";
    QTest::newRow("dois pontos no nome") << "C:\\Fotos\\perfil.final.png"
                                         << ".final.png";
    QTest::newRow("sem ponto") << "C:\\Fotos.x\\mapa"
                               << "";
    QTest::newRow("só o nome") << "mapa.bmp"
                               << ".bmp";
}

void TstRoteiro::extensaoDoArquivo() {
    QFETCH(QString, caminho);
    QFETCH(QString, esperado);
    QCOMPARE(extensaoArquivo(caminho), esperado);
}

// Only the last five characters are searched for a dot. In "CAPA.tiff2" they are "tiff2", and the
// dot is sixth from the end, so the result is empty. "a.b" is shorter than five characters and
// still yields ".b".
void TstRoteiro::extensaoDaLinha_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("png") << "..\\IMG\\TRANSP3.png"
                         << ".png";
    QTest::newRow("jpeg") << "..\\IMG\\CAPA.jpeg"
                          << ".jpeg";
    // Only the last five characters count, so the name's second extension is lost.
    QTest::newRow("dois pontos") << "..\\IMG\\TRANSP1.final.png"
                                 << ".png";
    QTest::newRow("extensão longa") << "..\\IMG\\CAPA.tiff2"
                                    << "";
    QTest::newRow("linha curta") << "a.b"
                                 << ".b";
    QTest::newRow("sem ponto") << "..\\IMG\\CAPA"
                               << "";
}

void TstRoteiro::extensaoDaLinha() {
    QFETCH(QString, linha);
    QFETCH(QString, esperado);
    QCOMPARE(extensaoLinhaImagem(linha), esperado);
}

void TstRoteiro::bloco_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("ateAPenultima");
    QTest::addColumn<int>("esperado");

    // Indices: $CAPA at 3, $TRANSP10 at 7, $TRANSP1 at 14. Block 1 must skip $TRANSP10 because a
    // header matches as a whole line, not as a prefix, and no header exists for block 2.
    const QStringList dez =
        roteiro({"$CAPA", kVazio, kVazio, kFim, "$TRANSP10", "1", kVazio, kVazio, kVazio, kVazio,
                 kFim, "$TRANSP1", "1", kVazio, kVazio, kVazio, kVazio, kFim});
    QTest::newRow("capa") << dez << 0 << false << 3;
    QTest::newRow("1 não para em 10") << dez << 1 << false << 14;
    QTest::newRow("10") << dez << 10 << false << 7;
    QTest::newRow("ausente") << dez << 2 << false << -1;

    // A title whose text equals the next slide's header is found before that header.
    const QStringList titulo = roteiro({"$TRANSP1", "1", "$TRANSP2", kVazio, kVazio, kFim,
                                        "$TRANSP2", "1", kVazio, kVazio, kVazio, kVazio, kFim});
    QTest::newRow("título igual ao cabeçalho") << titulo << 2 << false << 5;

    // Leading blank, lower case, trailing blank and a leading zero each make the line differ from
    // $TRANSP1, so none of them matches.
    const QStringList inexatos = roteiro({" $TRANSP1", "$transp1", "$TRANSP1 ", "$TRANSP01"});
    QTest::newRow("só a linha inteira e exata") << inexatos << 1 << false << -1;

    // The header is the final line, at index 7. With ateAPenultima true the search stops before
    // the last line and returns -1.
    const QStringList ultima = roteiro({"$CAPA", kVazio, kVazio, kFim, "$TRANSP1"});
    QTest::newRow("última linha, todas") << ultima << 1 << false << 7;
    QTest::newRow("última linha, até a penúltima") << ultima << 1 << true << -1;
    // An empty list returns -1 instead of failing.
    QTest::newRow("lista vazia") << QStringList() << 0 << true << -1;
}

void TstRoteiro::bloco() {
    QFETCH(QStringList, linhas);
    QFETCH(int, numero);
    QFETCH(bool, ateAPenultima);
    QFETCH(int, esperado);
    QCOMPARE(localizarBloco(linhas, numero, ateAPenultima), esperado);
}

void TstRoteiro::campos() {
    // Layout: header 7, comments at 8, 10, 11 and 14, fields at 9, 12, 13, 15 and 16, end marker
    // 17. Field numbers count only non-comment lines, and the sixth would be the end marker, so it
    // is -1.
    const QStringList linhas =
        roteiro({"$CAPA", kVazio, kVazio, kFim, "$TRANSP1", kNota, "3", kNota, kNota, "Título",
                 "..\\IMG\\TRANSP1.png", kNota, "Legenda", "texto", kFim, "$TRANSP2", "5", kFim});
    const int t1 = localizarBloco(linhas, 1);
    QCOMPARE(t1, 7);
    const QList<int> esperados{9, 12, 13, 15, 16};
    for (int k = 1; k <= esperados.size(); ++k)
        QCOMPARE(localizarCampo(linhas, t1, k), esperados[k - 1]);
    QCOMPARE(localizarCampo(linhas, t1, 6), -1);
    QCOMPARE(localizarFimBloco(linhas, t1), 17);

    // A block that ends right after its type line has no further fields.
    const int t2 = localizarBloco(linhas, 2);
    // t2 is 18 and field 1 is the "5" at 19; the line after it is already the end marker.
    QCOMPARE(localizarCampo(linhas, t2, 1), t2 + 1);
    QCOMPARE(localizarCampo(linhas, t2, 2), -1);
    QVERIFY(lerConteudo(linhas, t2).isEmpty());
}

void TstRoteiro::conteudo_data() {
    QTest::addColumn<QStringList>("corpo");
    QTest::addColumn<QStringList>("esperado");
    // Four fields follow the header. Content is read from the next non-comment line up to the
    // first end marker.
    const QStringList campos{"1", kVazio, kVazio, kVazio};
    QTest::newRow("duas linhas") << campos + QStringList{"a", "b", kFim} << QStringList{"a", "b"};
    QTest::newRow("comentários entre linhas")
        << QStringList{"1", kNota, kVazio, kVazio, kNota, kVazio, kNota, "a", kNota, "b", kFim}
        << QStringList{"a", "b"};
    QTest::newRow("vazio") << campos + QStringList{kVazio, kFim} << QStringList();
    // A placeholder as the first content line ends the content, even when text follows it.
    QTest::newRow("vazio seguido de texto")
        << campos + QStringList{kVazio, "x", kFim} << QStringList();
    QTest::newRow("*.* no meio fica")
        << campos + QStringList{"a", kVazio, kFim} << QStringList{"a", kVazio};
    // Reading stops at the first end marker; lines after it belong to no content.
    QTest::newRow("fim no meio do texto")
        << campos + QStringList{"a", kFim, "b", kFim} << QStringList{"a"};
    QTest::newRow("sem conteúdo") << campos + QStringList{kFim} << QStringList();
}

void TstRoteiro::conteudo() {
    QFETCH(QStringList, corpo);
    QFETCH(QStringList, esperado);
    const QStringList linhas = roteiro(QStringList{"$TRANSP1"} + corpo);
    QCOMPARE(lerConteudo(linhas, localizarBloco(linhas, 1)), esperado);
}

void TstRoteiro::blocoSemFim_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<int>("numero");
    // Each script has a header that can be found but no end marker after it. The cases are: a
    // marker only before the header, a commented marker, and the header as the last line.
    QTest::newRow("capa sem fim") << roteiro({"$CAPA", kVazio, kVazio}) << 0;
    QTest::newRow("transparência sem fim")
        << roteiro({"$CAPA", kVazio, kVazio, kFim, "$TRANSP3", "1", "t", kVazio, kVazio, "a"}) << 3;
    QTest::newRow("fim comentado") << roteiro({"$TRANSP3", "1", "//!(FDT)"}) << 3;
    QTest::newRow("cabeçalho na última linha") << roteiro({"$TRANSP3"}) << 3;
}

void TstRoteiro::blocoSemFim() {
    QFETCH(QStringList, linhas);
    QFETCH(int, numero);
    const int cabecalho = localizarBloco(linhas, numero);
    QVERIFY(cabecalho > 0);
    // All three functions must throw this exact message, naming the header that cabecalhoTransp
    // builds for the block number.
    const QString texto = QStringLiteral("O bloco %1 do roteiro não termina com !(FDT).")
                              .arg(cabecalhoTransp(numero));
    const auto verificar = [&](auto&& chamada) {
        try {
            chamada();
            QFAIL("Erro esperado");
        } catch (const Erro& e) {
            QCOMPARE(e.texto(), texto);
        }
    };
    verificar([&] { localizarFimBloco(linhas, cabecalho); });
    verificar([&] { localizarCampo(linhas, cabecalho, 1); });
    verificar([&] { lerConteudo(linhas, cabecalho); });
}

QTEST_GUILESS_MAIN(TstRoteiro)
#include "tst_roteiro.moc"
