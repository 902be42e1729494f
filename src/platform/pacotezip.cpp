#include "platform/pacotezip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "document/erro.h"

namespace {
const QString kPastaNaoEncontrada = QStringLiteral("A pasta \"%1\" não foi encontrada.");
const QString kErroLerPasta = QStringLiteral("Não foi possível ler a pasta \"%1\".");
const QString kErroLerArquivo = QStringLiteral("Não foi possível ler o arquivo \"%1\": %2");
const QString kErroGravarPacote = QStringLiteral("Não foi possível gravar o pacote \"%1\": %2");
const QString kMotivoDestinoEhPasta = QStringLiteral("o destino é uma pasta.");
const QString kMotivoGravacao = QStringLiteral("falha na gravação.");

constexpr qint64 kBlocoLeitura = 1 << 20;
constexpr uLong kNomesUtf8 = 1 << 11;  // general-purpose bit 11
constexpr uLong kFeitoPorMsDos = 0;

QString nativo(const QString& caminho) {
    return QDir::toNativeSeparators(caminho);
}

QByteArray bytesDoCaminho(const QString& caminho) {
    return QFile::encodeName(caminho);
}

Erro erroDeGravacao(const QString& pacote, int codigo) {
    return Erro(
        kErroGravarPacote.arg(nativo(pacote), codigo ? qt_error_string(codigo) : kMotivoGravacao));
}

struct Identidade {
    dev_t dispositivo;
    ino_t inode;
    bool operator==(const Identidade&) const = default;
};

struct Entrada {
    QString nome;     // inside the package, "/" separated
    QString leitura;  // where the bytes come from
    qint64 tamanho;
    QDateTime modificado;
};

// Every file to pack, sorted by name. Links are judged by where they really lead.
class Listagem {
public:
    Listagem(const QString& raizCanonica, std::vector<Identidade> excluidos)
        : m_raiz(raizCanonica), m_excluidos(std::move(excluidos)) {}

    std::vector<Entrada> entradas() {
        percorrer(m_raiz, QString());
        std::sort(m_entradas.begin(), m_entradas.end(),
                  [](const Entrada& a, const Entrada& b) { return a.nome < b.nome; });
        return std::move(m_entradas);
    }

private:
    bool dentroDaRaiz(const QString& canonico) const {
        return canonico.startsWith(m_raiz.endsWith(u'/') ? m_raiz : m_raiz + u'/');
    }

    void percorrer(const QString& pasta, const QString& prefixo) {
        const QDir dir(pasta);
        if (!dir.isReadable()) throw Erro(kErroLerPasta.arg(nativo(pasta)));
        const QFileInfoList itens = dir.entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
        for (const QFileInfo& item : itens) {
            const QString nome = prefixo + item.fileName();
            if (item.isSymLink()) {
                const QString alvo = item.canonicalFilePath();
                if (!alvo.isEmpty() && QFileInfo(alvo).isFile() && dentroDaRaiz(alvo))
                    adicionar(alvo, nome);
            } else if (item.isDir()) {
                percorrer(item.filePath(), nome + u'/');
            } else if (item.isFile()) {
                adicionar(item.filePath(), nome);
            }
        }
    }

    void adicionar(const QString& leitura, const QString& nome) {
        struct stat st;
        if (::stat(bytesDoCaminho(leitura).constData(), &st) != 0) return;  // gone meanwhile
        if (std::ranges::find(m_excluidos, Identidade{st.st_dev, st.st_ino}) != m_excluidos.end())
            return;
        m_entradas.push_back(
            {nome, leitura, qint64(st.st_size), QDateTime::fromSecsSinceEpoch(st.st_mtime)});
    }

