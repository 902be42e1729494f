/*
 * Times the real program's start-up from outside, over an X connection. A spawned process is
 * watched until one of its top-level windows looks painted, then until a window carries the deck's
 * title, and then its peak resident memory is read from /proc. Tela owns the XCB connection and
 * turns map events and window pixels into those two signals, while Processo owns the child and
 * ends it when it goes out of scope. medir runs one such cycle; medirInicio discards a first run,
 * then alternates the minimal reference window with the real program and prints the medians.
 */
#include "inicio.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "comum.h"
#include "document/arquivotexto.h"

extern char** environ;

namespace {
// The loading window's background; the reference window uses it too.
constexpr quint32 kFundoCarregar = 0xF5F5F5;
// Each wait, for a painted window or for the title, gives up after 60 s and ends the run.
constexpr int kLimiteMs = 60000;

// XCB hands replies and events back as malloc'd memory owned by the caller; this wrapper frees
// each one with std::free.
template <typename T>
using Resposta = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Resposta<T> resposta(T* r) {
    return Resposta<T>(r, &std::free);
}

// The X display, watching top-level windows being mapped.
class Tela {
public:
    // Asks the root window for SubstructureNotify so that map events of every top-level window
    // reach this connection. Only the first screen's root is watched; the two atoms are needed
    // later to read UTF-8 window titles.
    Tela() {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c)) falhar(QStringLiteral("sem tela X (DISPLAY)"));
        m_raiz = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_raiz, XCB_CW_EVENT_MASK, &mascara);
        m_nome = atomo("_NET_WM_NAME");
        m_utf8 = atomo("UTF8_STRING");
        // Sends the queued requests now, before any wait on the socket.
        xcb_flush(m_c);
    }
    ~Tela() { xcb_disconnect(m_c); }
    Tela(const Tela&) = delete;
    Tela& operator=(const Tela&) = delete;

    // Windows mapped since the last call, waiting up to `ms` for the first event.
    QList<xcb_window_t> mapeadas(int ms) {
        QList<xcb_window_t> janelas;
        // Takes an event already queued if there is one; only when none is waiting does it block
        // on the socket for up to `ms`.
        auto evento = resposta(xcb_poll_for_event(m_c));
        if (!evento) {
            pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
            ::poll(&p, 1, ms);
            evento = resposta(xcb_poll_for_event(m_c));
        }
        while (evento) {
            // The top bit marks events sent by another client; masking it lets those map
            // notifications count too.
            if ((evento->response_type & 0x7f) == XCB_MAP_NOTIFY)
                janelas << reinterpret_cast<xcb_map_notify_event_t*>(evento.get())->window;
            evento = resposta(xcb_poll_for_event(m_c));
        }
        if (xcb_connection_has_error(m_c)) falhar(QStringLiteral("conexão X perdida"));
        return janelas;
    }

    // Painted: mostly the loading window's background, with drawing on it (a window not yet
    // painted shows one or two colours: nothing, or what lay beneath).
    bool pintada(xcb_window_t janela) {
        auto geometria =
            resposta(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, janela), nullptr));
        // A window smaller than 8×8 pixels is never taken as painted.
        if (!geometria || geometria->width < 8 || geometria->height < 8) return false;
        auto imagem =
            resposta(xcb_get_image_reply(m_c,
                                         xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, janela, 0, 0,
                                                       geometria->width, geometria->height, ~0u),
                                         nullptr));
        // Only 24-bit windows are read, as four bytes per pixel with the colour in the low 24
        // bits.
        if (!imagem || imagem->depth != 24) return false;
        const int n = xcb_get_image_data_length(imagem.get()) / 4;
        const auto* pixels = reinterpret_cast<const quint32*>(xcb_get_image_data(imagem.get()));
        int fundo = 0;
        QSet<quint32> cores;
        for (int i = 0; i < n; ++i) {
            const quint32 cor = pixels[i] & 0xFFFFFF;
            if (cor == kFundoCarregar) ++fundo;
            // Distinct colours are only collected up to three, which keeps the set small on a full
            // window.
            if (cores.size() < 3) cores.insert(cor);
        }
        // For a 461×245 window (112945 pixels), 30000 background pixels pass, since 30000×5 ≥
        // 112945, as long as at least three colours were seen.
        return fundo * 5 >= n && cores.size() >= 3;
    }

    QString titulo(xcb_window_t janela) {
        auto r = resposta(xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, janela, m_nome, m_utf8, 0, 1024), nullptr));
        if (!r) return {};
        return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r.get())),
                                 xcb_get_property_value_length(r.get()));
    }

private:
    xcb_atom_t atomo(const char* nome) {
        auto r = resposta(xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, uint16_t(qstrlen(nome)), nome), nullptr));
        // Falls back to XCB_ATOM_NONE when the server sends no reply.
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_raiz = 0;
    xcb_atom_t m_nome = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
};

