/*
 * Reads each address and the update key from the program's settings store on every call, falling
 * back to a built-in default. Web pages go through enderecoWeb, which keeps a setting only when it
 * parses as a valid http or https URL. The support e-mail must match a plain-address pattern
 * before it becomes a mailto URL. The manifest address is returned as set, with no check here. The
 * key is strictly base64-decoded and kept only at the expected length.
 */
#include "ui/enderecos.h"

#include <QRegularExpression>
#include <QSettings>
#include <QVariant>

namespace {
const QString kOrganizacao = QStringLiteral("Tramontela");
const QString kAplicacao = QStringLiteral("Folhavista");

const QString kChaveSite = QStringLiteral("enderecoSite");
const QString kChaveRedeSocial = QStringLiteral("enderecoRedeSocial");
const QString kChaveDocWiki = QStringLiteral("enderecoDocWiki");
const QString kChaveSuporte = QStringLiteral("enderecoSuporte");
const QString kChaveEmailSuporte = QStringLiteral("emailSuporte");
const QString kChaveManifesto = QStringLiteral("enderecoManifesto");
const QString kChavePublica = QStringLiteral("chavePublicaAtualizacao");

const QString kSitePadrao = QStringLiteral("https://www.tramontela.com.br");
const QString kRedeSocialPadrao = QStringLiteral("https://www.facebook.com/tramontela");
const QString kDocWikiPadrao = QStringLiteral("https://www.tramontela.com.br/docwiki/folhavista");
const QString kSuportePadrao = QStringLiteral("https://www.tramontela.com.br/suporte");
const QString kEmailSuportePadrao = QStringLiteral("suporte@tramontela.com.br");
const QString kManifestoPadrao =
    QStringLiteral("https://www.tramontela.com.br/folhavista/TLATL.txt");
// The maker's update-signing key; its private half never ships.
const QString kChavePublicaPadrao = QStringLiteral("bm8xnCLR8CMx5Sb1QQiAXr007aQo21gp9IJY30aMHKc=");
// Length in bytes of a raw Ed25519 public key.
constexpr qsizetype kTamChave = 32;

QString ajuste(const QString& chave, const QString& padrao) {
    // A missing setting yields padrao; a stored value that QVariant cannot turn into text gives an
    // empty string, which the callers then reject.
    const QSettings ajustes(kOrganizacao, kAplicacao);
    return ajustes.value(chave, padrao).toString();
}

// Only web addresses are opened, whatever the settings file holds.
QUrl enderecoWeb(const QString& chave, const QString& padrao) {
    const QUrl url(ajuste(chave, padrao));
    const bool web =
        url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    return url.isValid() && web ? url : QUrl(padrao);
}
}  // namespace

QUrl enderecoSite() {
    return enderecoWeb(kChaveSite, kSitePadrao);
}

QUrl enderecoRedeSocial() {
    return enderecoWeb(kChaveRedeSocial, kRedeSocialPadrao);
}

QUrl enderecoDocWiki() {
    return enderecoWeb(kChaveDocWiki, kDocWikiPadrao);
}

QUrl enderecoSuporte() {
    return enderecoWeb(kChaveSuporte, kSuportePadrao);
}

QUrl enderecoEmailSuporte() {
    // One address and nothing else: no query can add recipients, a subject or a body.
    static const QRegularExpression emailSimples(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    QString email = ajuste(kChaveEmailSuporte, kEmailSuportePadrao).trimmed();
    if (!emailSimples.match(email).hasMatch()) email = kEmailSuportePadrao;
    return QUrl(QStringLiteral("mailto:") + email);
}

QUrl enderecoManifesto() {
    // No scheme filter here; any string becomes a URL, even an invalid one.
    return QUrl(ajuste(kChaveManifesto, kManifestoPadrao));
}

QByteArray chavePublicaAtualizacao() {
    // toLatin1 turns characters outside Latin-1 into '?', which then aborts decoding.
    const auto chave = QByteArray::fromBase64Encoding(
        ajuste(kChavePublica, kChavePublicaPadrao).trimmed().toLatin1(),
        QByteArray::AbortOnBase64DecodingErrors);
    // A failed decode or a wrong length both give an empty array. Forty-four base64 characters
    // ending in one '=' decode to exactly 32 bytes.
    return chave && chave.decoded.size() == kTamChave ? chave.decoded : QByteArray();
}
