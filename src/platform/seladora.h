#pragma once

#include <QString>
#include <QStringList>

// Our own stand-in for the encryption library.
//
// Encrypted form: the header line "FVCRIPT1", then base64 lines of at most 76 characters
// holding salt (16) | nonce (12) | ciphertext | tag (16). The whole list is one AES-256-GCM
// message, so neither the number nor the length of the lines shows. The key comes from the
// password through PBKDF2-HMAC-SHA256 with a fresh salt per call; the nonce is fresh per call.
//
// The first key ("Original") is not needed to decrypt: it is the author's mark. Only a keyed
// fingerprint of it travels, inside the encrypted message, so it is never stored in the clear
// and can be checked only by whoever knows the password (conferirChaveOriginal).
//
// Neither key is logged, kept or put in an error message; key buffers are wiped after use.

QString versaoSeladora();

// Replaces `linhas` by their encrypted form. Throws Erro (lines unchanged) when the cipher fails.
void _Cript_BasicoM(const QString& chave1, const QString& senha, QStringList& linhas);

// Replaces encrypted `linhas` by the lines given to _Cript_BasicoM. With a wrong password,
// damaged or altered lines, or lines that are not in encrypted form, throws Erro and leaves
// `linhas` unchanged.
void _Decript_BasicoM(const QString& senha, QStringList& linhas);

// Called at the start of every encrypted save; nothing depends on it. It does nothing: it
// neither keeps nor records its arguments.
void _Decript_BasicoS(const QString& chave1, const QString& senha, const QString& titulo);

// True when `linhas`, encrypted with `senha`, were encrypted with the first key `chave1`.
// Throws Erro as _Decript_BasicoM does when the lines cannot be decrypted.
bool conferirChaveOriginal(const QString& chave1, const QString& senha, const QStringList& linhas);
