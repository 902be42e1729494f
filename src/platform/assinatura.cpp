/*
 * Verifies Ed25519 detached signatures with OpenSSL's one-shot EVP verify calls. assinaturaDeTexto
 * turns the base64 text of a signature file into the raw 64 bytes. verificarArquivoAssinado maps
 * or reads the whole file and passes it, with that signature and a raw 32-byte public key, to
 * assinaturaConfere. It throws Erro when the file cannot be read or the check fails.
 */
#include "platform/assinatura.h"

#include <openssl/evp.h>

#include <QFile>
#include <memory>

#include "document/erro.h"

namespace {
const QString kIlegivel = QStringLiteral("Não foi possível ler o arquivo \"%1\".");
const QString kNaoAutentico =
    QStringLiteral("A assinatura digital do arquivo \"%1\" não é válida.");
constexpr qsizetype kTamAssinatura = 64;
constexpr qsizetype kTamChave = 32;

using Chave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Contexto = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* bytes(const char* p) {
    return reinterpret_cast<const unsigned char*>(p);
}
}  // namespace

bool assinaturaConfere(QByteArrayView dados, const QByteArray& assinatura,
                       const QByteArray& chavePublica) {
    if (assinatura.size() != kTamAssinatura || chavePublica.size() != kTamChave) return false;
    // The unique_ptr wrappers free the key and the context on every return path, including when a
    // step fails.
    Chave chave(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                            bytes(chavePublica.constData()), kTamChave),
                &EVP_PKEY_free);
    Contexto ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 signs the message itself, so there is no digest to name.
    return chave && ctx &&
           EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, chave.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), bytes(assinatura.constData()), kTamAssinatura,
                            bytes(dados.data()), size_t(dados.size())) == 1;
}

QByteArray assinaturaDeTexto(const QByteArray& texto) {
    // AbortOnBase64DecodingErrors makes any stray character fail the decode instead of being
    // skipped.
    const auto resultado =
        QByteArray::fromBase64Encoding(texto.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!resultado || resultado.decoded.size() != kTamAssinatura) return {};
    return resultado.decoded;
}

void verificarArquivoAssinado(const QString& arquivo, const QByteArray& assinatura,
                              const QByteArray& chavePublica) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw Erro(kIlegivel.arg(arquivo));
    // Ed25519 needs the whole message at once: map the file rather than copy it.
    const qint64 tamanho = f.size();
    // An empty file is not mapped. It is checked as empty data.
    const uchar* mapa = tamanho > 0 ? f.map(0, tamanho) : nullptr;
    QByteArray copia;
    // When mapping fails the file is read into memory instead, and a short read counts as
    // unreadable.
    if (tamanho > 0 && !mapa) {
        copia = f.readAll();
        if (copia.size() != tamanho) throw Erro(kIlegivel.arg(arquivo));
    }
    const QByteArrayView dados = mapa ? QByteArrayView(mapa, tamanho) : QByteArrayView(copia);
    if (!assinaturaConfere(dados, assinatura, chavePublica)) throw Erro(kNaoAutentico.arg(arquivo));
}
