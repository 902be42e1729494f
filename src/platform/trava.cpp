/*
 * Implements TravaArquivo with POSIX calls. abrir opens the file with close-on-exec and retries
 * when a signal interrupts it, and travarSemEsperar does the same for a non-blocking exclusive
 * flock. travar keeps the open descriptor as the lock until liberar, the destructor or a
 * move-assignment closes it. estaTravado probes with a short-lived descriptor of its own.
 */
#include "platform/trava.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <utility>

#include "document/erro.h"

namespace {
const QString kErroAbrir = QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2");
const QString kErroEmUso = QStringLiteral("O arquivo \"%1\" está em uso por outro programa.");
const QString kErroTravar = QStringLiteral("Não foi possível travar o arquivo \"%1\": %2");

// Close-on-exec: a child process started later must not inherit, and so keep, the lock.
int abrir(const QString& caminho, int modo) {
    const QByteArray bytes = QFile::encodeName(caminho);
    int fd;
    do {
        fd = ::open(bytes.constData(), modo | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Returns 0 once locked, or -1 with errno set; EWOULDBLOCK means another descriptor holds the
// lock.
int travarSemEsperar(int fd) {
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    return r;
}
}  // namespace

TravaArquivo::~TravaArquivo() {
    liberar();
}

// Leaving -1 in the source keeps its destructor from closing the descriptor that now carries the
// lock.
TravaArquivo::TravaArquivo(TravaArquivo&& outra) noexcept
    : m_descritor(std::exchange(outra.m_descritor, -1)), m_caminho(std::move(outra.m_caminho)) {}

TravaArquivo& TravaArquivo::operator=(TravaArquivo&& outra) noexcept {
    if (this != &outra) {
        liberar();
        m_descritor = std::exchange(outra.m_descritor, -1);
        m_caminho = std::move(outra.m_caminho);
    }
    return *this;
}

void TravaArquivo::travar(const QString& caminho) {
    liberar();
    const QString nome = QDir::toNativeSeparators(caminho);
    const int fd = abrir(caminho, O_RDWR);
    if (fd < 0) throw Erro(kErroAbrir.arg(nome, qt_error_string(errno)));
    if (travarSemEsperar(fd) != 0) {
        // Saved before close, which may change errno.
        const int codigo = errno;
        ::close(fd);
        if (codigo == EWOULDBLOCK) throw Erro(kErroEmUso.arg(nome));
        throw Erro(kErroTravar.arg(nome, qt_error_string(codigo)));
    }
    m_descritor = fd;
    m_caminho = caminho;
}

void TravaArquivo::liberar() noexcept {
    if (m_descritor >= 0) ::close(m_descritor);  // closing drops the lock
    m_descritor = -1;
    m_caminho.clear();
}

bool TravaArquivo::estaTravado(const QString& caminho) {
    const int fd = abrir(caminho, O_RDONLY | O_NONBLOCK);  // a pipe must not block here
    if (fd < 0) return false;
    // A probe that succeeds holds the lock only until the close below. Any failure other than
    // EWOULDBLOCK counts as not locked.
    const bool travado = travarSemEsperar(fd) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return travado;
}

void TravaArquivo::exigirLivre(const QString& caminho) {
    if (estaTravado(caminho)) throw Erro(kErroEmUso.arg(QDir::toNativeSeparators(caminho)));
}
