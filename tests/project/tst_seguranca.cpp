#include <unistd.h>

#include "ambienteprojeto.h"

// What the export command puts in a package: nothing from outside the presentation's folder,
// whatever links the folder holds.

namespace {
void ligar(const QString& alvo, const QString& link) {
    QDir().mkpath(QFileInfo(link).absolutePath());
    if (::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(link).constData()) != 0)
        qFatal("symlink %s failed", qPrintable(link));
}

// Links out of the folder, to its parent, in a loop and into the folder itself.
void plantarLinks(const QString& pasta, const QString& fora) {
    ligar(fora + "/segredo.txt", pasta + "/segredo.txt");
    ligar(fora, pasta + "/pastafora");
    ligar("..", pasta + "/IMG/acima");
    ligar(".", pasta + "/IMG/aqui");
    ligar("laco2", pasta + "/laco1");
    ligar("laco1", pasta + "/laco2");
    ligar(fora + "/nada", pasta + "/quebrado");
    ligar("../../" + QFileInfo(fora).fileName() + "/segredo.txt", pasta + "/IMG/relativo.png");
}
}  // namespace

class TstSeguranca : public QObject {
    Q_OBJECT

private slots:
    void exportarNaoSaiDaPasta_data();
    void exportarNaoSaiDaPasta();
};

void TstSeguranca::exportarNaoSaiDaPasta_data() {
    QTest::addColumn<bool>("salvo");
    QTest::newRow("projeto salvo") << true;
    QTest::newRow("pasta de trabalho") << false;
}

void TstSeguranca::exportarNaoSaiDaPasta() {
    QFETCH(bool, salvo);
    Ambiente a;
    const QString fora = a.caminho("fora");
    const QByteArray segredo = "conteúdo que não pode sair " + bytesAleatorios(64).toHex();
    escreverBytes(fora + "/segredo.txt", segredo);
    escreverBytes(fora + "/sub/outro.txt", segredo);
    QString pasta = a.trabalho;
    if (salvo) {
        pasta = a.criarProjeto("D");
        a.abrirProjeto(pasta);
    } else {
        a.prepararNaoSalvo();
    }
    plantarLinks(pasta, fora);
    const auto antesFora = conteudoPasta(fora);
    // The package's expected names: the folder's own files (never through a link), the two
    // documents and the program's BIN.
    QStringList esperados{"TLCA.fvs", "TLST.stl"};
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) esperados << QDir(pasta).relativeFilePath(it.next());
    for (const QString& b : conteudoPasta(a.bin).keys()) esperados << "BIN/" + b;
    esperados.removeDuplicates();
    esperados.sort();

    a.interacao.responder(Resposta::Sim);
    a.interacao.responder(a.caminho("p.zip"));
    a.cmd.salvar();

    const auto entradas = lerZip(a.caminho("p.zip"));
    QCOMPARE(entradas.keys(), esperados);
    for (auto e = entradas.cbegin(); e != entradas.cend(); ++e) {
        QVERIFY2(!e.key().contains("..") && !e.key().startsWith('/'), qPrintable(e.key()));
        QVERIFY2(!e.value().conteudo.contains(segredo), qPrintable(e.key()));
    }
    // The clean-up of the export followed no link either.
    QCOMPARE(conteudoPasta(fora), antesFora);
    QVERIFY(QFileInfo(pasta + "/pastafora").isSymLink());
    QVERIFY(!QFileInfo::exists(pasta + "/BIN"));
}

QTEST_GUILESS_MAIN(TstSeguranca)
#include "tst_seguranca.moc"
