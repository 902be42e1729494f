/*
 * Copies, moves and deletes files and folder trees through POSIX calls and Qt, reporting failure
 * by throwing Erro with a Portuguese message. Paths reach the system calls through
 * QFile::encodeName and are tested with lstat, so links are handled as links: copiarConteudo
 * recreates them and excluirConteudo unlinks them without descending. copiarArquivo writes through
 * QSaveFile, and copiarConteudo reuses it for each file, collecting failed paths instead of
 * stopping. moverPasta first tries a rename that refuses to replace anything, and falls back to
 * copying, renaming and deleting only when the rename crosses file systems.
 */
#include "platform/arquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>

#include "document/erro.h"

namespace {
const QString kErroCriarPasta = QStringLiteral("Não foi possível criar a pasta \"%1\".");
const QString kErroExcluirArquivo = QStringLiteral("Não foi possível excluir o arquivo \"%1\".");
const QString kPastaNaoEncontrada = QStringLiteral("A pasta \"%1\" não foi encontrada.");
const QString kArquivoNaoEncontrado = QStringLiteral("O arquivo \"%1\" não foi encontrado.");
const QString kErroCopiarArquivo =
    QStringLiteral("Não foi possível copiar o arquivo \"%1\" para \"%2\": %3");
const QString kErroCopiarPasta =
    QStringLiteral("Não foi possível copiar a pasta \"%1\" para \"%2\": %3");
const QString kErroMoverPasta =
    QStringLiteral("Não foi possível mover a pasta \"%1\" para \"%2\": %3");
const QString kErroExcluirPasta =
    QStringLiteral("Não foi possível excluir a pasta \"%1\": \"%2\" não pôde ser removido (%3).");
const QString kErroNaoEhPasta =
    QStringLiteral("Não foi possível excluir a pasta \"%1\": o caminho não é uma pasta.");

const QString kMotivoMesmaPasta = QStringLiteral("origem e destino são a mesma pasta.");
const QString kMotivoDentroDaOrigem = QStringLiteral("o destino fica dentro da origem.");
const QString kMotivoDestinoExiste = QStringLiteral("o destino já existe.");
const QString kMotivoDestinoEhPasta = QStringLiteral("o destino é uma pasta.");
const QString kMotivoArquivoNaoCopiado =
    QStringLiteral("o arquivo \"%1\" não pôde ser copiado; nada foi movido.");

// Read buffer of 1 MiB: a 2.5 MiB file takes three reads plus the zero-length read that ends the
// loop.
constexpr qint64 kBlocoCopia = 1 << 20;

QString nativo(const QString& caminho) {
    return QDir::toNativeSeparators(caminho);
}

QString erroDoSistema(int codigo) {
    return qt_error_string(codigo);
}

QByteArray bytesDoCaminho(const QString& caminho) {
    return QFile::encodeName(caminho);
}

// lstat: a dangling link exists too.
bool entradaExiste(const QString& caminho) {
    struct stat st;
    return ::lstat(bytesDoCaminho(caminho).constData(), &st) == 0;
}

QString juntar(const QString& pasta, const QString& nome) {
    // Avoids a doubled slash at the root: "/" and "a" give "/a", not "//a".
    return pasta.endsWith(u'/') ? pasta + nome : pasta + u'/' + nome;
}

// Recreates the link with the same target text; a same-named file or link is replaced.
bool copiarLink(const QString& origem, const QString& destino) {
    const QByteArray caminhoOrigem = bytesDoCaminho(origem);
    // readlink does not terminate the text. A result that fills all 4096 bytes may be cut short,
    // so it is refused.
    QByteArray alvo(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(caminhoOrigem.constData(), alvo.data(), alvo.size());
    if (n < 0 || n >= alvo.size()) return false;
    alvo.truncate(n);
    // A real folder at the destination is never unlinked. A link to a folder is, and is then
    // replaced.
    if (QFileInfo(destino).isDir() && !QFileInfo(destino).isSymLink()) return false;
    const QByteArray caminhoDestino = bytesDoCaminho(destino);
    // symlink fails on an existing name, so the old entry goes first.
    if (entradaExiste(destino) && ::unlink(caminhoDestino.constData()) != 0) return false;
    return ::symlink(alvo.constData(), caminhoDestino.constData()) == 0;
}

void copiarConteudo(const QString& origem, const QString& destino, QStringList& falhas) {
    // Hidden and System bring dot-files, broken links and special entries into the listing.
    // Sorting by name makes the order repeatable.
    const QFileInfoList itens = QDir(origem).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& item : itens) {
        const QString alvo = juntar(destino, item.fileName());
        // The link test comes first because isDir and isFile follow links. Otherwise a link to a
        // folder would be copied as a whole tree.
        if (item.isSymLink()) {
            if (!copiarLink(item.filePath(), alvo)) falhas.append(item.filePath());
        } else if (item.isDir()) {
            // The extra isDir check makes sure a folder really stands at the target before
            // descending into it.
            if (QDir().mkpath(alvo) && QFileInfo(alvo).isDir())
                copiarConteudo(item.filePath(), alvo, falhas);
            else
                falhas.append(item.filePath());
        } else if (item.isFile()) {
            // A failed file is recorded, and the loop goes on with its siblings.
            try {
                copiarArquivo(item.filePath(), alvo);
            } catch (const Erro&) {
                falhas.append(item.filePath());
            }
        }
        // Pipes, sockets and devices hold no presentation data; reading one could block.
    }
}

// Never replaces an existing destination, not even an empty folder (plain rename would).
bool renomearSemSubstituir(const QString& origem, const QString& destino) {
    const QByteArray de = bytesDoCaminho(origem);
    const QByteArray para = bytesDoCaminho(destino);
    // RENAME_NOREPLACE makes the existence check and the rename a single step, failing with EEXIST
    // when the destination exists.
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL means the flag is not supported here. Any other error returns false with errno left
    // as the call set it.
    if (errno != EINVAL) return false;
    // The file system cannot refuse by itself: check, then rename.
    if (entradaExiste(destino)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(de.constData(), para.constData()) == 0;
}

QString motivoDoRenomear(int codigo) {
    // ENOTEMPTY comes from renaming a folder onto a non-empty folder. Both codes are reported as
    // "the destination exists".
    return (codigo == EEXIST || codigo == ENOTEMPTY) ? kMotivoDestinoExiste : erroDoSistema(codigo);
}

void moverEntreSistemas(const QString& origem, const QString& destino) {
    const QFileInfo infoDestino(destino);
    // The temporary folder sits in the destination's parent, hidden by the leading dot, so the
    // final rename stays on one file system. QTemporaryDir fills in the XXXXXX.
    QTemporaryDir copia(infoDestino.absolutePath() + QStringLiteral("/.") + infoDestino.fileName() +
                        QStringLiteral(".fv-XXXXXX"));
    if (!copia.isValid())
        throw Erro(kErroMoverPasta.arg(nativo(origem), nativo(destino), copia.errorString()));
    QStringList falhas;
    // Until setAutoRemove(false), any throw removes the partial copy together with the temporary
    // folder.
    copiarConteudo(origem, copia.path(), falhas);
    if (!falhas.isEmpty())
        throw Erro(kErroMoverPasta.arg(nativo(origem), nativo(destino),
                                       kMotivoArquivoNaoCopiado.arg(nativo(falhas.first()))));
    // QTemporaryDir creates its folder with owner-only permissions. The source's permissions are
    // applied so the moved folder keeps them.
    QFile::setPermissions(copia.path(), QFileInfo(origem).permissions());
    if (!renomearSemSubstituir(copia.path(), destino))
        throw Erro(kErroMoverPasta.arg(nativo(origem), nativo(destino), motivoDoRenomear(errno)));
    // After the rename the copy is the destination, so it must outlive the temporary object.
    copia.setAutoRemove(false);
    try {
        excluirPasta(origem);
    } catch (const Erro&) {
        // Every file is already in place at the destination; a leftover source loses nothing.
    }
}

// Holds the first entry that could not be removed, with its errno. An empty path means nothing
// failed.
struct FalhaExclusao {
    QString caminho;
    int codigo = 0;
};

void removerEntrada(const QString& caminho, bool pasta, FalhaExclusao& falha) {
    const QByteArray bytes = bytesDoCaminho(caminho);
    if ((pasta ? ::rmdir(bytes.constData()) : ::unlink(bytes.constData())) == 0) return;
    // Later failures leave the first one in place, so the message names the earliest.
    if (falha.caminho.isEmpty()) falha = {caminho, errno};
}

void excluirConteudo(const QString& pasta, FalhaExclusao& falha) {
    const QFileInfoList itens = QDir(pasta).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                          QDir::Hidden | QDir::System);
    for (const QFileInfo& item : itens) {
        // A link to a folder is unlinked as a plain entry and never emptied, so its target
        // survives.
        const bool subpasta = item.isDir() && !item.isSymLink();
        // Children go first because rmdir only removes empty folders.
        if (subpasta) excluirConteudo(item.filePath(), falha);
        removerEntrada(item.filePath(), subpasta, falha);
    }
}
}  // namespace

