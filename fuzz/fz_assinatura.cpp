// The update's signature file and the signature check: any text and any bytes are refused
// unless the signature really is the key owner's.
#include <openssl/evp.h>

#include "entrada.h"
#include "platform/assinatura.h"

namespace {
struct Par {
    QByteArray publica;
    EVP_PKEY* privada = nullptr;
};

// One fixed key pair, made once: the fuzzer varies what arrives, not who signs.
const Par& par() {
    static const Par p = [] {
        Par r;
        const unsigned char semente[32] = {7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                           16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
        r.privada = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, semente, 32);
        size_t n = 32;
        r.publica.resize(32);
        EVP_PKEY_get_raw_public_key(r.privada, reinterpret_cast<unsigned char*>(r.publica.data()), &n);
        return r;
    }();
    return p;
}

QByteArray assinar(const QByteArray& dados) {
    QByteArray sig(64, Qt::Uninitialized);
    size_t n = 64;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, par().privada);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &n,
                   reinterpret_cast<const unsigned char*>(dados.constData()), size_t(dados.size()));
    EVP_MD_CTX_free(ctx);
    return sig;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    Entrada e(dados, tamanho);
    const QByteArray texto = e.bytes(200);
    const QByteArray conteudo = e.resto();

    // A signature file that is not base64 of 64 bytes gives no signature at all.
    const QByteArray lida = assinaturaDeTexto(texto);
    EXIGIR(lida.isEmpty() || lida.size() == 64);
    // Whatever arrives as a signature, it does not vouch for the content by chance.
    if (!lida.isEmpty()) EXIGIR(!assinaturaConfere(conteudo, lida, par().publica));
    EXIGIR(!assinaturaConfere(conteudo, texto, par().publica));

    // The owner's signature holds, and any change to one byte of content or signature breaks it.
    const QByteArray sig = assinar(conteudo);
    EXIGIR(assinaturaConfere(conteudo, sig, par().publica));
    EXIGIR(assinaturaDeTexto(" \n" + sig.toBase64() + "\r\n") == sig);
    if (!conteudo.isEmpty()) {
        QByteArray alterado = conteudo;
        alterado[int(texto.size()) % alterado.size()] ^= char(1 + texto.size() % 255);
        EXIGIR(!assinaturaConfere(alterado, sig, par().publica));
    }
    QByteArray sigAlterada = sig;
    sigAlterada[int(texto.size()) % 64] ^= 0x20;
    EXIGIR(!assinaturaConfere(conteudo, sigAlterada, par().publica));
    return 0;
}
