/*
 * Drives the encryption window through four scripted saves with two chosen keys, then checks that
 * neither key appears anywhere the run could leave it. Config, cache and the working directory are
 * pointed inside one temporary directory, and a message handler records every log line. After the
 * saves, the test gathers several things: the package's zip entries as read by Python, every file
 * under the environment's root, every path and file under the temporary directory, and the dialog
 * texts and logs. It then searches each of them for every encoding built by formas.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/pastas.h"
#include "document/documento.h"
#include "support/ambientejanelas.h"
#include "ui/cript.h"
#include "ui/janelas.h"
#include "ui/principal.h"

// The two keys of the encrypted save never reach a file, a log line or a message, in any
// usual spelling.

namespace {
const QString kOriginal = QStringLiteral("Marca-Autoral-7Q2");
const QString kSenha = QStringLiteral("Senha-Muito-Secreta-9x4");

QMutex g_mutex;
QStringList g_logs;

// Keeps the text, source file and function of each message, turning null pointers into empty
// strings. The mutex is there because Qt can call a message handler from any thread.
void capturar(QtMsgType, const QMessageLogContext& ctx, const QString& texto) {
    QMutexLocker trava(&g_mutex);
    g_logs << texto << QString::fromUtf8(ctx.file ? ctx.file : "")
           << QString::fromUtf8(ctx.function ? ctx.function : "");
}

// Every spelling of a key a careless program could leave behind.
QList<QByteArray> formas(const QString& chave) {
    const QByteArray utf8 = chave.toUtf8();
    // Raw UTF-16 in host byte order, two bytes per code unit. For example, the 17 code units of
    // kOriginal give 34 bytes.
    QByteArray utf16(reinterpret_cast<const char*>(chave.utf16()), chave.size() * 2);
    return {utf8,
            chave.toLatin1(),
            utf16,
            utf8.toHex(),
            utf8.toHex().toUpper(),
            utf8.toBase64(),
            utf8.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
            utf8.toPercentEncoding(),
            utf16.toBase64(),
            utf16.toHex()};
}

// The files of a package as an independent reader sees them, uncompressed.
QList<QByteArray> entradasDoPacote(const QString& pacote) {
    // Python's zipfile inflates the archive, so the entries are read independently of the code
    // under test. Each entry comes back as a name and its base64 content inside one JSON array.
    static const char* const kLer = R"(
import base64, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps([[i.filename, base64.b64encode(z.read(i)).decode()] for i in z.infolist()]))
)";
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kLer), pacote});
    // A missing interpreter, a run longer than 60 seconds or a nonzero exit aborts the whole test
    // run.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) qFatal("zipfile could not read the package");
    QList<QByteArray> r;
    // Names and contents alternate in the result, so a key hidden in an entry name is caught as
    // well as one in its data.
    for (const QJsonValue& v : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        r << v.toArray().at(0).toString().toUtf8();
        r << QByteArray::fromBase64(v.toArray().at(1).toString().toLatin1());
    }
    return r;
}
}  // namespace

class TstSegredos : public QObject {
    Q_OBJECT

private slots:
    void chavesNaoVazam();
};

void TstSegredos::chavesNaoVazam() {
    QTemporaryDir tudo;
    QVERIFY(tudo.isValid());
    // Config and cache writes land inside the temporary directory, so the final scan covers them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tudo.filePath("config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(tudo.filePath("cache")));
    const QString trabalhoAnterior = QDir::currentPath();
    // The working directory becomes programa, with a BIN/LEIA.txt file inside it, so anything
    // written relative to it also falls under the scan.
    QVERIFY(QDir().mkpath(tudo.filePath("programa/BIN")));
    QFile leia(tudo.filePath("programa/BIN/LEIA.txt"));
    QVERIFY(leia.open(QIODevice::WriteOnly));
    leia.write("bin");
    leia.close();
    QVERIFY(QDir::setCurrent(tudo.filePath("programa")));
    const QString saida = tudo.filePath("saida");
    QVERIFY(QDir().mkpath(saida));

    QStringList mensagens;
    QList<QByteArray> pacotes;
    {
        // The previous handler is kept so it can be put back after the four clicks. Messages
        // raised while the environment is built are captured too.
        const QtMessageHandler anterior = qInstallMessageHandler(capturar);
        AmbienteJanelas amb;
        QVERIFY(QDir().mkpath(pastasDe(amb.raiz()).dirTemp));
        amb.doc.definirLinha(Lista::Roteiro, 0, QStringLiteral("Plano"));
        frmCript->edtOrig->setText(kOriginal);
        frmCript->edtSenha->setText(kSenha);
        // An export, a save in a new folder, a save that fails, a cancelled dialog.
        amb.interacao.responder(Resposta::Sim);
        amb.interacao.responder(saida + "/pacote.zip");
        frmCript->Button1->click();
        amb.interacao.responder(Resposta::Nao);
        amb.interacao.responder(saida + "/Projeto");
        frmCript->Button1->click();
        amb.interacao.responder(Resposta::Nao);
        // Three hundred x characters under a folder that does not exist make this save fail.
        amb.interacao.responder(saida + "/nao/existe/" + QString(300, u'x'));
        frmCript->Button1->click();
        amb.interacao.responder(Resposta::Sim);
        // An empty path is the answer for the cancelled dialog.
        amb.interacao.responder(QString());
        frmCript->Button1->click();
        qInstallMessageHandler(anterior);

        QVERIFY(QFile::exists(saida + "/Projeto/TLCA.fvs"));
        QVERIFY(amb.interacao.erros().size() >= 2);  // the failed save and the cancel
        for (const auto& p : amb.interacao.pedidos()) mensagens << p.titulo << p.texto;
        pacotes = entradasDoPacote(saida + "/pacote.zip");
        QVERIFY(!pacotes.isEmpty());
        // The per-user data, with whatever the windows write when they close.
        amb.janelas.reset();
        QDirIterator it(amb.raiz(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString c = it.next();
            QFile f(c);
            // Each file's path and content are both added, so a key in either one is found.
            if (f.open(QIODevice::ReadOnly)) pacotes << c.toUtf8() << f.readAll();
        }
    }
    // The working directory is restored before the sandbox is walked and later removed when tudo
    // goes out of scope.
    QVERIFY(QDir::setCurrent(trabalhoAnterior));

    QList<QByteArray> lugares = pacotes;
    QDirIterator it(tudo.path(), QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // Counts only readable regular files, while directories add just their paths.
    int arquivos = 0;
    while (it.hasNext()) {
        const QString c = it.next();
        lugares << c.toUtf8();
        QFile f(c);
        if (QFileInfo(c).isFile() && f.open(QIODevice::ReadOnly)) {
            lugares << f.readAll();
            ++arquivos;
        }
    }
    QVERIFY(arquivos >= 3);  // the package and the two encrypted files at least
    for (const QString& t : mensagens) lugares << t.toUtf8();
    for (const QString& t : g_logs) lugares << t.toUtf8();

    // With two keys and ten forms each, twenty patterns are tested against every collected byte
    // array. A failure shows the form found and the first 200 bytes of the place that held it.
    for (const QString& chave : {kOriginal, kSenha})
        for (const QByteArray& forma : formas(chave))
            for (const QByteArray& lugar : lugares)
                QVERIFY2(!lugar.contains(forma),
                         qPrintable(QStringLiteral("%1 found in %2").arg(
                             QString::fromUtf8(forma), QString::fromUtf8(lugar.left(200)))));
}

// Generates main, which creates the application object the windows need before the slot runs.
QTEST_MAIN(TstSegredos)
#include "tst_segredos.moc"
