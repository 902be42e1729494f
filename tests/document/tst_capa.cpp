/*
 * Checks with Qt Test how the cover block of a script is found and filled. linhaCampoCapa finds
 * the first line that is exactly "$CAPA" and returns the index of its image or caption line,
 * skipping lines that start with "//". It throws Erro when the block, a field or the block's end
 * is missing, with an ERRO 000001 message in the compared cases. nomeCopiaImagem, linhaImagemCapa
 * and linhaLegenda give the name of a copied image and the lines written into the block.
 */
#include <QtTest>

#include "document/capa.h"
#include "document/documento.h"
#include "document/erro.h"

namespace {
// A function: the document's own constants are not ready while statics are initialised.
QString separador() {
    // Index 2 of the initial script is the separator line, which starts with "//" and so is
    // skipped as a comment.
    return Documento::roteiroInicial().at(2);
}
const QString kCapaAusente = QStringLiteral(
    "ERRO 000001: A capa não foi encontrada no código de compilação!\n"
    "A imagem e a legenda da capa não foram alteradas.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.");
const QString kSemImagem = QStringLiteral(
    "ERRO 000001: A capa está incompleta no código de compilação (falta a linha da imagem)!\n"
    "A imagem e a legenda da capa não foram alteradas.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.");
const QString kSemLegenda = QStringLiteral(
    "ERRO 000001: A capa está incompleta no código de compilação (falta a linha da legenda)!\n"
    "A imagem e a legenda da capa não foram alteradas.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.");

QStringList roteiro(const QStringList& capa) {
    // Title, author and separator take indices 0 to 2, so the given cover block starts at index 3,
    // and a "$TRANSP1" block follows it.
    return QStringList{QStringLiteral("Título"), QStringLiteral("Autor"), separador()}
           << capa
           << QStringList{QStringLiteral("$TRANSP1"), QStringLiteral("1"),   QStringLiteral("*.*"),
                          QStringLiteral("*.*"),      QStringLiteral("*.*"), QStringLiteral("*.*"),
                          QStringLiteral("!(FDT)")};
}
}  // namespace

class TstCapa : public QObject {
    Q_OBJECT

private slots:
    void linhaDosCampos_data() {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<int>("imagem");  // index expected, -1: fails with `erroImagem`
        QTest::addColumn<int>("legenda");
        QTest::addColumn<QString>("erroImagem");
        QTest::addColumn<QString>("erroLegenda");

        const QString fim = QStringLiteral("!(FDT)");
        const QString capa = QStringLiteral("$CAPA");
        // Worked example: "$CAPA" is at 3, the image at 4 and the caption at 5.
        QTest::newRow("bloco completo")
            << roteiro({capa, QStringLiteral("*.*"), QStringLiteral("*.*"), fim}) << 4 << 5
            << QString() << QString();
        // "// imagem" at 4 and "//" at 6 are skipped, so the fields land at 5 and 7.
        QTest::newRow("comentários entre os campos")
            << roteiro({capa, QStringLiteral("// imagem"), QStringLiteral("..\\IMG\\CAPA.png"),
                        QStringLiteral("//"), QStringLiteral("Legenda"), fim})
            << 5 << 7 << QString() << QString();
        // Writing there would overwrite the block's end and then the slide's header.
        QTest::newRow("bloco vazio")
            << roteiro({capa, fim}) << -1 << -1 << kSemImagem << kSemLegenda;
        // After the image the only line left is a comment and then the block's end, so no caption
        // line is found.
        QTest::newRow("bloco sem legenda")
            << roteiro({capa, QStringLiteral("*.*"), QStringLiteral("// só um campo"), fim}) << 4
            << -1 << QString() << kSemLegenda;
        // A trailing space is enough for "$CAPA " not to count as the header.
        QTest::newRow("sem capa") << roteiro({QStringLiteral("$CAPA "), QStringLiteral("*.*"),
                                              QStringLiteral("*.*"), fim})
                                  << -1 << -1 << kCapaAusente << kCapaAusente;
        QTest::newRow("roteiro vazio") << QStringList() << -1 << -1 << kCapaAusente << kCapaAusente;
        // The first "$CAPA" wins even at index 0. "Autor" becomes the image, the separator at 2 is
        // skipped, and the second "$CAPA" at 3 becomes the caption.
        QTest::newRow("capa como texto de campo anterior")
            << QStringList{QStringLiteral("$CAPA"), QStringLiteral("Autor"), separador(), capa,
                           QStringLiteral("*.*"),   QStringLiteral("*.*"),   fim}
            << 1 << 3 << QString() << QString();
    }

