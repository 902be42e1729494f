/*
 * Exercises the file-system helpers for existence, containment, copying, moving and deleting on
 * real trees in temporary folders, with symbolic links, a non-ASCII name, hidden files and empty
 * folders. Most tests snapshot a tree with arvore before and after the call and compare the maps,
 * which catches changed contents, stray temporary files and followed links. A refusal is checked
 * by catching Erro, looking for the reason and the quoted native path in its text, and confirming
 * nothing on disk changed. A failure partway through is produced by running the call in a child
 * under a file-size limit. Cross-file-system moves use /dev/shm when it is a separate device.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "document/erro.h"
#include "platform/arquivos.h"
#include "support/arquivosteste.h"
#include "support/limitearquivo.h"

namespace {
// Returns the target text stored in the link, up to 4096 bytes, without resolving it. A path that
// is not a link gives the marker text instead.
QByteArray lerLink(const QString& link) {
    QByteArray alvo(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), alvo.data(), alvo.size());
    return n < 0 ? QByteArray("<sem link>") : alvo.left(n);
}

// On failure QVERIFY returns only from this helper; the test is marked failed but the caller keeps
// running.
void ligar(const QString& alvo, const QString& link) {
    QVERIFY(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(link).constData()) ==
            0);
}

// Relative path -> content for files, "-> target" for links, "/" for empty folders; never
// follows links.
QMap<QString, QByteArray> arvore(const QString& pasta) {
    QMap<QString, QByteArray> r;
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(pasta);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = base.relativeFilePath(info.filePath());
        // Links are checked first, so a link to a folder is recorded as a link and is neither
        // descended into nor read. A folder with entries gets no key, because its contents stand
        // for it.
        if (info.isSymLink())
            r[rel] = "-> " + lerLink(info.filePath());
        else if (info.isDir() && QDir(info.filePath())
                                     .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                              QDir::Hidden | QDir::System))
            r[rel] = "/";
        else if (!info.isDir())
            r[rel] = ler(info.filePath());
    }
    return r;
}

QString nativo(const QString& caminho) {
    return QDir::toNativeSeparators(caminho);
}

// Random bytes, so the large test files carry no repeating pattern.
QByteArray aleatorio(int n) {
    QByteArray b(n, Qt::Uninitialized);
    for (char& c : b) c = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// Device number of the file system holding the path. A failed stat leaves the zeroed struct, which
// gives 0.
dev_t dispositivo(const QString& caminho) {
    struct stat st {};
    ::stat(QFile::encodeName(caminho).constData(), &st);
    return st.st_dev;
}

// The origin tree the copy and move tests start from.
void montarOrigem(const QString& origem) {
    // The tree covers a non-ASCII name, a nested folder, a hidden file and an empty folder, each
    // of which arvore records distinctly.
    escrever(origem + "/TLCA.fvs", "roteiro");
    escrever(origem + "/IMG/foto ç.png", "imagem nova");
    escrever(origem + "/IMG/fundo/b.png", "b");
    escrever(origem + "/.oculto", "oculto");
    QVERIFY(QDir().mkpath(origem + "/vazia"));
}
}  // namespace

class TstArquivos : public QObject {
    Q_OBJECT

private slots:
    void existencia_data();
    void existencia();
    void contidoEm_data();
    void contidoEm();
    void copiarArquivoSubstitui();
    void copiarArquivoRecusa_data();
    void copiarArquivoRecusa();
    void copiarPasta_data();
    void copiarPasta();
    void copiarPastaRecusa_data();
    void copiarPastaRecusa();
    void copiarPastaLinksComoLinks();
    void copiaComFalhaNaoPerdeDados();
    void moverPasta_data();
    void moverPasta();
    void moverPastaRecusa_data();
    void moverPastaRecusa();
    void moverEntreSistemasSemPerda();
    void excluirPastaNaoSegueLinks();
    void excluirPastaCasos();
};

void TstArquivos::existencia_data() {
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<bool>("pasta");
    QTest::addColumn<bool>("arquivo");
    // Links are followed here: a link to a folder counts as a folder, a link to a file counts as a
    // file, and a broken link counts as neither.
    QTest::newRow("pasta") << "p" << true << false;
    QTest::newRow("arquivo") << "p/a.txt" << false << true;
    QTest::newRow("link para pasta") << "lp" << true << false;
    QTest::newRow("link para arquivo") << "la" << false << true;
    QTest::newRow("link quebrado") << "lq" << false << false;
    QTest::newRow("ausente") << "nada" << false << false;
}

void TstArquivos::existencia() {
    QFETCH(QString, caminho);
    QFETCH(bool, pasta);
    QFETCH(bool, arquivo);
    QTemporaryDir tmp;
    escrever(tmp.filePath("p/a.txt"), "a");
    ligar(tmp.filePath("p"), tmp.filePath("lp"));
    ligar(tmp.filePath("p/a.txt"), tmp.filePath("la"));
    ligar(tmp.filePath("nada"), tmp.filePath("lq"));
    QCOMPARE(pastaExiste(tmp.filePath(caminho)), pasta);
    QCOMPARE(arquivoExiste(tmp.filePath(caminho)), arquivo);
    // An empty path is neither a folder nor a file.
    QVERIFY(!pastaExiste(QString()) && !arquivoExiste(QString()));
}

void TstArquivos::contidoEm_data() {
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<bool>("contido");
    // The fixture has ab, abc, link -> ab and ab/fora -> abc. Containment is decided on resolved
    // paths, not string prefixes: abc is not inside ab, .. steps are collapsed, a path through
    // link lands in ab, and ab/fora/z lands in abc. Paths below the folder that do not exist yet
    // still count as inside.
    QTest::newRow("a propria pasta") << "ab"
                                     << "ab" << true;
    QTest::newRow("barra final") << "ab/"
                                 << "ab" << true;
    QTest::newRow("dentro, ainda inexistente") << "ab/x/y"
                                               << "ab" << true;
    QTest::newRow("irma com mesmo prefixo") << "abc"
                                            << "ab" << false;
    QTest::newRow("acima") << "."
                           << "ab" << false;
    QTest::newRow("volta por ..") << "ab/x/../../abc/z"
                                  << "ab" << false;
    QTest::newRow("por link") << "link/novo"
                              << "ab" << true;
    QTest::newRow("link dentro aponta para fora") << "ab/fora/z"
                                                  << "ab" << false;
}

void TstArquivos::contidoEm() {
    QFETCH(QString, caminho);
    QFETCH(QString, pasta);
    QFETCH(bool, contido);
    QTemporaryDir tmp;
    QVERIFY(QDir().mkpath(tmp.filePath("ab")) && QDir().mkpath(tmp.filePath("abc")));
    ligar(tmp.filePath("ab"), tmp.filePath("link"));
    ligar(tmp.filePath("abc"), tmp.filePath("ab/fora"));
    QCOMPARE(::contidoEm(tmp.filePath(caminho), tmp.filePath(pasta)), contido);
}

void TstArquivos::copiarArquivoSubstitui() {
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("foto.png");
    const QString destino = tmp.filePath("copia/foto.png");
    escrever(origem, "novo conteúdo");
    // The old destination content is longer than the new one, so a leftover tail would show in the
    // comparison.
    escrever(destino, "conteúdo antigo e mais longo");
    const QDateTime quando(QDate(2001, 2, 3), QTime(4, 5, 6));
    {
        QFile f(origem);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    // The modification time and these permissions must both reach the copy.
    QVERIFY(QFile::setPermissions(
        origem, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));

    copiarArquivo(origem, destino);

    QCOMPARE(ler(destino), QByteArray("novo conteúdo"));
    const QFileInfo copia(destino);
    QCOMPARE(copia.lastModified(), quando);
    QCOMPARE(copia.permissions(), QFileInfo(origem).permissions());
    // Hidden entries are listed too, so any temporary file left beside the copy fails the test.
    QCOMPARE(QDir(tmp.filePath("copia")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"foto.png"});
}

void TstArquivos::copiarArquivoRecusa_data() {
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("citado");
    // Each row must throw with the quoted native path of the item at fault. That is the missing or
    // non-file origin, a destination that is a folder, or the destination itself when its parent
    // is a file.
    QTest::newRow("origem ausente") << "nada.png"
                                    << "d/b.png"
                                    << "nada.png";
    QTest::newRow("origem e pasta") << "d"
                                    << "b.png"
                                    << "d";
    QTest::newRow("destino e pasta") << "a.png"
                                     << "d"
                                     << "d";
    QTest::newRow("pai do destino e arquivo") << "a.png"
                                              << "a.png/b.png"
                                              << "a.png/b.png";
}

void TstArquivos::copiarArquivoRecusa() {
    QFETCH(QString, origem);
    QFETCH(QString, destino);
    QFETCH(QString, citado);
    QTemporaryDir tmp;
    escrever(tmp.filePath("a.png"), "a");
    escrever(tmp.filePath("d/b.png"), "b");
    const auto antes = arvore(tmp.path());
    try {
        copiarArquivo(tmp.filePath(origem), tmp.filePath(destino));
        QFAIL("no error");
    } catch (const Erro& e) {
        QVERIFY2(e.texto().contains(u'"' + nativo(tmp.filePath(citado)) + u'"'),
                 qPrintable(e.texto()));
    }
    // A refusal must leave the whole temporary tree exactly as it was.
    QCOMPARE(arvore(tmp.path()), antes);
}

void TstArquivos::copiarPasta_data() {
    QTest::addColumn<QString>("destino");
    QTest::addColumn<bool>("existente");
    QTest::newRow("destino novo, pais criados") << "novo/mais/P" << false;
    // An existing destination is merged. Origin files overwrite same-named ones, even larger ones,
    // and unrelated files stay.
    QTest::newRow("destino com arquivos") << "P" << true;
}

void TstArquivos::copiarPasta() {
    QFETCH(QString, destino);
    QFETCH(bool, existente);
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("W");
    const QString alvo = tmp.filePath(destino);
    montarOrigem(origem);
    QMap<QString, QByteArray> esperado = arvore(origem);
    if (existente) {
        escrever(alvo + "/IMG/foto ç.png", "imagem antiga, maior que a nova");
        escrever(alvo + "/IMG/outra.png", "fica");
        escrever(alvo + "/notas.txt", "fica também");
        esperado["IMG/outra.png"] = "fica";
        esperado["notas.txt"] = "fica também";
    }
    const auto origemAntes = arvore(origem);

    // The returned list holds the paths that were skipped; an empty list means every entry was
    // copied.
    const QStringList pulados = ::copiarPasta(origem, alvo);

    QVERIFY2(pulados.isEmpty(), qPrintable(pulados.join(u',')));
    QCOMPARE(arvore(alvo), esperado);
    QCOMPARE(arvore(origem), origemAntes);
}

void TstArquivos::copiarPastaRecusa_data() {
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<QString>("citado");
    // Copying onto itself is caught even when the destination reaches the origin through .. or a
    // link, and the same resolution applies to a destination inside the origin. The cited path is
    // the origin, except when the destination is a file.
    QTest::newRow("origem ausente") << "nada"
                                    << "P"
                                    << "não foi encontrada"
                                    << "nada";
    QTest::newRow("origem e arquivo") << "arquivo"
                                      << "P"
                                      << "não foi encontrada"
                                      << "arquivo";
    QTest::newRow("sobre si mesma") << "W"
                                    << "W"
                                    << "mesma pasta"
                                    << "W";
    QTest::newRow("sobre si mesma por ..") << "W"
                                           << "W/IMG/.."
                                           << "mesma pasta"
                                           << "W";
    QTest::newRow("sobre si mesma por link") << "W"
                                             << "linkW"
                                             << "mesma pasta"
                                             << "W";
    QTest::newRow("dentro da origem") << "W"
                                      << "W/IMG/copia"
                                      << "dentro da origem"
                                      << "W";
    QTest::newRow("dentro por link") << "W"
                                     << "linkW/copia"
                                     << "dentro da origem"
                                     << "W";
    QTest::newRow("destino e arquivo") << "W"
                                       << "arquivo"
                                       << "criar a pasta"
                                       << "arquivo";
}

void TstArquivos::copiarPastaRecusa() {
    QFETCH(QString, origem);
    QFETCH(QString, destino);
    QFETCH(QString, motivo);
    QFETCH(QString, citado);
    QTemporaryDir tmp;
    montarOrigem(tmp.filePath("W"));
    ligar(tmp.filePath("W"), tmp.filePath("linkW"));
    escrever(tmp.filePath("arquivo"), "x");
    const auto antes = arvore(tmp.path());
    try {
        (void)::copiarPasta(tmp.filePath(origem), tmp.filePath(destino));
        QFAIL("no error");
    } catch (const Erro& e) {
        QVERIFY2(e.texto().contains(motivo), qPrintable(e.texto()));
        QVERIFY2(e.texto().contains(u'"' + nativo(tmp.filePath(citado)) + u'"'),
                 qPrintable(e.texto()));
    }
    QCOMPARE(arvore(tmp.path()), antes);
}

void TstArquivos::copiarPastaLinksComoLinks() {
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("W");
    escrever(origem + "/a.png", "a");
    escrever(tmp.filePath("fora/segredo.txt"), "fora");
    // Links are copied as links with the same stored target, whether relative or absolute and
    // whether they point to a file or a folder.
    ligar("a.png", origem + "/relativo.png");
    ligar(tmp.filePath("fora/segredo.txt"), origem + "/absoluto.txt");
    ligar(tmp.filePath("fora"), origem + "/pastafora");
    ligar("..", origem + "/laco");  // followed, it would never end
    // A regular file already sitting where the link goes in the destination must be replaced by
    // the link.
    escrever(tmp.filePath("P/relativo.png"), "arquivo comum que o link substitui");

    const QStringList pulados = ::copiarPasta(origem, tmp.filePath("P"));

    QVERIFY(pulados.isEmpty());
    QCOMPARE(arvore(tmp.filePath("P")), arvore(origem));
    // The relative target now resolves inside the copy, to P/a.png.
    QCOMPARE(QFileInfo(tmp.filePath("P/relativo.png")).symLinkTarget(), tmp.filePath("P/a.png"));
    // Writing through the absolute link would have changed this outside file.
    QCOMPARE(ler(tmp.filePath("fora/segredo.txt")), QByteArray("fora"));
}

void TstArquivos::copiaComFalhaNaoPerdeDados() {
    // The child cannot write files past 64 KiB: the large file fails, everything else copies,
    // and the previous copy of the large file survives whole.
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("W");
    const QString destino = tmp.filePath("P");
    escrever(origem + "/a.txt", "pequeno");
    escrever(origem + "/IMG/grande.png", aleatorio(256 * 1024));
    escrever(origem + "/IMG/z.txt", "depois do grande");
    escrever(destino + "/IMG/grande.png", "versão anterior");

    // Return codes tell which check failed in the child: 1 wrong skip list, 2 no error from the
    // single-file copy, 3 error text without the destination path. The skip list holds the origin
    // path of the file that failed, and copying went on to z.txt after it.
    const int codigo = emFilhoComLimite(64 * 1024, [&] {
        const QStringList pulados = ::copiarPasta(origem, destino);
        if (pulados != QStringList{origem + "/IMG/grande.png"}) return 1;
        try {
            copiarArquivo(origem + "/IMG/grande.png", destino + "/IMG/grande.png");
            return 2;
        } catch (const Erro& e) {
            return e.texto().contains(nativo(destino + "/IMG/grande.png")) ? 0 : 3;
        }
    });

    QCOMPARE(codigo, 0);
    // The previous large file is intact and no partial or temporary file remains, so a failed copy
    // neither truncates nor replaces the old version.
    QCOMPARE(arvore(destino), (QMap<QString, QByteArray>{{"a.txt", "pequeno"},
                                                         {"IMG/grande.png", "versão anterior"},
                                                         {"IMG/z.txt", "depois do grande"}}));
}

void TstArquivos::moverPasta_data() {
    QTest::addColumn<bool>("outroSistema");
    QTest::newRow("mesmo sistema de arquivos") << false;
    QTest::newRow("outro sistema de arquivos") << true;
}

void TstArquivos::moverPasta() {
    QFETCH(bool, outroSistema);
    QTemporaryDir tmp;
    std::unique_ptr<QTemporaryDir> longe;
    QString paiDestino = tmp.path();
    if (outroSistema) {
        // /dev/shm serves as a second file system. If it shares the device with the temporary
        // folder, the cross-system case is skipped.
        longe = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/fv-XXXXXX"));
        if (!longe->isValid() || dispositivo(longe->path()) == dispositivo(tmp.path()))
            QSKIP("no second file system at /dev/shm");
        paiDestino = longe->path();
    }
    const QString origem = tmp.filePath("W");
    const QString destino = paiDestino + "/Minha apresentação";
    montarOrigem(origem);
    // A relative link in the origin must arrive as a link, not as the file it points to.
    ligar("TLCA.fvs", origem + "/link.fvs");
    const auto antes = arvore(origem);

    ::moverPasta(origem, destino);

    QVERIFY(!QFileInfo::exists(origem));
    QCOMPARE(arvore(destino), antes);
    // No hidden working copy stays beside the destination.
    QCOMPARE(QDir(paiDestino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Minha apresentação"});
}

void TstArquivos::moverPastaRecusa_data() {
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QString>("motivo");
    // Any existing entry at the destination is refused, even an empty folder, a broken link or the
    // origin itself. Every error cites the origin.
    QTest::newRow("destino com arquivos") << "W"
                                          << "P"
                                          << "pasta"
                                          << "já existe";
    QTest::newRow("destino pasta vazia") << "W"
                                         << "P"
                                         << "vazia"
                                         << "já existe";
    QTest::newRow("destino arquivo") << "W"
                                     << "P"
                                     << "arquivo"
                                     << "já existe";
    QTest::newRow("destino link quebrado") << "W"
                                           << "P"
                                           << "link"
                                           << "já existe";
    QTest::newRow("destino e a origem") << "W"
                                        << "W"
                                        << ""
                                        << "já existe";
    QTest::newRow("dentro da origem") << "W"
                                      << "W/IMG/P"
                                      << ""
                                      << "dentro da origem";
    // An empty motivo matches any text, so this row checks only the cited path and that nothing
    // changed.
    QTest::newRow("pai do destino ausente") << "W"
                                            << "nada/P"
                                            << ""
                                            << "";
    QTest::newRow("origem ausente") << "nada"
                                    << "P"
                                    << ""
                                    << "não foi encontrada";
}

void TstArquivos::moverPastaRecusa() {
    QFETCH(QString, origem);
    QFETCH(QString, destino);
    QFETCH(QString, preparo);
    QFETCH(QString, motivo);
    QTemporaryDir tmp;
    montarOrigem(tmp.filePath("W"));
    const QString alvo = tmp.filePath(destino);
    // preparo decides what occupies the destination before the call: a folder with a file, an
    // empty folder, a file or a broken link.
    if (preparo == "pasta") escrever(alvo + "/outro.txt", "de outro projeto");
    if (preparo == "vazia") QVERIFY(QDir().mkpath(alvo));
    if (preparo == "arquivo") escrever(alvo, "arquivo");
    if (preparo == "link") ligar(tmp.filePath("lugar nenhum"), alvo);
    const auto antes = arvore(tmp.path());
    try {
        ::moverPasta(tmp.filePath(origem), alvo);
        QFAIL("no error");
    } catch (const Erro& e) {
        QVERIFY2(e.texto().contains(motivo), qPrintable(e.texto()));
        QVERIFY2(e.texto().contains(u'"' + nativo(tmp.filePath(origem)) + u'"'),
                 qPrintable(e.texto()));
    }
    QCOMPARE(arvore(tmp.path()), antes);
}

void TstArquivos::moverEntreSistemasSemPerda() {
    // A file that cannot arrive on the other file system: nothing moves, nothing is left there.
    QTemporaryDir tmp;
    QTemporaryDir longe(QStringLiteral("/dev/shm/fv-XXXXXX"));
    if (!longe.isValid() || dispositivo(longe.path()) == dispositivo(tmp.path()))
        QSKIP("no second file system at /dev/shm");
    const QString origem = tmp.filePath("W");
    escrever(origem + "/TLCA.fvs", "roteiro");
    escrever(origem + "/IMG/grande.png", aleatorio(256 * 1024));
    const auto antes = arvore(origem);
    const QString destino = longe.filePath("P");

    // Codes: 1 when the move did not throw, 2 when the error does not name the origin file that
    // could not be copied.
    const int codigo = emFilhoComLimite(64 * 1024, [&] {
        try {
            ::moverPasta(origem, destino);
            return 1;
        } catch (const Erro& e) {
            return e.texto().contains(nativo(origem + "/IMG/grande.png")) ? 0 : 2;
        }
    });

    QCOMPARE(codigo, 0);
    // The failed cross-system move keeps the origin whole and leaves nothing it had written on the
    // other file system.
    QCOMPARE(arvore(origem), antes);
    QCOMPARE(QDir(longe.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TstArquivos::excluirPastaNaoSegueLinks() {
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath("W");
    montarOrigem(pasta);
    escrever(tmp.filePath("fora/importante.txt"), "não apagar");
    // Links to an outside folder and an outside file, and a broken link, must be removed as links,
    // leaving the outside tree unchanged.
    ligar(tmp.filePath("fora"), pasta + "/IMG/pastafora");
    ligar(tmp.filePath("fora/importante.txt"), pasta + "/arquivofora");
    ligar(tmp.filePath("nada"), pasta + "/quebrado");
    const auto fora = arvore(tmp.filePath("fora"));

    excluirPasta(pasta);

    QVERIFY(!QFileInfo::exists(pasta));
    QCOMPARE(arvore(tmp.filePath("fora")), fora);
}

void TstArquivos::excluirPastaCasos() {
    QTemporaryDir tmp;
    escrever(tmp.filePath("fora/importante.txt"), "não apagar");
    ligar(tmp.filePath("fora"), tmp.filePath("link"));
    escrever(tmp.filePath("arquivo.txt"), "não é pasta");

    // A link given as the folder: only the link goes.
    excluirPasta(tmp.filePath("link"));
    QVERIFY(!QFileInfo(tmp.filePath("link")).isSymLink());
    QCOMPARE(ler(tmp.filePath("fora/importante.txt")), QByteArray("não apagar"));

    excluirPasta(tmp.filePath("nada"));  // missing: nothing to do

    try {
        // A path that is a file is refused with its native path in the message, and the file is
        // kept.
        excluirPasta(tmp.filePath("arquivo.txt"));
        QFAIL("no error");
    } catch (const Erro& e) {
        QVERIFY2(e.texto().contains(nativo(tmp.filePath("arquivo.txt"))), qPrintable(e.texto()));
    }
    QCOMPARE(ler(tmp.filePath("arquivo.txt")), QByteArray("não é pasta"));
}

QTEST_GUILESS_MAIN(TstArquivos)
#include "tst_arquivos.moc"