bool pastaExiste(const QString& caminho) {
    return !caminho.isEmpty() && QFileInfo(caminho).isDir();
}

bool arquivoExiste(const QString& caminho) {
    return !caminho.isEmpty() && QFileInfo(caminho).isFile();
}

QString caminhoResolvido(const QString& caminho) {
    const QString absoluto = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
    QString atual = absoluto;
    QString resto;
    // Walks up until some prefix exists. For /a/b/c where only /a exists, /a is resolved through
    // its links and "b/c" is appended back.
    for (;;) {
        const QString canonico = QFileInfo(atual).canonicalFilePath();
        if (!canonico.isEmpty()) return resto.isEmpty() ? canonico : juntar(canonico, resto);
        const qsizetype barra = atual.lastIndexOf(u'/');
        if (barra < 0) return absoluto;
        const QString nome = atual.mid(barra + 1);
        resto = resto.isEmpty() ? nome : nome + u'/' + resto;
        // The root stays "/" rather than an empty string, so it can still be resolved.
        atual = barra == 0 ? QStringLiteral("/") : atual.left(barra);
    }
}

bool contidoEm(const QString& caminho, const QString& pasta) {
    const QString c = caminhoResolvido(caminho);
    const QString p = caminhoResolvido(pasta);
    // The trailing slash stops /a/bc from counting as inside /a/b.
    return c == p || c.startsWith(p.endsWith(u'/') ? p : p + u'/');
}

