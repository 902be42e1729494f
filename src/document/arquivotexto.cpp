/*
 * Converts between files and lists of text lines while remembering the encoding, so a file can be
 * written back the way it was read. Reading picks the encoding from a byte-order mark or from the
 * bytes themselves, decodes, and splits on CR LF, LF or CR. Writing ends every line with CR LF and
 * encodes it, moving from Windows-1252 to UTF-8 with a mark when characters would be lost, then
 * replaces the file through QSaveFile.
 */
#include "document/arquivotexto.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <optional>

#include "document/erro.h"

namespace {
const QString kNaoLer = QStringLiteral("Não foi possível ler o arquivo \"%1\": %2");
const QString kNaoGravar = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2");
const QString kEhPasta = QStringLiteral("o caminho é uma pasta");
const QString kSemWindows1252 =
    QStringLiteral("A codificação Windows-1252 não está disponível neste sistema");

const char* const kWindows1252 = "windows-1252";
const QByteArray kBomUtf8("\xEF\xBB\xBF");
const QByteArray kBomUtf16Le("\xFF\xFE");
const QByteArray kBomUtf16Be("\xFE\xFF");

constexpr auto kSemEstado = QStringConverter::Flag::Stateless;
// The mark has already been taken off; a second one is text and must stay.
constexpr auto kManterBom =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// Each CR, LF or CR LF closes a line, and a trailing break adds no empty line. E.g. "a\r\nb\n"
// gives ["a","b"], "a\n\n" gives ["a",""], and an empty text gives no lines.
QStringList separarLinhas(const QString& texto) {
    QStringList linhas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        if (c != u'\r' && c != u'\n') continue;
        linhas.append(texto.mid(inicio, i - inicio));
        // A CR directly followed by LF is one break; skipping the LF keeps it from closing an
        // extra empty line.
        if (c == u'\r' && i + 1 < n && texto.at(i + 1) == u'\n') ++i;
        inicio = i + 1;
    }
    if (inicio < n) linhas.append(texto.mid(inicio));
    return linhas;
}

QString decodificar(QStringDecoder&& decodificador, QByteArrayView bytes) {
    // The Windows-1252 converter depends on the system and may be absent, so an invalid decoder is
    // reported instead of used.
    if (!decodificador.isValid()) throw Erro(kSemWindows1252);
    return decodificador(bytes);
}

bool soAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Empty when the page cannot hold every character.
std::optional<QByteArray> emWindows1252(const QString& texto) {
    QStringEncoder codificador(kWindows1252, kSemEstado);
    if (!codificador.isValid()) throw Erro(kSemWindows1252);
    QByteArray bytes = codificador(texto);
    // hasError is set when a character has no Windows-1252 byte. The partial bytes are dropped so
    // the caller can choose another encoding.
    if (codificador.hasError()) return std::nullopt;
    return bytes;
}

QString motivo(const QString& caminho, const QString& erroDoSistema) {
    // A folder at the path gives a clearer reason than the system's own message.
    return QFileInfo(caminho).isDir() ? kEhPasta : erroDoSistema;
}
}  // namespace

