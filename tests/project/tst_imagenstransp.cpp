/*
 * Tests renumerarImagensTransp, called with a folder, the slide to remove and the slide count.
 * Each case writes named files with known bytes into a temporary folder, runs the call and
 * compares the files' name=bytes listing, sorted by name. The deleted slide's pictures are
 * removed, and later slides' TRANSPn pictures move down one number with their extension kept. The
 * failure case checks that the error names the blocked file and that the pictures keep their
 * bytes.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "document/erro.h"
#include "project/imagenstransp.h"
#include "support/arquivosteste.h"

class TstImagensTransp : public QObject {
    Q_OBJECT

private slots:
    void excluirRenumera_data();
    void excluirRenumera();
    void falhaAoRenomear();
};

void TstImagensTransp::excluirRenumera_data() {
    QTest::addColumn<int>("excluida");
    QTest::addColumn<QStringList>("esperado");  // name=bytes after the delete
    // Removing 2 of 4 deletes both TRANSP2 files, moves TRANSP3.jpeg to TRANSP2.jpeg and
    // TRANSP4.png to TRANSP3.png, and leaves TRANSP12 alone.
    QTest::newRow("2 de 4") << 2
                            << QStringList{"CAPA.jpg=capa", "TRANSP1.png=um", "TRANSP12.png=doze",
                                           "TRANSP2.jpeg=três", "TRANSP3.png=quatro"};
    // Removing the last slide deletes only TRANSP4.png and renames nothing.
    QTest::newRow("a última") << 4 << QStringList{"CAPA.jpg=capa",           "TRANSP1.png=um",
                                                  "TRANSP12.png=doze",       "TRANSP2.jpg=dois",
                                                  "TRANSP2.png=dois antigo", "TRANSP3.jpeg=três"};
    // Removing slide 1 shifts both TRANSP2 files down to TRANSP1, with their extensions kept.
    QTest::newRow("a primeira") << 1
                                << QStringList{"CAPA.jpg=capa",           "TRANSP1.jpg=dois",
                                               "TRANSP1.png=dois antigo", "TRANSP12.png=doze",
                                               "TRANSP2.jpeg=três",       "TRANSP3.png=quatro"};
}

void TstImagensTransp::excluirRenumera() {
    QFETCH(int, excluida);
    QFETCH(QStringList, esperado);
    QTemporaryDir tmp;
    const QDir img(tmp.path());
    // Slide 2 has the copy of an earlier pick beside its current one; TRANSP12 is a leftover
    // whose name only starts like slide 1's.
    const std::pair<const char*, const char*> arquivos[] = {
        {"CAPA.jpg", "capa"},           {"TRANSP1.png", "um"},    {"TRANSP2.jpg", "dois"},
        {"TRANSP2.png", "dois antigo"}, {"TRANSP3.jpeg", "três"}, {"TRANSP4.png", "quatro"},
        {"TRANSP12.png", "doze"}};
    for (const auto& [nome, bytes] : arquivos) escrever(img.filePath(nome), bytes);

    renumerarImagensTransp(img.path(), excluida, 4);

    QStringList depois;
    // Lists only regular files, sorted by name, so the comparison covers both the names and the
    // bytes.
    for (const QString& nome : img.entryList(QDir::Files, QDir::Name))
        depois << nome + u'=' + QString::fromUtf8(ler(img.filePath(nome)));
    QCOMPARE(depois, esperado);
}

void TstImagensTransp::falhaAoRenomear() {
    QTemporaryDir tmp;
    const QDir img(tmp.path());
    escrever(img.filePath("TRANSP2.png"), "dois");
    escrever(img.filePath("TRANSP3.png"), "três");
    // A folder where slide 2's picture must go blocks the rename.
    QVERIFY(img.mkdir("TRANSP1.png"));
    try {
        // The folder named TRANSP1.png keeps TRANSP2.png from moving down to slide 1.
        renumerarImagensTransp(img.path(), 1, 3);
        QFAIL("sem erro");
    } catch (const Erro& e) {
        QVERIFY2(e.texto().contains("TRANSP2.png"), qPrintable(e.texto()));
    }
    // After the error both pictures still hold their original bytes.
    QCOMPARE(ler(img.filePath("TRANSP2.png")), QByteArray("dois"));
    QCOMPARE(ler(img.filePath("TRANSP3.png")), QByteArray("três"));
}

QTEST_GUILESS_MAIN(TstImagensTransp)
#include "tst_imagenstransp.moc"
