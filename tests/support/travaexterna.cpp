/*
 * Starts a python3 child that takes flock locks on the given files, prints a ready line and then
 * blocks reading its standard input. Closing that input ends the child and releases the locks.
 */
#include "support/travaexterna.h"

#include <QtGlobal>

namespace {
// Holds every lock until its standard input closes.
const char* const kSegurar = R"(
import fcntl, sys
arquivos = [open(c, 'rb') for c in sys.argv[1:]]
for f in arquivos:
    fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
print('travado', flush=True)
sys.stdin.read()
)";
}  // namespace

// LOCK_NB makes the child fail at once instead of waiting when a file is already locked. That
// shows up here as a missing ready line, which is fatal.
TravaExterna::TravaExterna(const QStringList& arquivos) {
    m_processo.start(QStringLiteral("python3"),
                     QStringList{QStringLiteral("-c"), QString::fromUtf8(kSegurar)} + arquivos);
    if (!m_processo.waitForReadyRead(20000) || !m_processo.readLine().startsWith("travado"))
        qFatal("the other process could not lock %s: %s", qPrintable(arquivos.join(u' ')),
               m_processo.readAllStandardError().constData());
}

TravaExterna::~TravaExterna() {
    m_processo.closeWriteChannel();
    // A child that has not exited after its input closed is killed.
    if (!m_processo.waitForFinished(20000)) {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}
