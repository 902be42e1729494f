/*
 * Drives the openssl command line to make a throwaway certification authority and server
 * certificates, and runs a python3 HTTPS server as a child process. AutoridadeTeste writes
 * <nome>.key and <nome>.pem into its folder. emitir then writes an extension file, a key and a
 * request, and signs them with those CA files, so the CA must have been made first. ServidorHttps
 * starts the script with root, certificate and key, reads the port from its first output line, and
 * stops it by closing its standard input.
 */
#include "support/servidorhttps.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

namespace {
// One wait, in milliseconds, used for every start, read and finish.
constexpr int kEsperaMs = 20000;
// Certificate validity, in days, passed to -days.
const QString kDias = QStringLiteral("2");

QString programa(const QString& nome) {
    const QString achado = QStandardPaths::findExecutable(nome);
    // Falls back to /usr/bin/<nome> when the program is not on PATH.
    return achado.isEmpty() ? QStringLiteral("/usr/bin/") + nome : achado;
}
}  // namespace

bool executarOpenssl(const QStringList& argumentos, const QString& pasta) {
    QProcess p;
    p.setWorkingDirectory(pasta);
    // Merging the channels puts openssl's error text into the warning printed on failure.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa(QStringLiteral("openssl")), argumentos);
    // A timeout, a crash and a non-zero exit all count as failure.
    const bool ok =
        p.waitForFinished(kEsperaMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok) qWarning("openssl %s: %s", qPrintable(argumentos.join(u' ')), p.readAll().constData());
    return ok;
}

AutoridadeTeste::AutoridadeTeste(const QString& pasta, const QString& nome)
    : m_pasta(pasta), m_base(nome) {
    const bool ok = executarOpenssl(
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", nome + ".key", "-out", nome + ".pem", "-days", kDias, "-subj", "/CN=" + nome,
         "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
         "keyUsage=critical,keyCertSign,cRLSign"},
        pasta);
    // On failure m_certificado stays null, which valida() reports as false.
    if (!ok) return;
    const auto lidos = QSslCertificate::fromPath(QDir(pasta).filePath(nome + ".pem"));
    // fromPath may read several certificates; the first one is kept.
    if (!lidos.isEmpty()) m_certificado = lidos.first();
}

bool AutoridadeTeste::emitir(const QString& base, const QString& nomes) const {
    QFile extensoes(QDir(m_pasta).filePath(base + ".ext"));
    if (!extensoes.open(QIODevice::WriteOnly)) return false;
    extensoes.write(
        ("subjectAltName=" + nomes + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
            .toUtf8());
    extensoes.close();
    return executarOpenssl(
               {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", base + ".key", "-out", base + ".csr", "-subj", "/CN=" + base},
               m_pasta) &&
           executarOpenssl({"x509", "-req", "-in", base + ".csr", "-CA", m_base + ".pem", "-CAkey",
                            m_base + ".key", "-CAcreateserial", "-out", base + ".pem", "-days",
                            kDias, "-extfile", base + ".ext"},
                           m_pasta);
}

ServidorHttps::ServidorHttps(const QString& raiz, const QString& certificado, const QString& chave)
    : m_argumentos{QFINDTESTDATA("servidorhttps.py"), raiz, certificado, chave} {}

ServidorHttps::~ServidorHttps() {
    parar();
}

bool ServidorHttps::iniciar() {
    // Only errors are forwarded, because standard output is kept for the port line read below.
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processo.start(programa(QStringLiteral("python3")), m_argumentos);
    if (!m_processo.waitForStarted(kEsperaMs)) return false;
    // Loops until a whole line is buffered. A server that stays silent past the wait gives false.
    while (!m_processo.canReadLine())
        if (!m_processo.waitForReadyRead(kEsperaMs)) return false;
    bool ok = false;
    m_porta = quint16(m_processo.readLine().trimmed().toUInt(&ok));
    // A line that is not a number, or port 0, counts as not started.
    return ok && m_porta != 0;
}

void ServidorHttps::parar() {
    // Returns at once when the process never started or has already ended, so the destructor can
    // follow an explicit parar().
    if (m_processo.state() == QProcess::NotRunning) return;
    // Closing its input ends the server; a server that hangs is killed.
    m_processo.closeWriteChannel();
    if (!m_processo.waitForFinished(kEsperaMs)) {
        m_processo.kill();
        m_processo.waitForFinished(kEsperaMs);
    }
}

QUrl ServidorHttps::url(const QString& caminho) const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_porta).arg(caminho));
}
