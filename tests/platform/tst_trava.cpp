/*
 * Tests TravaArquivo, an exclusive lock on an existing file, by checking it against a separate
 * python3 process that calls fcntl.flock, so the lock is seen the way another program would see
 * it. travar takes the lock and records the path, liberar drops it, and the static estaTravado
 * reports whether the file is locked by anyone. The tests cover: a path that is missing, is a
 * folder or has a file as its parent; a lock held by another process; moving the lock to a
 * different file; ownership passing on move and ending at destruction; and a child process started
 * while the lock was held.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "document/erro.h"
#include "platform/trava.h"
#include "support/arquivosteste.h"

namespace {
// Another program taking the same kind of lock.
const char* const kTentarTravar = R"(
import fcntl, sys
f = open(sys.argv[1], 'rb')
try:
    fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
except BlockingIOError:
    sys.exit(1)
sys.exit(0)
)";

// Holds the lock until its standard input closes.
const char* const kSegurarTrava = R"(
import fcntl, sys
f = open(sys.argv[1], 'rb')
fcntl.flock(f, fcntl.LOCK_EX)
print('travado', flush=True)
sys.stdin.read()
)";

// True when a separate process can take the lock right now.
bool outroProcessoTrava(const QString& caminho) {
    // The probe tries a non-blocking exclusive flock: exit code 0 means it got the lock, exit code
    // 1 means it was busy. The probe's lock ends when it exits, so probes never disturb one
    // another.
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"), QString::fromUtf8(kTentarTravar), caminho});
    // A hung or crashed probe aborts the whole run, because treating it as busy or free would hide
    // the fault.
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit)
        qFatal("lock probe did not finish");
    return p.exitCode() == 0;
}
}  // namespace

class TstTrava : public QObject {
    Q_OBJECT

private slots:
    void travarELiberar();
    void travarSemArquivo_data();
    void travarSemArquivo();
    void outroProcessoSegura();
    void travarDeNovoMudaDeArquivo();
    void destrutorEMovimento();
    void processoFilhoNaoHerda();
};

void TstTrava::travarELiberar() {
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("TLCA.fvs");
    escrever(arquivo, "conteúdo intacto");
    TravaArquivo trava;

    trava.travar(arquivo);
    QVERIFY(trava.ativa());
    QCOMPARE(trava.caminho(), arquivo);
    // The lock must be visible both to another process and to estaTravado.
    QVERIFY(!outroProcessoTrava(arquivo));
    QVERIFY(TravaArquivo::estaTravado(arquivo));
    // Taking the lock must not truncate the file or write to it.
    QCOMPARE(ler(arquivo), QByteArray("conteúdo intacto"));

    trava.liberar();
    QVERIFY(!trava.ativa());
    QVERIFY(trava.caminho().isEmpty());
    QVERIFY(outroProcessoTrava(arquivo));
    QVERIFY(!TravaArquivo::estaTravado(arquivo));
    // A second liberar on a released lock is harmless.
    trava.liberar();  // absent: nothing happens
    QVERIFY(!trava.ativa());
}

void TstTrava::travarSemArquivo_data() {
    QTest::addColumn<QString>("caminho");
    // Three paths that cannot be opened as a file: a missing file, a folder, and a name under a
    // regular file.
    QTest::newRow("arquivo ausente") << "TLCA.fvs";
    QTest::newRow("pasta") << "IMG";
    QTest::newRow("pai e arquivo") << "comum.txt/TLCA.fvs";
}

void TstTrava::travarSemArquivo() {
    QFETCH(QString, caminho);
    QTemporaryDir tmp;
    QVERIFY(QDir().mkpath(tmp.filePath("IMG")));
    escrever(tmp.filePath("comum.txt"), "x");
    // Lists the folder beforehand to prove that a failed travar creates nothing.
    const QStringList antes = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    TravaArquivo trava;
    try {
        trava.travar(tmp.filePath(caminho));
        QFAIL("no error");
    } catch (const Erro& e) {
        // Only the prefix is compared, because the text after it comes from the system and varies.
        // The path is shown with native separators.
        QVERIFY2(e.texto().startsWith(QStringLiteral("Não foi possível abrir o arquivo \"%1\": ")
                                          .arg(QDir::toNativeSeparators(tmp.filePath(caminho)))),
                 qPrintable(e.texto()));
    }
    QVERIFY(!trava.ativa());
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
}

void TstTrava::outroProcessoSegura() {
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("TLST.stl");
    escrever(arquivo, "estilo");
    QProcess dono;
    dono.start(QStringLiteral("python3"),
               {QStringLiteral("-c"), QString::fromUtf8(kSegurarTrava), arquivo});
    // Waits for the "travado" line so the other process surely holds the lock before travar runs.
    // Without this wait the test would race.
    QVERIFY(dono.waitForReadyRead(10000));
    QCOMPARE(dono.readLine().trimmed(), QByteArray("travado"));

    TravaArquivo trava;
    try {
        trava.travar(arquivo);
        QFAIL("no error");
    } catch (const Erro& e) {
        // A busy file gets its own message, distinct from an open failure.
        QCOMPARE(e.texto(), QStringLiteral("O arquivo \"%1\" está em uso por outro programa.")
                                .arg(QDir::toNativeSeparators(arquivo)));
    }
    QVERIFY(!trava.ativa());
    // estaTravado also reports locks held by other processes.
    QVERIFY(TravaArquivo::estaTravado(arquivo));

    // Closing stdin ends the script's read, so it exits and its lock is released.
    dono.closeWriteChannel();
    QVERIFY(dono.waitForFinished(10000));
    trava.travar(arquivo);
    QVERIFY(trava.ativa());
    QVERIFY(!outroProcessoTrava(arquivo));
}

void TstTrava::travarDeNovoMudaDeArquivo() {
    QTemporaryDir tmp;
    const QString antigo = tmp.filePath("roteiro.fvs");
    const QString novo = tmp.filePath("TLCA.fvs");
    escrever(antigo, "a");
    escrever(novo, "b");
    TravaArquivo trava;
    trava.travar(antigo);

    // Calling travar on an object that already holds a lock releases the old file before locking
    // the new one.
    trava.travar(novo);
    QVERIFY(outroProcessoTrava(antigo));
    QVERIFY(!outroProcessoTrava(novo));

    // A failed take leaves no lock at all, not the one held before.
    QVERIFY_THROWS_EXCEPTION(Erro, trava.travar(tmp.filePath("ausente.fvs")));
    // After the failed attempt nothing is held, including the previously locked file.
    QVERIFY(!trava.ativa());
    QVERIFY(outroProcessoTrava(novo));
}

void TstTrava::destrutorEMovimento() {
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("TLCA.fvs");
    escrever(arquivo, "a");
    {
        TravaArquivo primeira;
        primeira.travar(arquivo);
        // The move hands the lock to segunda and leaves primeira inactive.
        TravaArquivo segunda(std::move(primeira));
        QVERIFY(!primeira.ativa());
        QVERIFY(segunda.ativa());
        primeira.liberar();  // the moved-from object must not drop the lock it handed over
        QVERIFY(!outroProcessoTrava(arquivo));
    }
    // Leaving the scope destroys segunda, and that releases the lock.
    QVERIFY(outroProcessoTrava(arquivo));
}

void TstTrava::processoFilhoNaoHerda() {
    // A program started while the lock is held must not keep it after liberar().
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("TLCA.fvs");
    escrever(arquivo, "a");
    TravaArquivo trava;
    trava.travar(arquivo);
    // The child is started while the lock is held, so it would inherit the lock's descriptor if
    // that descriptor stayed open across exec.
    QProcess filho;
    filho.start(QStringLiteral("python3"),
                {QStringLiteral("-c"), QStringLiteral("import sys; sys.stdin.read()")});
    QVERIFY(filho.waitForStarted(10000));

    trava.liberar();
    // Probes while the child is still running. If the child had kept the descriptor, flock would
    // still see the file as locked.
    const bool livre = outroProcessoTrava(arquivo);
    // Closing stdin lets the child finish, so the test does not leave a process behind.
    filho.closeWriteChannel();
    QVERIFY(filho.waitForFinished(10000));
    QVERIFY(livre);
}

QTEST_GUILESS_MAIN(TstTrava)
#include "tst_trava.moc"