    QString m_raiz;
    std::vector<Identidade> m_excluidos;
    std::vector<Entrada> m_entradas;
};

// Every file is cut into blocks that are deflated independently, each primed with the last
// 32 KiB before it and ended by a sync flush (the file's last by the final block), so that their
// concatenation is one raw Deflate stream: the pigz technique.
constexpr int kJanela = 1 << 15;
// The empty stored block a sync flush appends, with its alignment.
constexpr qint64 kMarcaDeFlush = 6;

// Largest raw Deflate stream `tamanho` bytes can give when cut into blocks as above.
qint64 limiteComprimido(qint64 tamanho) {
    const qint64 inteiros = tamanho / kBlocoLeitura;
    const qint64 resto = tamanho % kBlocoLeitura;
    qint64 limite = inteiros * (qint64(compressBound(uLong(kBlocoLeitura))) + kMarcaDeFlush);
    if (resto > 0 || inteiros == 0) limite += qint64(compressBound(uLong(resto))) + kMarcaDeFlush;
    return limite;
}

// One block of one file on its way from the reader through a worker to the ZIP writer.
struct Bloco {
    const Entrada* entrada = nullptr;
    bool primeiro = false;  // opens its entry in the package
    bool ultimo = false;    // ends its entry's Deflate stream
    std::vector<char> dados = std::vector<char>(size_t(kBlocoLeitura));
    qint64 lidos = 0;
    std::vector<char> dicionario;  // the bytes of the same file just before this block
    std::vector<char> comprimido =
        std::vector<char>(size_t(compressBound(uLong(kBlocoLeitura)) + kMarcaDeFlush));
    qint64 produzidos = 0;
    uLong crc = 0;
    bool pronto = false;  // guarded by the pool's mutex
    std::exception_ptr falha;
};

// Raw Deflate of one block. Kept apart from the ZIP writer, which takes the compressed bytes as
// they are, so that blocks can be compressed on other threads.
class Compressor {
public:
    Compressor() {
        if (deflateInit2(&m_z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                         Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
    }
    ~Compressor() { deflateEnd(&m_z); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    void comprimir(Bloco& b) {
        const auto bytes = [](const char* p) {
            return reinterpret_cast<Bytef*>(const_cast<char*>(p));
        };
        b.crc = crc32(crc32(0, nullptr, 0), bytes(b.dados.data()), uInt(b.lidos));
        if (deflateReset(&m_z) != Z_OK) throw std::bad_alloc();
        if (!b.dicionario.empty() && deflateSetDictionary(&m_z, bytes(b.dicionario.data()),
                                                          uInt(b.dicionario.size())) != Z_OK)
            throw std::bad_alloc();
        m_z.next_in = bytes(b.dados.data());
        m_z.avail_in = uInt(b.lidos);
        const int descarga = b.ultimo ? Z_FINISH : Z_SYNC_FLUSH;
        b.produzidos = 0;
        for (;;) {
            // A sync flush wants more than six bytes of room, or it repeats its marker.
            if (b.comprimido.size() - size_t(b.produzidos) < 64)
                b.comprimido.resize(b.comprimido.size() * 2);
            m_z.next_out = bytes(b.comprimido.data() + b.produzidos);
            m_z.avail_out = uInt(b.comprimido.size() - size_t(b.produzidos));
            const int r = deflate(&m_z, descarga);
            if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) throw std::bad_alloc();
            b.produzidos = qint64(b.comprimido.size()) - m_z.avail_out;
            if (b.ultimo ? r == Z_STREAM_END : m_z.avail_out != 0) return;
        }
    }

private:
    z_stream m_z{};
};

// Worker threads compressing blocks, and the fixed set of blocks that bounds the memory used
// whatever the size of the files. Only the calling thread takes, sends and gets back blocks;
// they come back in the order they were sent.
class Compressao {
public:
    Compressao() {
        // Beyond a few threads the disk is the limit; each one costs its share of blocks.
        const int trabalhadores = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        // Blocks in the workers' hands and waiting, plus the two the reader holds.
        for (int i = 0; i < 2 * trabalhadores + 2; ++i) {
            m_blocos.push_back(std::make_unique<Bloco>());
            m_livres.push_back(m_blocos.back().get());
        }
        for (int i = 0; i < trabalhadores; ++i)
            m_compressores.push_back(std::make_unique<Compressor>());
        try {
            for (auto& c : m_compressores)
                m_trabalhadores.emplace_back([this, c = c.get()] { trabalhar(*c); });
        } catch (...) {
            parar();
            throw;
        }
    }
    ~Compressao() { parar(); }
    Compressao(const Compressao&) = delete;
    Compressao& operator=(const Compressao&) = delete;

    bool temLivre() const { return !m_livres.empty(); }
    bool temEmCurso() const { return !m_emOrdem.empty(); }

    Bloco& tomar() {
        Bloco* b = m_livres.back();
        m_livres.pop_back();
        b->pronto = false;
        b->falha = nullptr;
        return *b;
    }
    void devolver(Bloco& b) { m_livres.push_back(&b); }

    void enviar(Bloco& b) {
        m_emOrdem.push_back(&b);
        {
            std::lock_guard trava(m_mutex);
            m_fila.push_back(&b);
        }
        m_haTrabalho.notify_one();
    }

    // The oldest block sent, once compressed; null when it is not done and `esperar` is false.
    Bloco* proximoPronto(bool esperar) {
        Bloco* b = m_emOrdem.front();
        std::unique_lock trava(m_mutex);
        if (esperar)
            m_haPronto.wait(trava, [b] { return b->pronto; });
        else if (!b->pronto)
            return nullptr;
        m_emOrdem.pop_front();
        return b;
    }

private:
    void trabalhar(Compressor& compressor) {
        std::unique_lock trava(m_mutex);
        for (;;) {
            m_haTrabalho.wait(trava, [this] { return m_parar || !m_fila.empty(); });
            if (m_parar) return;
            Bloco* b = m_fila.front();
            m_fila.pop_front();
            trava.unlock();
            try {
                compressor.comprimir(*b);
            } catch (...) {
                b->falha = std::current_exception();
            }
            trava.lock();
            b->pronto = true;
            m_haPronto.notify_all();
        }
    }

    // Blocks still queued are dropped; those being compressed are finished first.
    void parar() {
        {
            std::lock_guard trava(m_mutex);
            m_parar = true;
        }
        m_haTrabalho.notify_all();
        for (std::thread& t : m_trabalhadores) t.join();
    }

    std::vector<std::unique_ptr<Bloco>> m_blocos;
    std::vector<Bloco*> m_livres;
    std::deque<Bloco*> m_emOrdem;
    std::vector<std::unique_ptr<Compressor>> m_compressores;

    std::mutex m_mutex;
    std::condition_variable m_haTrabalho;
    std::condition_variable m_haPronto;
    std::deque<Bloco*> m_fila;
    bool m_parar = false;
    std::vector<std::thread> m_trabalhadores;
};

// The ZIP container over minizip; entries arrive already compressed (raw mode).
class EscritorZip {
public:
    EscritorZip(const QString& arquivo, const QString& pacote) : m_pacote(pacote) {
        errno = 0;
        m_zip = zipOpen64(bytesDoCaminho(arquivo).constData(), APPEND_STATUS_CREATE);
        if (!m_zip) throw erroDeGravacao(m_pacote, errno);
    }
    ~EscritorZip() {
        if (m_zip) zipClose(m_zip, nullptr);
    }
    EscritorZip(const EscritorZip&) = delete;
    EscritorZip& operator=(const EscritorZip&) = delete;

    void abrirEntrada(const Entrada& e) {
        zip_fileinfo info{};
        info.tmz_date = dataDos(e.modificado);
        const QByteArray nome = e.nome.toUtf8();
        verificar([&] {
            return zipOpenNewFileInZip4_64(m_zip, nome.constData(), &info, nullptr, 0, nullptr, 0,
                                           nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1,
                                           -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                                           0, kFeitoPorMsDos, kNomesUtf8, precisaZip64(e.tamanho));
        });
    }
    void escrever(const char* dados, qint64 n) {
        verificar([&] { return zipWriteInFileInZip(m_zip, dados, unsigned(n)); });
    }
    void fecharEntrada(quint64 tamanho, uLong crc) {
        verificar([&] { return zipCloseFileInZipRaw64(m_zip, tamanho, crc); });
    }
    void concluir() {
        errno = 0;
        const int r = zipClose(m_zip, nullptr);
        m_zip = nullptr;
        if (r != ZIP_OK) throw erroDeGravacao(m_pacote, errno);
    }

private:
    template <typename Chamada>
    void verificar(Chamada&& chamada) {
        errno = 0;
        if (chamada() != ZIP_OK) throw erroDeGravacao(m_pacote, errno);
    }

    // Deflate can grow incompressible data a little, and every block adds its flush marker;
    // zip64 must be chosen before writing.
    static int precisaZip64(qint64 tamanho) {
        return limiteComprimido(tamanho) >= qint64(0xffffffff) ? 1 : 0;
    }

    // DOS dates cover 1980 to 2107.
    static tm_zip dataDos(const QDateTime& quando) {
        const QDateTime minimo(QDate(1980, 1, 1), QTime(0, 0));
        const QDateTime maximo(QDate(2107, 12, 31), QTime(23, 59, 58));
        const QDateTime local = std::clamp(quando.toLocalTime(), minimo, maximo);
        tm_zip t{};
        t.tm_year = uInt(local.date().year());
        t.tm_mon = uInt(local.date().month() - 1);
        t.tm_mday = uInt(local.date().day());
        t.tm_hour = uInt(local.time().hour());
        t.tm_min = uInt(local.time().minute());
        t.tm_sec = uInt(local.time().second());
        return t;
    }

    zipFile m_zip = nullptr;
    QString m_pacote;
};

// The package under a temporary name beside its final place; removed unless it replaced the
// final file.
class PacoteTemporario {
public:
    explicit PacoteTemporario(const QString& destino) : m_destino(destino) {
        const QFileInfo info(destino);
        for (int tentativa = 0; tentativa < 100 && m_fd < 0; ++tentativa) {
            m_caminho = QStringLiteral("%1/.%2.%3.tmp")
                            .arg(info.absolutePath(), info.fileName(),
                                 QString::number(QRandomGenerator::global()->generate(), 36));
            m_fd = ::open(bytesDoCaminho(m_caminho).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST) break;
        }
        if (m_fd < 0) throw erroDeGravacao(destino, errno);
        struct stat anterior;
        if (::stat(bytesDoCaminho(destino).constData(), &anterior) == 0)
            ::fchmod(m_fd, anterior.st_mode & 07777);
    }
    ~PacoteTemporario() {
        ::close(m_fd);
        if (!m_substituiu) ::unlink(bytesDoCaminho(m_caminho).constData());
    }
    PacoteTemporario(const PacoteTemporario&) = delete;
    PacoteTemporario& operator=(const PacoteTemporario&) = delete;

    const QString& caminho() const { return m_caminho; }

    Identidade identidade() const {
        struct stat st {};
        ::fstat(m_fd, &st);
        return {st.st_dev, st.st_ino};
    }

    void substituirDestino() {
        if (::fsync(m_fd) != 0 || ::rename(bytesDoCaminho(m_caminho).constData(),
                                           bytesDoCaminho(m_destino).constData()) != 0)
            throw erroDeGravacao(m_destino, errno);
        m_substituiu = true;
    }

private:
    QString m_destino;
    QString m_caminho;
    int m_fd = -1;
    bool m_substituiu = false;
};

class Progresso {
public:
    Progresso(const ProgressoPacote& funcao, qint64 total) : m_funcao(funcao), m_total(total) {}

    bool iniciar() { return informar(0); }
    bool avancar(qint64 lidos) { return informar(m_lidos += lidos); }
    bool concluir() { return m_informado == m_total || informar(m_total); }

private:
    // A file that grew after the listing must not carry the bar past its end.
    bool informar(qint64 feito) {
        m_informado = std::min(feito, m_total);
        return !m_funcao || m_funcao(m_informado, m_total);
    }

    const ProgressoPacote& m_funcao;
    qint64 m_total;
    qint64 m_lidos = 0;
    qint64 m_informado = -1;
};

// Reads the files one after the other on the calling thread, where the progress is told and
// errors are raised, while the workers compress the blocks read before; writes the compressed
// blocks into the package in the order they were read.
class Empacotador {
public:
    Empacotador(EscritorZip& zip, Progresso& progresso) : m_zip(zip), m_progresso(progresso) {}

    bool gravarEntrada(const Entrada& entrada) {
        QFile arquivo(entrada.leitura);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Erro(kErroLerArquivo.arg(nativo(entrada.leitura), arquivo.errorString()));
        // One block ahead, to know which block is the file's last before sending it.
        Bloco* atual = &ler(arquivo, entrada);
        atual->primeiro = true;
        atual->dicionario.clear();
        if (atual->lidos > 0 && !m_progresso.avancar(atual->lidos)) return false;
        while (atual->lidos > 0) {
            Bloco& proximo = ler(arquivo, entrada);
            if (proximo.lidos == 0) {
                m_compressao.devolver(proximo);
                break;
            }
            const qint64 janela = std::min<qint64>(atual->lidos, kJanela);
            const char* fimAtual = atual->dados.data() + atual->lidos;
            proximo.primeiro = false;
            proximo.dicionario.assign(fimAtual - janela, fimAtual);
            atual->ultimo = false;
            enviar(*atual);
            atual = &proximo;
            if (!m_progresso.avancar(proximo.lidos)) return false;
        }
        atual->ultimo = true;
        enviar(*atual);
        return true;
    }

    void terminar() {
        while (m_compressao.temEmCurso()) gravar(*m_compressao.proximoPronto(true));
    }

private:
    Bloco& ler(QFile& arquivo, const Entrada& entrada) {
        while (!m_compressao.temLivre()) gravar(*m_compressao.proximoPronto(true));
        Bloco& b = m_compressao.tomar();
        b.entrada = &entrada;
        b.lidos = arquivo.read(b.dados.data(), qint64(b.dados.size()));
        if (b.lidos < 0) {
            m_compressao.devolver(b);
            throw Erro(kErroLerArquivo.arg(nativo(entrada.leitura), arquivo.errorString()));
        }
        return b;
    }

    void enviar(Bloco& b) {
        m_compressao.enviar(b);
        while (m_compressao.temEmCurso()) {
            Bloco* pronto = m_compressao.proximoPronto(false);
            if (!pronto) break;
            gravar(*pronto);
        }
    }

    void gravar(Bloco& b) {
        if (b.falha) std::rethrow_exception(b.falha);
        if (b.primeiro) {
            m_zip.abrirEntrada(*b.entrada);
            m_crc = crc32(0, nullptr, 0);
            m_tamanho = 0;
        }
        m_zip.escrever(b.comprimido.data(), b.produzidos);
        m_crc = crc32_combine(m_crc, b.crc, z_off_t(b.lidos));
        m_tamanho += quint64(b.lidos);
        if (b.ultimo) m_zip.fecharEntrada(m_tamanho, m_crc);
        m_compressao.devolver(b);
    }

    EscritorZip& m_zip;
    Progresso& m_progresso;
    uLong m_crc = 0;
    quint64 m_tamanho = 0;
    Compressao m_compressao;  // last: its workers stop before the rest goes
};

// Writes to the real file behind a link, as a replaced text file does.
QString destinoReal(const QString& arquivoZip) {
    const QFileInfo info(arquivoZip);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}
}  // namespace

bool empacotarPasta(const QString& origem, const QString& arquivoZip,
                    const ProgressoPacote& progresso) {
    const QString raiz = QFileInfo(origem).canonicalFilePath();
    if (raiz.isEmpty() || !QFileInfo(raiz).isDir())
        throw Erro(kPastaNaoEncontrada.arg(nativo(origem)));
    const QString destino = destinoReal(arquivoZip);
    if (QFileInfo(destino).isDir())
        throw Erro(kErroGravarPacote.arg(nativo(arquivoZip), kMotivoDestinoEhPasta));

    PacoteTemporario temporario(destino);
    // A package inside the source folder never packs itself, old or new.
    std::vector<Identidade> excluidos{temporario.identidade()};
    struct stat anterior;
    if (::stat(bytesDoCaminho(destino).constData(), &anterior) == 0)
        excluidos.push_back({anterior.st_dev, anterior.st_ino});

    const std::vector<Entrada> entradas = Listagem(raiz, std::move(excluidos)).entradas();
    qint64 total = 0;
    for (const Entrada& e : entradas) total += e.tamanho;
    Progresso andamento(progresso, total);
    if (!andamento.iniciar()) return false;

    EscritorZip zip(temporario.caminho(), destino);
    Empacotador empacotador(zip, andamento);
    for (const Entrada& e : entradas)
        if (!empacotador.gravarEntrada(e)) return false;
    empacotador.terminar();
    if (!andamento.concluir()) return false;
    zip.concluir();
    temporario.substituirDestino();
    return true;
}
