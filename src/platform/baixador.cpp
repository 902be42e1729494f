/*
 * Performs single HTTPS GET requests through one QNetworkAccessManager owned by the object,
 * waiting for each in a nested QEventLoop. baixar and baixarDados both call executar and differ
 * only in the callback that takes each chunk: one writes to a QSaveFile committed at the end, the
 * other appends to a byte array. executar checks the address and allows one transfer at a time
 * through m_ocupado. It also enforces the byte limit and keeps the first failure as the text of
 * the Erro thrown after the loop.
 */
#include "platform/baixador.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <memory>

#include "document/erro.h"

namespace {
const QByteArray kAceitos =
    QByteArrayLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
const QString kAgente = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
const QString kSomenteHttps =
    QStringLiteral("Somente endereços https:// podem ser baixados: \"%1\".");
const QString kFalhou = QStringLiteral("Não foi possível baixar \"%1\":\n%2");
const QString kGrandeDemais = QStringLiteral("a resposta excede o tamanho esperado");
const QString kStatus = QStringLiteral("o servidor respondeu %1");
const QString kGravacao = QStringLiteral("Não foi possível gravar o arquivo \"%1\".");
const QString kNaoGuardado = QStringLiteral("os dados recebidos não puderam ser guardados");
const QString kOcupado = QStringLiteral("Já há um download em andamento.");

// Addresses in messages lose what may be private: user, query and fragment.
QString exibir(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

struct ApagarDepois {
    // Deletion is left to the event loop rather than done while the reply may still be in use.
    void operator()(QNetworkReply* r) const { r->deleteLater(); }
};
}  // namespace

Baixador::Baixador(QObject* parent) : QObject(parent), m_rede(new QNetworkAccessManager(this)) {
    m_rede->setCookieJar(new QNetworkCookieJar(m_rede));
    m_rede->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void Baixador::baixar(const QUrl& url, const QString& arquivo, qint64 limite) {
    // The old file is removed first, so a failed download leaves no file at that path.
    if (QFile::exists(arquivo) && !QFile::remove(arquivo)) throw Erro(kGravacao.arg(arquivo));
    // Written beside the target and renamed only when complete: a failed transfer leaves nothing.
    QSaveFile destino(arquivo);
    if (!destino.open(QIODevice::WriteOnly)) throw Erro(kGravacao.arg(arquivo));
    executar(url, limite,
             [&](const QByteArray& pedaco) { return destino.write(pedaco) == pedaco.size(); });
    if (!destino.commit()) throw Erro(kGravacao.arg(arquivo));
}

QByteArray Baixador::baixarDados(const QUrl& url, qint64 limite) {
    QByteArray dados;
    executar(url, limite, [&](const QByteArray& pedaco) {
        dados += pedaco;
        return true;
    });
    return dados;
}

void Baixador::executar(const QUrl& url, qint64 limite,
                        const std::function<bool(const QByteArray&)>& destino) {
    const bool https =
        url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
    if (!https) throw Erro(kSomenteHttps.arg(exibir(url)));
    if (m_ocupado) throw Erro(kOcupado);
    // m_ocupado returns to false on every exit, throws included. A second call made from inside
    // the nested loop is refused.
    const QScopedValueRollback ocupado(m_ocupado, true);

    QNetworkRequest pedido(url);
    pedido.setRawHeader("Accept", kAceitos);
    pedido.setHeader(QNetworkRequest::UserAgentHeader, kAgente);
    pedido.setTransferTimeout(m_tempoLimite);
    const std::unique_ptr<QNetworkReply, ApagarDepois> resposta(m_rede->get(pedido));

    QString falha;
    qint64 recebidos = 0;
    // The count is checked before handing over. With a limit of 100, chunks of 60 and 50 reach
    // 110, and the second chunk is refused.
    const auto entregar = [&] {
        const QByteArray pedaco = resposta->readAll();
        recebidos += pedaco.size();
        if (limite != kSemLimite && recebidos > limite)
            falha = kGrandeDemais;
        else if (!destino(pedaco))
            falha = kNaoGuardado;
        // abort ends the transfer and emits finished, which quits the loop.
        if (!falha.isEmpty()) resposta->abort();
    };
    QEventLoop laco;
    connect(resposta.get(), &QNetworkReply::readyRead, &laco, [&] {
        // After a failure, further data is ignored.
        if (falha.isEmpty()) entregar();
    });
    connect(resposta.get(), &QNetworkReply::downloadProgress, this, &Baixador::progresso);
    connect(resposta.get(), &QNetworkReply::finished, &laco, &QEventLoop::quit);
    // Skips the loop when finished has already been emitted, since waiting for it again would
    // never end.
    if (!resposta->isFinished()) laco.exec();

    if (falha.isEmpty() && resposta->error() != QNetworkReply::NoError)
        falha = resposta->errorString();
    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without a status reads as 0 and fails as well.
    if (falha.isEmpty() && (status < 200 || status > 299)) falha = kStatus.arg(status);
    // Delivers whatever is left unread after the last readyRead.
    if (falha.isEmpty()) entregar();
    if (!falha.isEmpty()) throw Erro(kFalhou.arg(exibir(url), falha));
}
