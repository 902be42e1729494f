#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Ed25519 detached signatures: `assinatura` is the raw 64-byte signature, `chavePublica` the raw
// 32-byte public key. Any other size, and any mismatch, is a failed check.
bool assinaturaConfere(QByteArrayView dados, const QByteArray& assinatura,
                       const QByteArray& chavePublica);

// The signature as a signature file holds it: base64 text, blanks around it allowed. Empty when
// the text is not base64 of 64 bytes.
QByteArray assinaturaDeTexto(const QByteArray& texto);

// Checks the signature of the whole file. Throws Erro naming the file when it cannot be read or
// the signature does not match.
void verificarArquivoAssinado(const QString& arquivo, const QByteArray& assinatura,
                              const QByteArray& chavePublica);
