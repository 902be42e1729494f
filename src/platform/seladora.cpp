/*
 * Seals a list of text lines under a password and opens it again. _Cript_BasicoM derives two keys
 * from the password and a random salt, prefixes the serialized lines with an HMAC mark of chave1,
 * and encrypts it all with AES-256-GCM, using the header as associated data. It then replaces the
 * lines with the header followed by Base64 lines. abrir reverses those steps for both
 * _Decript_BasicoM and conferirChaveOriginal. The sealed bytes are salt, nonce, ciphertext and
 * tag, in that order.
 */
#include "platform/seladora.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <QtEndian>
#include <memory>
#include <optional>

#include "document/erro.h"

namespace {
const QString kVersaoSeladora = QStringLiteral("1.0");
// This is the first line of every sealed text and also the GCM associated data, so the tag covers
// it too.
const QString kCabecalho = QStringLiteral("FVCRIPT1");
const QString kErroCifrar = QStringLiteral("Não foi possível criptografar o texto.");
const QString kErroDecifrar =
    QStringLiteral("Senha incorreta ou arquivo criptografado danificado.");
const QString kErroNaoCifrado = QStringLiteral("O texto não está criptografado pelo Folhavista.");
// Labels that separate the two keys drawn from the password's key.
const QByteArray kRotuloCifra = QByteArrayLiteral("FVCRIPT1 cifra");
const QByteArray kRotuloMarca = QByteArrayLiteral("FVCRIPT1 chave original");

// OWASP's figure for PBKDF2-HMAC-SHA256: each guess of the password costs this many HMACs.
constexpr int kIteracoes = 600000;
constexpr int kTamSal = 16;
constexpr int kTamNonce = 12;
constexpr int kTamEtiqueta = 16;
constexpr int kTamChave = 32;
constexpr int kTamMarca = 32;
constexpr int kTamContagem = 4;
// Base64 characters per line after the header; for example, 88 sealed bytes give 120 characters,
// split into lines of 76 and 44.
constexpr int kLarguraLinha = 76;

// A fixed-size buffer for keys and plain text, wiped when it goes.
class Segredo {
public:
    // Starts filled with zeros; copying and moving are disabled, so each buffer has one owner,
    // which wipes it.
    explicit Segredo(qsizetype tamanho) : m_bytes(tamanho, '\0') {}
    ~Segredo() { OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size())); }
    Q_DISABLE_COPY_MOVE(Segredo)

    unsigned char* dados() { return reinterpret_cast<unsigned char*>(m_bytes.data()); }
    const unsigned char* dados() const {
        return reinterpret_cast<const unsigned char*>(m_bytes.constData());
    }
    int tamanho() const { return int(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

// The UTF-8 form of a key, wiped when it goes.
class TextoSecreto {
public:
    explicit TextoSecreto(const QString& texto) : m_bytes(texto.toUtf8()) {}
    ~TextoSecreto() { OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size())); }
    Q_DISABLE_COPY_MOVE(TextoSecreto)

    const char* dados() const { return m_bytes.constData(); }
    int tamanho() const { return int(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(const char* p) {
    return reinterpret_cast<const unsigned char*>(p);
}

// Writes the 32-byte HMAC-SHA256 of the data under chave into saida, which must have room for 32
// bytes. Throws Erro with the given message on failure or on any other output length.
void hmac(const Segredo& chave, const char* dados, int tamanho, unsigned char* saida,
          const QString& erro) {
    unsigned int escritos = 0;
    if (!HMAC(EVP_sha256(), chave.dados(), chave.tamanho(), bytes(dados), size_t(tamanho), saida,
              &escritos) ||
        escritos != kTamChave)
        throw Erro(erro);
}

struct Chaves {
    Segredo cifra{kTamChave};
    Segredo marca{kTamChave};
};

// One slow derivation from the password, then two independent keys from its result.
void derivarChaves(const QString& senha, const unsigned char* sal, Chaves& chaves,
                   const QString& erro) {
    // The PBKDF2 result lives only in this scope and is wiped when it goes; only the two HMACs of
    // it leave.
    Segredo mestra(kTamChave);
    {
        const TextoSecreto s(senha);
        if (!PKCS5_PBKDF2_HMAC(s.dados(), s.tamanho(), sal, kTamSal, kIteracoes, EVP_sha256(),
                               kTamChave, mestra.dados()))
            throw Erro(erro);
    }
    hmac(mestra, kRotuloCifra.constData(), int(kRotuloCifra.size()), chaves.cifra.dados(), erro);
    hmac(mestra, kRotuloMarca.constData(), int(kRotuloMarca.size()), chaves.marca.dados(), erro);
}

// The mark is the HMAC of chave1's UTF-8 bytes under the mark key, so a key can later be tested
// against the sealed text without the key itself being stored.
void marcaDaChave(const Chaves& chaves, const QString& chave1, unsigned char* saida,
                  const QString& erro) {
    const TextoSecreto c(chave1);
    hmac(chaves.marca, c.dados(), c.tamanho(), saida, erro);
}

// Plain message: the first key's mark, the line count, then each line as its length in UTF-16
// units and its UTF-16LE code units, so every line (lone surrogates too) comes back exactly.
qsizetype tamanhoSerializado(const QStringList& linhas) {
    // For example, lines {"ab"} take 32 + 4 + 4 + 2 * 2 = 44 bytes.
    qsizetype total = kTamMarca + kTamContagem;
    for (const QString& linha : linhas) total += kTamContagem + 2 * linha.size();
    return total;
}

void serializar(const QStringList& linhas, unsigned char* p) {
    qToBigEndian(quint32(linhas.size()), p);
    p += kTamContagem;
    for (const QString& linha : linhas) {
        qToBigEndian(quint32(linha.size()), p);
        p += kTamContagem;
        for (const QChar c : linha) {
            qToLittleEndian(quint16(c.unicode()), p);
            p += 2;
        }
    }
}

std::optional<QStringList> desserializar(const unsigned char* p, qsizetype tamanho) {
    const unsigned char* fim = p + tamanho;
    if (fim - p < kTamContagem) return std::nullopt;
    const quint32 quantas = qFromBigEndian<quint32>(p);
    p += kTamContagem;
    // Each line needs at least its 4-byte length, so a count larger than the remaining bytes allow
    // is rejected before reserve can ask for memory.
    if (quantas > quint32((fim - p) / kTamContagem)) return std::nullopt;
    QStringList linhas;
    linhas.reserve(qsizetype(quantas));
    for (quint32 i = 0; i < quantas; ++i) {
        if (fim - p < kTamContagem) return std::nullopt;
        const quint32 unidades = qFromBigEndian<quint32>(p);
        p += kTamContagem;
        if (unidades > quint32((fim - p) / 2)) return std::nullopt;
        QString linha(qsizetype(unidades), Qt::Uninitialized);
        for (quint32 u = 0; u < unidades; ++u, p += 2)
            linha[qsizetype(u)] = QChar(qFromLittleEndian<quint16>(p));
        linhas << linha;
    }
    // Bytes left after the last line make the message invalid; an empty list is exactly four zero
    // bytes.
    if (p != fim) return std::nullopt;
    return linhas;
}

QStringList emLinhasBase64(const QByteArray& mensagem) {
    const QString texto = QString::fromLatin1(mensagem.toBase64());
    QStringList linhas{kCabecalho};
    for (qsizetype i = 0; i < texto.size(); i += kLarguraLinha)
        linhas << texto.mid(i, kLarguraLinha);
    return linhas;
}

QByteArray deLinhasBase64(const QStringList& linhas) {
    // Only a missing header yields kErroNaoCifrado; any other defect reports the same error as a
    // wrong password.
    if (linhas.isEmpty() || linhas.first() != kCabecalho) throw Erro(kErroNaoCifrado);
    QByteArray texto;
    for (qsizetype i = 1; i < linhas.size(); ++i) texto += linhas[i].toLatin1();
    auto resultado = QByteArray::fromBase64Encoding(texto, QByteArray::AbortOnBase64DecodingErrors);
    // Salt, nonce, mark, line count and tag take 80 bytes, so the plain part always holds at least
    // the mark and a count.
    const int minimo = kTamSal + kTamNonce + kTamMarca + kTamContagem + kTamEtiqueta;
    if (!resultado || resultado.decoded.size() < minimo) throw Erro(kErroDecifrar);
    return resultado.decoded;
}

// Decrypts `linhas`; when `chave1` is given, also tells whether it matches the stored mark.
QStringList abrir(const QString& senha, const QStringList& linhas, const QString* chave1,
                  bool* confere) {
    const QByteArray mensagem = deLinhasBase64(linhas);
    const auto* sal = bytes(mensagem.constData());
    const auto* nonce = sal + kTamSal;
    const auto* cifrado = nonce + kTamNonce;
    // GCM output is as long as its input, so an 88-byte message gives 88 - 16 - 12 - 16 = 44.
    const int tamCifrado = int(mensagem.size()) - kTamSal - kTamNonce - kTamEtiqueta;
    QByteArray etiqueta = mensagem.right(kTamEtiqueta);

    Chaves chaves;
    derivarChaves(senha, sal, chaves, kErroDecifrar);
    Segredo claro(tamCifrado);
    const QByteArray aad = kCabecalho.toLatin1();
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int fim = 0;
    const bool ok =
        ctx &&
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, chaves.cifra.dados(), nonce) ==
            1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &n, bytes(aad.constData()), int(aad.size())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), claro.dados(), &n, cifrado, tamCifrado) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTamEtiqueta, etiqueta.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), claro.dados() + n, &fim) == 1;
    // EVP_DecryptFinal_ex checks the tag, so nothing in claro is used until the whole message,
    // header included, is authenticated.
    if (!ok) throw Erro(kErroDecifrar);

    // Parsing starts past the mark; the mark is compared only when chave1 is given.
    auto resultado = desserializar(claro.dados() + kTamMarca, claro.tamanho() - kTamMarca);
    if (!resultado) throw Erro(kErroDecifrar);
    if (chave1) {
        unsigned char marca[kTamMarca];
        // CRYPTO_memcmp compares in constant time; confere is written only here, so callers must
        // set its default.
        marcaDaChave(chaves, *chave1, marca, kErroDecifrar);
        *confere = CRYPTO_memcmp(marca, claro.dados(), kTamMarca) == 0;
        OPENSSL_cleanse(marca, sizeof marca);
    }
    return *resultado;
}
}  // namespace

