/*
 * Forks, and only in the child ignores SIGXFSZ and sets RLIMIT_FSIZE before running corpo, so the
 * test process keeps its own limits. The parent blocks until the child ends and decodes its
 * status.
 */
#include "support/limitearquivo.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

int emFilhoComLimite(rlim_t limite, const std::function<int()>& corpo) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limite, limite};
        ::setrlimit(RLIMIT_FSIZE, &r);
        int codigo = 90;
        try {
            codigo = corpo();
        } catch (...) {
            codigo = 91;
        }
        ::_exit(codigo);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}
