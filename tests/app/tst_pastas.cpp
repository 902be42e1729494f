/*
 * Checks with Qt Test the user folders and the template files. prepararPastas builds
 * Tramontela/Folhavista under a root, with TEMP, TLFVATL and Config inside. It removes leftover
 * working files from TEMP and throws Erro naming the first folder it cannot create; an empty root
 * does nothing. gravarModelos writes TLNV.fvs and TLST.stl into the application folder only where
 * they are missing. It takes the script template from the document's list, in that list's
 * encoding. Helpers build the expected template bytes and list folder contents.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/pastas.h"
#include "document/documento.h"
#include "document/erro.h"
#include "platform/raiz.h"
#include "support/arquivosteste.h"

namespace {
QByteArray hifens(int n) {
    return QByteArray(n, '-');
}

// The templates as they must be on disk: Windows-1252, CR LF after every line.
QByteArray modeloRoteiro() {
    // Non-ASCII letters are single code-page bytes, so this only matches a file written as
    // Windows-1252.
    return "Apresenta\xe7\xe3o sem t\xedtulo\r\nTramontela\r\n//" + hifens(19) +
           "N\xc3O EDITE ACIMA DESTA LINHA" + hifens(17) + "\r\n$CAPA\r\n*.*\r\n*.*\r\n!(FDT)\r\n";
}

QByteArray modeloEstilo() {
    const QByteArray sep = "//" + hifens(85) + "\r\n";
    // The "\r\n" after the last separator is an empty final line, which puts a second break at the
    // end of the file.
    return "//" + hifens(15) + " FOLHA DE ESTILOS / STYLESHEET " + hifens(28) +
           "\r\n$TRANSP\r\n!TLBD\r\n!TLTT\r\n!TLFT\r\nCOR:0\r\n!(FDD)\r\n" + sep +
           "$FNT\r\nTAM:16\r\nCOR:0\r\n!(FDD)\r\n" + sep +
           "$OPO\r\n!TLDT\r\nTLLG\r\nTLFN\r\n!(FDD)\r\n" + sep + "\r\n";
}

QStringList conteudo(const QString& pasta) {
    // Hidden entries count too, while . and .. are left out, so an empty folder gives an empty
    // list.
    return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}
}  // namespace

class TstPastas : public QObject {
    Q_OBJECT

private slots:
    void raizSegueXdgDataHome();
    void juntarCaminho_data();
    void juntarCaminho();
    void raizVaziaNaoFazNada();
    void prepararRaizNova();
    void prepararApagaSobras();
    void prepararFalha_data();
    void prepararFalha();
    void modelosNovosExatos();
    void modelosExistentesIntactos_data();
    void modelosExistentesIntactos();
    void modeloNaCodificacaoDoDocumento();
};

void TstPastas::raizSegueXdgDataHome() {
    QTemporaryDir tmp;
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    // Pointed at the temporary folder so the expected result is known.
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.path()));
    const QString raiz = raizDadosUsuario();
    // Restored before the check: QCOMPARE returns from the case on failure, which would otherwise
    // leave the variable changed for later cases.
    qputenv("XDG_DATA_HOME", antes);
    QCOMPARE(raiz, tmp.path());
}

void TstPastas::juntarCaminho_data() {
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("pasta vazia: nome puro") << ""
                                            << "CONF.conf"
                                            << "CONF.conf";
    QTest::newRow("com barra") << "/r/Config"
                               << "CONF.conf"
                               << "/r/Config/CONF.conf";
    QTest::newRow("barra final") << "/r/"
                                 << "TLNV.fvs"
                                 << "/r/TLNV.fvs";
}

void TstPastas::juntarCaminho() {
    QFETCH(QString, pasta);
    QFETCH(QString, nome);
    QFETCH(QString, esperado);
    // Qualified with :: because the slot of the same name hides the free function.
    QCOMPARE(::juntarCaminho(pasta, nome), esperado);
}

void TstPastas::raizVaziaNaoFazNada() {
    QTemporaryDir tmp;
    const QString antes = QDir::currentPath();
    // With the temporary folder as working folder, any relative path an empty root produced would
    // show up as an entry there.
    QVERIFY(QDir::setCurrent(tmp.path()));
    const PastasUsuario p = prepararPastas(QString());
    // Restored before the checks, since a failed check leaves the case early.
    QDir::setCurrent(antes);

    QVERIFY(p.dirAplicativo.isEmpty() && p.dirTemp.isEmpty() && p.dirConfig.isEmpty() &&
            p.dirAtualizacao.isEmpty());
    QVERIFY(conteudo(tmp.path()).isEmpty());
}

void TstPastas::prepararRaizNova() {
    QTemporaryDir tmp;
    // The root's own missing parents are created too.
    const QString raiz = tmp.filePath("x/y");
    const PastasUsuario p = prepararPastas(raiz);

    const QString app = raiz + "/Tramontela/Folhavista";
    QCOMPARE(p.dirAplicativo, app);
    QCOMPARE(p.dirTemp, app + "/TEMP");
    QCOMPARE(p.dirConfig, app + "/Config");
    QCOMPARE(p.dirAtualizacao, app + "/TLFVATL");
    // Exactly these three folders, each of them still empty.
    QCOMPARE(conteudo(app), QStringList({"Config", "TEMP", "TLFVATL"}));
    for (const QString& pasta : {p.dirTemp, p.dirConfig, p.dirAtualizacao})
        QVERIFY2(conteudo(pasta).isEmpty(), qPrintable(pasta));
}

void TstPastas::prepararApagaSobras() {
    QTemporaryDir tmp;
    // Paths come from pastasDe so the leftovers go where prepararPastas looks.
    const PastasUsuario p = pastasDe(tmp.path());
    escrever(p.dirTemp + "/TLTEMP.fvs", "a");
    escrever(p.dirTemp + "/TLSTEMP.stl", "b");
    escrever(p.dirTemp + "/TLCA.fvs", "c");
    escrever(p.dirTemp + "/IMG/foto.png", "d");
    escrever(p.dirConfig + "/CONF.conf", "e");

    // Called on a root that already holds the folders, as at a later start.
    prepararPastas(tmp.path());

    // TLTEMP.fvs and TLSTEMP.stl are removed, while TLCA.fvs and the IMG folder with its contents
    // stay.
    QCOMPARE(conteudo(p.dirTemp), QStringList({"IMG", "TLCA.fvs"}));
    QCOMPARE(ler(p.dirTemp + "/IMG/foto.png"), QByteArray("d"));
    // Config is left untouched.
    QCOMPARE(ler(p.dirConfig + "/CONF.conf"), QByteArray("e"));
}

void TstPastas::prepararFalha_data() {
    // A regular file where a folder must go makes that folder impossible, even for root.
    QTest::addColumn<QString>("bloqueio");
    QTest::addColumn<QString>("pastaCitada");
    QTest::addColumn<QStringList>("criadas");
    // The root path itself is a file, so nothing beneath it is made and the first folder named is
    // TEMP.
    QTest::newRow("raiz") << "r"
                          << "r/Tramontela/Folhavista/TEMP" << QStringList();
    // The rows show the order TEMP, TLFVATL, Config; folders made before the blocked one remain.
    QTest::newRow("atualizacao") << "r/Tramontela/Folhavista/TLFVATL"
                                 << "r/Tramontela/Folhavista/TLFVATL" << QStringList{"TEMP"};
    QTest::newRow("config") << "r/Tramontela/Folhavista/Config"
                            << "r/Tramontela/Folhavista/Config" << QStringList{"TEMP", "TLFVATL"};
}

void TstPastas::prepararFalha() {
    QFETCH(QString, bloqueio);
    QFETCH(QString, pastaCitada);
    QFETCH(QStringList, criadas);
    QTemporaryDir tmp;
    escrever(tmp.filePath(bloqueio), "arquivo");

    try {
        // The root is always r; only the place of the blocking file changes between rows.
        prepararPastas(tmp.filePath("r"));
        QFAIL("no error");
    } catch (const Erro& e) {
        // The message names the folder with native separators.
        QVERIFY2(e.texto().contains(QDir::toNativeSeparators(tmp.filePath(pastaCitada))),
                 qPrintable(e.texto()));
    }
    for (const QString& pasta : criadas)
        QVERIFY(QFileInfo(tmp.filePath("r/Tramontela/Folhavista/" + pasta)).isDir());
}

void TstPastas::modelosNovosExatos() {
    QTemporaryDir tmp;
    const PastasUsuario p = prepararPastas(tmp.path());
    const Documento doc;
    // A default Documento yields the stock templates.
    gravarModelos(p.dirAplicativo, doc);

    QCOMPARE(ler(p.dirAplicativo + "/TLNV.fvs"), modeloRoteiro());
    QCOMPARE(ler(p.dirAplicativo + "/TLST.stl"), modeloEstilo());
}

void TstPastas::modelosExistentesIntactos_data() {
    QTest::addColumn<QByteArray>("roteiroAntes");  // empty: file absent
    QTest::addColumn<QByteArray>("estiloAntes");
    // The same template with one value changed, as a user would edit it.
    const QByteArray estiloEditado = QByteArray(modeloEstilo()).replace("TAM:16", "TAM:20");
    QTest::newRow("estilo editado a mao") << QByteArray() << estiloEditado;
    QTest::newRow("roteiro proprio") << QByteArray("Minha\r\n") << QByteArray();
    // Existing files are kept even when they lack a final line break.
    QTest::newRow("ambos, sem quebra final") << QByteArray("x") << QByteArray("TAM:99");
}

void TstPastas::modelosExistentesIntactos() {
    QFETCH(QByteArray, roteiroAntes);
    QFETCH(QByteArray, estiloAntes);
    QTemporaryDir tmp;
    const QString app = prepararPastas(tmp.path()).dirAplicativo;
    if (!roteiroAntes.isEmpty()) escrever(app + "/TLNV.fvs", roteiroAntes);
    if (!estiloAntes.isEmpty()) escrever(app + "/TLST.stl", estiloAntes);

    gravarModelos(app, Documento());

    // Absent files get the template; present ones are left byte for byte.
    QCOMPARE(ler(app + "/TLNV.fvs"), roteiroAntes.isEmpty() ? modeloRoteiro() : roteiroAntes);
    QCOMPARE(ler(app + "/TLST.stl"), estiloAntes.isEmpty() ? modeloEstilo() : estiloAntes);
}

void TstPastas::modeloNaCodificacaoDoDocumento() {
    QTemporaryDir tmp;
    Documento doc;
    // Only the script list changes; the stylesheet keeps its initial lines.
    doc.substituir(Lista::Roteiro, {QStringLiteral("Título")}, Codificacao::Utf8Bom);
    // tmp.path() serves as the application folder directly, so prepararPastas is not needed.
    gravarModelos(tmp.path(), doc);
    // The mark, the UTF-8 bytes and a CR LF after the line: the script template follows the
    // document's encoding.
    QCOMPARE(ler(tmp.filePath("TLNV.fvs")), QByteArray("\xEF\xBB\xBFT\xC3\xADtulo\r\n"));
    // The stylesheet still comes out as the Windows-1252 template.
    QCOMPARE(ler(tmp.filePath("TLST.stl")), modeloEstilo());
}

QTEST_GUILESS_MAIN(TstPastas)
#include "tst_pastas.moc"
