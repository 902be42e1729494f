#pragma once

#include <QByteArray>
#include <QUrl>

// The program's settings for what it opens or downloads and for the key that signs its updates,
// each with a default value. Read where they are used, so a changed setting counts at once.

// The maker's pages; only web addresses (http, https) are taken, anything else gives the default.
QUrl enderecoSite();
QUrl enderecoRedeSocial();
QUrl enderecoDocWiki();
QUrl enderecoSuporte();
// A new message to the support address ("mailto:"); a setting that is not a plain e-mail
// address gives the default.
QUrl enderecoEmailSuporte();

// The update manifest's address as set (the downloader accepts https only).
QUrl enderecoManifesto();

// The raw Ed25519 public key that must have signed an installer before it is started; the
// setting holds it in base64. Empty when the setting is not such a key, so nothing verifies.
QByteArray chavePublicaAtualizacao();
