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
#include <new>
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
constexpr int kBlocoComprimido = 1 << 16;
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

// Raw Deflate of one entry. Kept apart from the ZIP writer, which takes the compressed bytes as
// they are, so that entries can be compressed independently of each other.
class Compressor {
public:
    Compressor() : m_saida(kBlocoComprimido, Qt::Uninitialized) {
        if (deflateInit2(&m_z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                         Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
    }
    ~Compressor() { deflateEnd(&m_z); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    template <typename Saida>
    void comprimir(const char* dados, qint64 n, bool fim, Saida&& saida) {
        m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados));
        m_z.avail_in = uInt(n);
        do {
            m_z.next_out = reinterpret_cast<Bytef*>(m_saida.data());
            m_z.avail_out = uInt(m_saida.size());
            if (deflate(&m_z, fim ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR)
                throw std::bad_alloc();
            const qint64 produzidos = m_saida.size() - m_z.avail_out;
            if (produzidos > 0) saida(m_saida.constData(), produzidos);
        } while (m_z.avail_out == 0);
    }

private:
    z_stream m_z{};
    QByteArray m_saida;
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

    // Deflate can grow incompressible data a little; zip64 must be chosen before writing.
    static int precisaZip64(qint64 tamanho) {
        return compressBound(uLong(tamanho)) >= 0xffffffffUL ? 1 : 0;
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

bool gravarEntrada(EscritorZip& zip, const Entrada& entrada, Progresso& progresso) {
    QFile arquivo(entrada.leitura);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Erro(kErroLerArquivo.arg(nativo(entrada.leitura), arquivo.errorString()));
    zip.abrirEntrada(entrada);
    Compressor compressor;
    const auto gravar = [&zip](const char* dados, qint64 n) { zip.escrever(dados, n); };
    QByteArray bloco(kBlocoLeitura, Qt::Uninitialized);
    uLong crc = crc32(0, nullptr, 0);
    quint64 tamanho = 0;
    for (;;) {
        const qint64 lidos = arquivo.read(bloco.data(), bloco.size());
        if (lidos < 0)
            throw Erro(kErroLerArquivo.arg(nativo(entrada.leitura), arquivo.errorString()));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bloco.constData()), uInt(lidos));
        tamanho += quint64(lidos);
        compressor.comprimir(bloco.constData(), lidos, lidos == 0, gravar);
        if (lidos == 0) break;
        if (!progresso.avancar(lidos)) return false;
    }
    zip.fecharEntrada(tamanho, crc);
    return true;
}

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
    for (const Entrada& e : entradas)
        if (!gravarEntrada(zip, e, andamento)) return false;
    if (!andamento.concluir()) return false;
    zip.concluir();
    temporario.substituirDestino();
    return true;
}
