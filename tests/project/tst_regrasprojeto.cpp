/*
 * Data-driven tests for four project rules: rebuilding the list of slide types from a script,
 * naming a copy folder after a title, adding the .zip extension, and choosing where BIN lives.
 * Each _data method fills rows, and its partner slot fetches one row and compares what the free
 * function returns. Scripts are built from cabeca() plus bloco() blocks. The failure rows expect
 * an Erro whose text names the slide that broke the walk.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "document/erro.h"
#include "project/regrasprojeto.h"
#include "project/textosprojeto.h"

namespace {
// The script's opening: title, author, a comment line and the $CAPA block with its fields and end
// marker. On its own it yields no slide types, as the "só a capa" row shows.
QStringList cabeca() {
    return {"Título", "Autor", "//---", "$CAPA", "*.*", "*.*", "!(FDT)"};
}

// Block of slide n: marker, type line, four empty-field markers and the end marker. For example,
// bloco(2, "7") gives "$TRANSP2", "7", "*.*" four times, then "!(FDT)".
QStringList bloco(int n, const QString& tipo) {
    return {QStringLiteral("$TRANSP%1").arg(n), tipo, "*.*", "*.*", "*.*", "*.*", "!(FDT)"};
}
}  // namespace

class TstRegrasProjeto : public QObject {
    Q_OBJECT

private slots:
    void reconstruirTransps_data();
    void reconstruirTransps();
    void reconstruirTranspsFalha_data();
    void reconstruirTranspsFalha();
    void nomePastaCopia_data();
    void nomePastaCopia();
    void nomePastaCopiaLongo_data();
    void nomePastaCopiaLongo();
    void comExtensaoZip_data();
    void comExtensaoZip();
    void localizarBin();
};

void TstRegrasProjeto::reconstruirTransps_data() {
    QTest::addColumn<QStringList>("roteiro");
    QTest::addColumn<QList<int>>("tipos");

    // An empty script and a cover-only script both give an empty list, not an error.
    QTest::newRow("sem linhas") << QStringList() << QList<int>();
    QTest::newRow("só a capa") << cabeca() << QList<int>();
    // Slides 1 and 2 in order give their types in order: {3, 7}.
    QTest::newRow("tipos 3 e 7") << cabeca() + bloco(1, "3") + bloco(2, "7") << QList<int>{3, 7};
    // Lines starting with // between the marker and the type are skipped, so the type read is 5.
    QTest::newRow("comentários antes do tipo")
        << cabeca() + QStringList{"$TRANSP1", "// nota", "//", "5", "*.*", "!(FDT)"}
        << QList<int>{5};
    // The walk looks for 1 first; the marker of 2 that stands before it is passed over.
    QTest::newRow("fora de ordem") << cabeca() + bloco(2, "4") + bloco(1, "6") << QList<int>{6};
    // Type 8 on slide 1 ends the walk with nothing added, so slide 2's type never appears.
    QTest::newRow("tipo 8 encerra a lista")
        << cabeca() + bloco(1, "8") + bloco(2, "2") << QList<int>();
    // Type 0 stops the walk at slide 2 but keeps what came before: slide 1's 1 stays, and slide 3
    // is not reached.
    QTest::newRow("tipo 0 no segundo")
        << cabeca() + bloco(1, "1") + bloco(2, "0") + bloco(3, "2") << QList<int>{1};
    // The marker must match as a whole line: $TRANSP10 is not taken for slide 1, so no slide is
    // found.
    QTest::newRow("TRANSP10 não é TRANSP1") << cabeca() + bloco(10, "2") << QList<int>();
}

// The :: prefix reaches the free function rather than this slot of the same name.
void TstRegrasProjeto::reconstruirTransps() {
    QFETCH(QStringList, roteiro);
    QFETCH(QList<int>, tipos);
    QCOMPARE(::reconstruirTransps(roteiro), tipos);
}

void TstRegrasProjeto::reconstruirTranspsFalha_data() {
    QTest::addColumn<QStringList>("roteiro");
    QTest::addColumn<QString>("erro");

    // The walk checks each slide's type in order. In the second row, slide 1's valid 2 passes and
    // slide 2's empty type fails with #2.
    const QString tipo1 = "Erro na identificação do tipo na transparência #1. Dado inválido.";
    const QString tipo2 = "Erro na identificação do tipo na transparência #2. Dado inválido.";
    QTest::newRow("tipo não numérico") << cabeca() + bloco(1, "x") << tipo1;
    QTest::newRow("tipo vazio no segundo") << cabeca() + bloco(1, "2") + bloco(2, "") << tipo2;
    // The walk goes on at the next line, so a field that reads like the next marker counts.
    QTest::newRow("título igual ao próximo marcador")
        << cabeca() + QStringList{"$TRANSP1", "1", "$TRANSP2", "*.*", "*.*", "*.*", "!(FDT)"}
        << tipo2;
    // A marker on the last line fails with the end-of-script error for that slide's number.
    QTest::newRow("marcador na última linha")
        << cabeca() + QStringList{"$TRANSP1"} << TextoProjeto::ErroFimRoteiro.arg(1);
    // The comments after the marker are skipped, and running out of lines while skipping them
    // gives the end-of-script error for slide 2.
    QTest::newRow("só comentários depois do marcador")
        << cabeca() + bloco(1, "1") + QStringList{"$TRANSP2", "// a", "// b"}
        << TextoProjeto::ErroFimRoteiro.arg(2);
}

void TstRegrasProjeto::reconstruirTranspsFalha() {
    QFETCH(QStringList, roteiro);
    QFETCH(QString, erro);
    // A return without a throw fails the row. Only Erro is caught here, so any other exception
    // type is not handled by this slot.
    try {
        ::reconstruirTransps(roteiro);
        QFAIL("no error");
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), erro);
    }
}

void TstRegrasProjeto::nomePastaCopia_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("nome");

    QTest::newRow("comum") << "Relatório anual"
                           << "Relatório anual";
    QTest::newRow("sem título") << "Apresentação sem título"
                                << "Apresentação sem título";
    // Empty, "." and dot-only titles become one underscore per character, at least one, so the
    // name is never empty, "." or "..".
    QTest::newRow("vazio") << ""
                           << "_";
    QTest::newRow("ponto") << "."
                           << "_";
    QTest::newRow("dois pontos") << ".."
                                 << "__";
    QTest::newRow("três pontos") << "..."
                                 << "___";
    // Slashes turn into underscores while the dots stay, so "../../x" becomes ".._.._x", a single
    // name that cannot climb.
    QTest::newRow("subir duas pastas") << "../../x"
                                       << ".._.._x";
    QTest::newRow("barra") << "a/b"
                           << "a_b";
    QTest::newRow("barra invertida") << "a\\b"
                                     << "a_b";
    QTest::newRow("só barra") << "/"
                              << "_";
    QTest::newRow("caminho absoluto") << "/etc"
                                      << "_etc";
    QTest::newRow("unidade") << "C:x"
                             << "C_x";
    // Colon and backslash each take their own underscore: "C:\\x" gives "C__x".
    QTest::newRow("unidade e raiz") << "C:\\x"
                                    << "C__x";
    QTest::newRow("tabulação") << "a\tb"
                               << "a_b";
    // A dot between other characters is kept as it is.
    QTest::newRow("ponto no meio") << "v1.2"
                                   << "v1.2";
}

// The name is right, and on a real folder it is exactly one folder directly inside CPSEG.
void TstRegrasProjeto::nomePastaCopia() {
    QFETCH(QString, titulo);
    QFETCH(QString, nome);
    const QString obtido = ::nomePastaCopia(titulo);
    QCOMPARE(obtido, nome);

    // Creating the folder for real checks that the name resolves to a direct child of CPSEG: its
    // canonical parent must equal CPSEG's canonical path.
    QTemporaryDir tmp;
    const QString copias = tmp.filePath("CPSEG");
    QVERIFY(QDir().mkpath(copias));
    const QString pasta = copias + u'/' + obtido;
    QVERIFY(QDir().mkdir(pasta));
    const QFileInfo info(pasta);
    QCOMPARE(QFileInfo(info.canonicalFilePath()).absolutePath(),
             QFileInfo(copias).canonicalFilePath());
    // Only CPSEG exists in the temporary root afterwards, so no name created anything beside it.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"CPSEG"});
}

void TstRegrasProjeto::nomePastaCopiaLongo_data() {
    QTest::addColumn<QString>("titulo");
    // 300 "ã" take 600 UTF-8 bytes, and 100 emoji are surrogate pairs taking 400 bytes. Both must
    // be cut below 255 bytes.
    QTest::newRow("acentos") << QString(300, u'ã');
    QTest::newRow("fora do plano básico") << QString::fromUtf8("😀").repeated(100);
    // 301 characters cut down to a size limit could leave dots only, which the checks below
    // reject.
    QTest::newRow("pontos e depois letra") << QString(300, u'.') + "x";
}

// Long titles are cut to a name the file system takes, without breaking a character, and a
// cut that leaves only dots still names a folder of its own.
void TstRegrasProjeto::nomePastaCopiaLongo() {
    QFETCH(QString, titulo);
    const QString nome = ::nomePastaCopia(titulo);
    QVERIFY(nome.toUtf8().size() <= 255);
    QVERIFY(nome.size() > 0);
    // isValidUtf16 fails if the cut split a surrogate pair.
    QVERIFY(nome.isValidUtf16());
    QVERIFY(nome.count(u'.') != nome.size());
    QTemporaryDir tmp;
    // mkdir proves the file system accepts the cut name.
    QVERIFY(QDir(tmp.path()).mkdir(nome));
}

void TstRegrasProjeto::comExtensaoZip_data() {
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<QString>("pacote");
    QTest::newRow("sem extensão") << "/p/Relatório"
                                  << "/p/Relatório.zip";
    // The existing extension is matched without regard to case, so ".ZIP" is kept and nothing is
    // appended.
    QTest::newRow("com .zip") << "/p/a.zip"
                              << "/p/a.zip";
    QTest::newRow("com .ZIP") << "/p/a.ZIP"
                              << "/p/a.ZIP";
    // A dot inside the title is not taken for an extension: "v1.2" still gains ".zip".
    QTest::newRow("ponto no título") << "/p/v1.2"
                                     << "/p/v1.2.zip";
}

void TstRegrasProjeto::comExtensaoZip() {
    QFETCH(QString, escolhido);
    QFETCH(QString, pacote);
    QCOMPARE(::comExtensaoZip(escolhido), pacote);
}

// With no BIN inside the executable's folder, the working folder's BIN path is returned even
// though that folder was never created. Once exe/BIN exists, it wins.
void TstRegrasProjeto::localizarBin() {
    QTemporaryDir tmp;
    const QString exe = tmp.filePath("exe");
    const QString trabalho = tmp.filePath("trabalho");
    QVERIFY(QDir().mkpath(exe));
    QCOMPARE(::localizarBin(exe, trabalho), trabalho + "/BIN");
    QVERIFY(QDir().mkpath(exe + "/BIN"));
    QCOMPARE(::localizarBin(exe, trabalho), exe + "/BIN");
}

// Only a core application object is made, since nothing here opens a window.
QTEST_GUILESS_MAIN(TstRegrasProjeto)
#include "tst_regrasprojeto.moc"