// A spawned program, ended when this goes.
class Processo {
public:
    Processo(const QString& programa, const QStringList& argumentos,
             const QByteArray& dadosUsuario) {
        // The byte arrays own the strings that argv points into, so both vectors must stay alive
        // until posix_spawn returns.
        std::vector<QByteArray> textos{QFile::encodeName(programa)};
        for (const QString& a : argumentos) textos.push_back(QFile::encodeName(a));
        std::vector<char*> argv;
        for (QByteArray& t : textos) argv.push_back(t.data());
        argv.push_back(nullptr);

        std::vector<QByteArray> ambiente;
        for (char** e = environ; *e; ++e)
            if (!QByteArray(*e).startsWith("XDG_DATA_HOME=")) ambiente.emplace_back(*e);
        // The child inherits the caller's environment with XDG_DATA_HOME replaced, so its per-user
        // files land in the given folder.
        ambiente.push_back("XDG_DATA_HOME=" + dadosUsuario);
        std::vector<char*> envp;
        for (QByteArray& t : ambiente) envp.push_back(t.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        // The child's stdout and stderr go to /dev/null, keeping its output out of the RESULTADO
        // lines.
        posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
        // argv[0] is used as a path; posix_spawn does not search PATH.
        const int r = posix_spawn(&m_pid, argv[0], &acoes, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&acoes);
        if (r != 0) falhar(QStringLiteral("não foi possível iniciar ") + programa);
    }
    // Sends SIGTERM first, then checks up to 100 times 20 ms apart (about 2 s) before SIGKILL; the
    // final blocking waitpid reaps the child.
    ~Processo() {
        ::kill(m_pid, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) return;
            QThread::msleep(20);
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;

    // With WNOHANG, waitpid returns 0 while the child still runs; once the child has been reaped,
    // later calls no longer return 0 and it counts as not alive.
    bool vivo() const { return ::waitpid(m_pid, nullptr, WNOHANG) == 0; }

    // Peak resident memory so far, in MB.
    double picoMemoria() const {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_pid));
        if (!status.open(QIODevice::ReadOnly)) falhar(QStringLiteral("processo terminou"));
        for (const QByteArray& linha : status.readAll().split('\n'))
            if (linha.startsWith("VmHWM:"))
                return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        falhar(QStringLiteral("sem VmHWM"));
    }

private:
    pid_t m_pid = 0;
};

struct Medida {
    double inicio = 0;   // seconds until the first window was painted
    double memoria = 0;  // MB, peak, once `titulo` showed (or a second after painting)
};

Medida medir(Tela& tela, const QString& programa, const QStringList& argumentos,
             const QByteArray& dadosUsuario, const QString& titulo) {
    QElapsedTimer relogio;
    relogio.start();
    Processo processo(programa, argumentos, dadosUsuario);
    QList<xcb_window_t> janelas;
    Medida m;
    // Polls in 1 ms steps and rechecks every window mapped so far, because a window can be mapped
    // well before it is painted.
    while (m.inicio == 0) {
        janelas << tela.mapeadas(1);
        for (xcb_window_t j : janelas)
            if (tela.pintada(j)) m.inicio = double(relogio.nsecsElapsed()) / 1e9;
        if (relogio.elapsed() > kLimiteMs || !processo.vivo())
            falhar(programa + QStringLiteral(": nenhuma janela pintada"));
    }
    // The main window takes the deck's title once the start-up steps have opened it.
    while (!titulo.isEmpty()) {
        janelas << tela.mapeadas(50);
        // Every mapped window is checked again on each pass, because the title can be set after
        // the window was mapped.
        if (std::ranges::any_of(janelas, [&](xcb_window_t j) { return tela.titulo(j) == titulo; }))
            break;
        if (relogio.elapsed() > kLimiteMs || !processo.vivo())
            falhar(programa + QStringLiteral(": a apresentação não abriu"));
    }
    QThread::sleep(1);  // whatever the open left for the event loop
    // Reading the peak after that extra second includes the memory the event loop used after the
    // open.
    m.memoria = processo.picoMemoria();
    return m;
}
}  // namespace

int medirInicio(const QString& folhavista, const QString& janelaMinima, const QString& pasta,
                int repeticoes) {
    const QString roteiro = pasta + QStringLiteral("/TLCA.fvs");
    // The first line of the script is the title the main window is expected to show.
    const QString titulo = carregarLinhas(roteiro).linhas.value(0);
    QTemporaryDir dados;
    if (!dados.isValid()) falhar(QStringLiteral("sem pasta temporária"));
    // Both programs share one temporary data folder, which is removed when `dados` goes out of
    // scope.
    const QByteArray dadosUsuario = QFile::encodeName(dados.path());
    Tela tela;
    // The first run writes the user's settings and fills the page cache; not counted.
    medir(tela, folhavista, {roteiro}, dadosUsuario, titulo);
    QList<double> inicioFv, inicioRef, memoriaFv, memoriaRef;
    for (int i = 0; i < repeticoes; ++i) {
        // In each pair the reference runs first and gets no title, so for it only painting and
        // memory are measured.
        const Medida ref = medir(tela, janelaMinima, {}, dadosUsuario, QString());
        const Medida fv = medir(tela, folhavista, {roteiro}, dadosUsuario, titulo);
        std::printf("# inicio %d: Folhavista %.3f s, %.1f MB; janela mínima %.3f s, %.1f MB\n",
                    i + 1, fv.inicio, fv.memoria, ref.inicio, ref.memoria);
        inicioFv << fv.inicio;
        inicioRef << ref.inicio;
        memoriaFv << fv.memoria;
        memoriaRef << ref.memoria;
    }
    // Each line gives the median of the real program first and of the reference second.
    std::printf("RESULTADO startup %.6f %.6f s\n", mediana(inicioFv), mediana(inicioRef));
    std::printf("RESULTADO memory %.3f %.3f MB\n", mediana(memoriaFv), mediana(memoriaRef));
    return 0;
}