    void linhaDosCampos() {
        QFETCH(QStringList, linhas);
        QFETCH(int, imagem);
        QFETCH(int, legenda);
        QFETCH(QString, erroImagem);
        QFETCH(QString, erroLegenda);

        // Each field is checked on its own, so one failed lookup does not hide the other; QVERIFY2
        // and QCOMPARE here return only from the lambda.
        const auto verificar = [&](CampoCapa campo, int esperado, const QString& erro) {
            try {
                const int linha = linhaCampoCapa(linhas, campo);
                // Reached only without an exception, which is wrong for a row that expects an
                // error.
                QVERIFY2(erro.isEmpty(), "deveria ter falhado");
                QCOMPARE(linha, esperado);
            } catch (const Erro& e) {
                QCOMPARE(e.texto(), erro);
            }
        };
        verificar(CampoCapa::Imagem, imagem, erroImagem);
        verificar(CampoCapa::Legenda, legenda, erroLegenda);
    }

    void blocoSemFimFalha() {
        // roteiro({}) already ends with "!(FDT)", so the "$CAPA" added after it has no end line at
        // all.
        const QStringList linhas = roteiro({})
                                   << QStringLiteral("$CAPA") << QStringLiteral("// nada mais");
        // Only the exception type is checked here.
        QVERIFY_THROWS_EXCEPTION(Erro, linhaCampoCapa(linhas, CampoCapa::Imagem));
    }

    void nomesELinhas_data() {
        QTest::addColumn<int>("transp");
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<QString>("nome");

        // Transparency 0 gives CAPA and any other number n gives TRANSPn; the chosen file's
        // extension is kept.
        QTest::newRow("capa") << 0 << QStringLiteral("/home/u/Fotos/mapa.png")
                              << QStringLiteral("CAPA.png");
        // A Windows path with backslashes still yields only the extension.
        QTest::newRow("transparência 3")
            << 3 << QStringLiteral("C:\\Fotos\\mapa.png") << QStringLiteral("TRANSP3.png");
        // The extension comes from the file name, not from a dot in a folder name.
        QTest::newRow("transparência 12, pasta com ponto")
            << 12 << QStringLiteral("/home/u/Meus.Dados/perfil.jpeg")
            << QStringLiteral("TRANSP12.jpeg");
        // No extension in the chosen file means none in the copy's name.
        QTest::newRow("sem extensão")
            << 1 << QStringLiteral("/tmp/foto") << QStringLiteral("TRANSP1");
    }

    void nomesELinhas() {
        QFETCH(int, transp);
        QFETCH(QString, escolhido);
        QFETCH(QString, nome);
        QCOMPARE(nomeCopiaImagem(transp, escolhido), nome);
    }

    void linhasGravadas() {
        // The extension passed includes its dot; an empty one leaves the bare CAPA path.
        QCOMPARE(linhaImagemCapa(QStringLiteral(".jpg")), QStringLiteral("..\\IMG\\CAPA.jpg"));
        QCOMPARE(linhaImagemCapa(QString()), QStringLiteral("..\\IMG\\CAPA"));
        QCOMPARE(linhaLegenda(QStringLiteral("Mapa do Brasil")), QStringLiteral("Mapa do Brasil"));
        // An empty caption is written as "*.*", the same placeholder the test blocks use for an
        // empty field.
        QCOMPARE(linhaLegenda(QString()), QStringLiteral("*.*"));
    }
};

QTEST_GUILESS_MAIN(TstCapa)
#include "tst_capa.moc"