QString versaoSeladora() {
    return kVersaoSeladora;
}

void _Cript_BasicoM(const QString& chave1, const QString& senha, QStringList& linhas) {
    // Each call draws a new salt and nonce, so sealing the same lines twice gives different text
    // under a different key.
    unsigned char sal[kTamSal];
    unsigned char nonce[kTamNonce];
    if (RAND_bytes(sal, kTamSal) != 1 || RAND_bytes(nonce, kTamNonce) != 1) throw Erro(kErroCifrar);
    Chaves chaves;
    derivarChaves(senha, sal, chaves, kErroCifrar);

    Segredo claro(tamanhoSerializado(linhas));
    marcaDaChave(chaves, chave1, claro.dados(), kErroCifrar);
    serializar(linhas, claro.dados() + kTamMarca);

    // The ciphertext is as long as claro, and GET_TAG writes the tag right after it.
    QByteArray mensagem(kTamSal + kTamNonce + claro.tamanho() + kTamEtiqueta, '\0');
    auto* saida = reinterpret_cast<unsigned char*>(mensagem.data());
    memcpy(saida, sal, kTamSal);
    memcpy(saida + kTamSal, nonce, kTamNonce);
    unsigned char* cifrado = saida + kTamSal + kTamNonce;
    const QByteArray aad = kCabecalho.toLatin1();
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int fim = 0;
    const bool ok =
        ctx &&
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, chaves.cifra.dados(), nonce) ==
            1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, bytes(aad.constData()), int(aad.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), cifrado, &n, claro.dados(), claro.tamanho()) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), cifrado + n, &fim) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTamEtiqueta,
                            cifrado + claro.tamanho()) == 1;
    if (!ok) throw Erro(kErroCifrar);
    // This is reached only after every step has succeeded, so on any throw linhas keeps its old
    // content.
    linhas = emLinhasBase64(mensagem);
}

void _Decript_BasicoM(const QString& senha, QStringList& linhas) {
    // abrir throws before the assignment, so on a wrong password or damaged text linhas is left as
    // it was.
    linhas = abrir(senha, linhas, nullptr, nullptr);
}

void _Decript_BasicoS(const QString&, const QString&, const QString&) {}

bool conferirChaveOriginal(const QString& chave1, const QString& senha, const QStringList& linhas) {
    bool confere = false;
    // A wrong password or damaged text throws Erro rather than returning false; true needs both a
    // successful decryption and a matching mark.
    abrir(senha, linhas, &chave1, &confere);
    return confere;
}
