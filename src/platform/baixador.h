#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

// HTTPS downloads through QtNetwork: redirects followed (never from https to http), cookies kept
// for the object's lifetime, the accepted types and user agent of the program, and the server's
// certificate and host name checked against the trusted roots of the default TLS configuration
// (the system's). Only https:// addresses are accepted.
//
// The calls wait in a local event loop, so the window that asked keeps painting and taking
// input while the transfer runs; `progresso` tells how far it is. A transfer that receives
// nothing for `definirTempoLimite` ms fails. The object must outlive its calls.
class Baixador : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Baixador)

public:
    static constexpr qint64 kSemLimite = -1;

    explicit Baixador(QObject* parent = nullptr);

    // Writes the body of `url` into `arquivo`, replacing it. On any failure throws Erro and
    // leaves no file at `arquivo` (an earlier one is gone too).
    void baixar(const QUrl& url, const QString& arquivo, qint64 limite = kSemLimite);
    // The body of `url`, for short answers of at most `limite` bytes. Throws Erro on failure.
    QByteArray baixarDados(const QUrl& url, qint64 limite);

    void definirTempoLimite(int ms) { m_tempoLimite = ms; }

signals:
    void progresso(qint64 recebidos, qint64 total);

private:
    // Runs one GET; every piece of the body goes to `destino`, which returns false when it
    // cannot take it.
    void executar(const QUrl& url, qint64 limite,
                  const std::function<bool(const QByteArray&)>& destino);

    QNetworkAccessManager* m_rede;
    int m_tempoLimite = 30000;
    bool m_ocupado = false;
};