TextoCarregado decodificarLinhas(const QByteArray& bytes) {
    TextoCarregado r;
    QString texto;
    if (bytes.startsWith(kBomUtf8)) {
        r.codificacao = Codificacao::Utf8Bom;
        texto = decodificar(QStringDecoder(QStringConverter::Utf8, kManterBom),
                            QByteArrayView(bytes).sliced(kBomUtf8.size()));
    } else if (bytes.startsWith(kBomUtf16Le)) {
        r.codificacao = Codificacao::Utf16LeBom;
        texto = decodificar(QStringDecoder(QStringConverter::Utf16LE, kManterBom),
                            QByteArrayView(bytes).sliced(kBomUtf16Le.size()));
    } else if (bytes.startsWith(kBomUtf16Be)) {
        r.codificacao = Codificacao::Utf16BeBom;
        texto = decodificar(QStringDecoder(QStringConverter::Utf16BE, kManterBom),
                            QByteArrayView(bytes).sliced(kBomUtf16Be.size()));
    } else if (soAscii(bytes)) {
        // Plain ASCII carries no sign of UTF-8 and stays in the default code page.
        r.codificacao = Codificacao::Windows1252;
        // For bytes below 0x80, Latin-1 and Windows-1252 decode alike, so no code-page lookup is
        // needed.
        texto = QString::fromLatin1(bytes);
    } else if (QByteArrayView(bytes).isValidUtf8()) {
        r.codificacao = Codificacao::Utf8;
        texto = decodificar(QStringDecoder(QStringConverter::Utf8, kManterBom), bytes);
    } else {
        r.codificacao = Codificacao::Windows1252;
        texto = decodificar(QStringDecoder(kWindows1252, kManterBom), bytes);
    }
    r.linhas = separarLinhas(texto);
    return r;
}

QByteArray codificarLinhas(const QStringList& linhas, Codificacao codificacao, Codificacao* usada) {
    QString texto;
    // Every line, the last included, ends with CR LF, and separarLinhas reads that back as the
    // same lines.
    for (const QString& linha : linhas) texto += linha + QStringLiteral("\r\n");

    if (codificacao == Codificacao::Windows1252) {
        if (const auto bytes = emWindows1252(texto)) {
            if (usada) *usada = codificacao;
            return *bytes;
        }
        // Dropping characters would lose the user's text; UTF-8 with a mark keeps it all.
        codificacao = Codificacao::Utf8Bom;
    }
    if (usada) *usada = codificacao;

    switch (codificacao) {
        case Codificacao::Utf8:
            return QStringEncoder(QStringConverter::Utf8, kManterBom)(texto);
        case Codificacao::Utf8Bom:
            return kBomUtf8 + QStringEncoder(QStringConverter::Utf8, kManterBom)(texto);
        case Codificacao::Utf16LeBom:
            return kBomUtf16Le + QStringEncoder(QStringConverter::Utf16LE, kManterBom)(texto);
        case Codificacao::Utf16BeBom:
            return kBomUtf16Be + QStringEncoder(QStringConverter::Utf16BE, kManterBom)(texto);
        case Codificacao::Windows1252:
            break;
    }
    // Windows-1252 has either returned or become Utf8Bom above, so its case cannot be reached.
    Q_UNREACHABLE();
    return {};
}

TextoCarregado carregarLinhas(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Erro(kNaoLer.arg(caminho, motivo(caminho, arquivo.errorString())));
    const QByteArray bytes = arquivo.readAll();
    // readAll gives no failure result of its own; the device error reveals a read that stopped
    // partway.
    if (arquivo.error() != QFileDevice::NoError)
        throw Erro(kNaoLer.arg(caminho, arquivo.errorString()));
    return decodificarLinhas(bytes);
}

Codificacao gravarLinhas(const QString& caminho, const QStringList& linhas,
                         Codificacao codificacao) {
    Codificacao usada = codificacao;
    const QByteArray bytes = codificarLinhas(linhas, codificacao, &usada);
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Erro(kNaoGravar.arg(caminho, motivo(caminho, arquivo.errorString())));
    // commit() ignores a failed flush of Qt's buffer (QTBUG-75077) and would keep a cut file.
    errno = 0;
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush()) {
        // Qt reports a full disk (EFBIG, ENOSPC) as "Unknown error": name the system's cause.
        const int codigo = errno;
        // With errno still zero, the Qt message is used; either way, a folder at the path is
        // reported as one.
        throw Erro(kNaoGravar.arg(
            caminho, motivo(caminho, codigo ? qt_error_string(codigo) : arquivo.errorString())));
    }
    // commit moves the temporary file over the target only now; any earlier throw discards the
    // temporary and leaves the old file whole.
    if (!arquivo.commit())
        throw Erro(kNaoGravar.arg(caminho, motivo(caminho, arquivo.errorString())));
    return usada;
}