void criarPasta(const QString& pasta) {
    if (!QDir().mkpath(pasta)) throw Erro(kErroCriarPasta.arg(nativo(pasta)));
}

void excluirArquivo(const QString& arquivo) {
    const QFileInfo info(arquivo);
    // A missing path or a folder is not an error here.
    if (!info.exists() || info.isDir()) return;
    if (!QFile::remove(arquivo)) throw Erro(kErroExcluirArquivo.arg(nativo(arquivo)));
}

void copiarArquivo(const QString& origem, const QString& destino) {
    const QFileInfo infoOrigem(origem);
    if (!infoOrigem.isFile()) throw Erro(kArquivoNaoEncontrado.arg(nativo(origem)));
    const auto falhar = [&](const QString& motivo) {
        return Erro(kErroCopiarArquivo.arg(nativo(origem), nativo(destino), motivo));
    };
    // A folder at the destination is refused before QSaveFile tries to write over it.
    if (QFileInfo(destino).isDir()) throw falhar(kMotivoDestinoEhPasta);

    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly)) throw falhar(entrada.errorString());
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly)) throw falhar(saida.errorString());
    QByteArray bloco(kBlocoCopia, Qt::Uninitialized);
    for (;;) {
        const qint64 lidos = entrada.read(bloco.data(), bloco.size());
        if (lidos < 0) throw falhar(entrada.errorString());
        // read returns 0 only at end of file. A negative result is a read error and throws.
        if (lidos == 0) break;
        if (saida.write(bloco.constData(), lidos) != lidos) throw falhar(saida.errorString());
    }
    // Times and permissions go on the finished temporary file, before it replaces the old one.
    if (!saida.flush()) throw falhar(saida.errorString());
    saida.setPermissions(infoOrigem.permissions());
    saida.setFileTime(infoOrigem.lastModified(), QFileDevice::FileModificationTime);
    // commit puts the finished temporary file in place of the destination. Any throw before it
    // discards the temporary file and leaves the old destination untouched.
    if (!saida.commit()) throw falhar(saida.errorString());
}

QStringList copiarPasta(const QString& origem, const QString& destino) {
    if (!pastaExiste(origem)) throw Erro(kPastaNaoEncontrada.arg(nativo(origem)));
    const auto falhar = [&](const QString& motivo) {
        return Erro(kErroCopiarPasta.arg(nativo(origem), nativo(destino), motivo));
    };
    // Tested before contidoEm, which is also true for the same folder, so this case gets its own
    // reason.
    if (caminhoResolvido(destino) == caminhoResolvido(origem)) throw falhar(kMotivoMesmaPasta);
    if (contidoEm(destino, origem)) throw falhar(kMotivoDentroDaOrigem);
    criarPasta(destino);
    // Makes sure a folder, not some other entry, stands at `destino` before copying into it.
    if (!pastaExiste(destino)) throw Erro(kErroCriarPasta.arg(nativo(destino)));
    QStringList falhas;
    copiarConteudo(origem, destino, falhas);
    return falhas;
}

void moverPasta(const QString& origem, const QString& destino) {
    if (!pastaExiste(origem)) throw Erro(kPastaNaoEncontrada.arg(nativo(origem)));
    const auto falhar = [&](const QString& motivo) {
        return Erro(kErroMoverPasta.arg(nativo(origem), nativo(destino), motivo));
    };
    // Checked up front for a clear reason. renomearSemSubstituir still refuses if the destination
    // appears in between.
    if (entradaExiste(destino)) throw falhar(kMotivoDestinoExiste);
    if (contidoEm(destino, origem)) throw falhar(kMotivoDentroDaOrigem);
    if (renomearSemSubstituir(origem, destino)) return;
    // errno is saved at once, because the rename's code decides between failing and the
    // cross-file-system path.
    const int codigo = errno;
    // EXDEV means the two paths lie on different file systems, where rename cannot move anything.
    if (codigo != EXDEV) throw falhar(motivoDoRenomear(codigo));
    moverEntreSistemas(origem, destino);
}

void excluirPasta(const QString& caminho) {
    const QFileInfo info(caminho);
    FalhaExclusao falha;
    // Tested before exists(), which follows links. A dangling link is still removed, and a link to
    // a folder goes without touching the folder.
    if (info.isSymLink()) {
        removerEntrada(caminho, false, falha);
    } else {
        if (!info.exists()) return;
        if (!info.isDir()) throw Erro(kErroNaoEhPasta.arg(nativo(caminho)));
        // Contents go first, then the folder itself. Failures along the way are collected and
        // thrown only at the end.
        excluirConteudo(caminho, falha);
        removerEntrada(caminho, true, falha);
    }
    if (!falha.caminho.isEmpty())
        throw Erro(kErroExcluirPasta.arg(nativo(caminho), nativo(falha.caminho),
                                         erroDoSistema(falha.codigo)));
}
