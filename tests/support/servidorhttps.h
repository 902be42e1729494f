#pragma once

#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

// Runs the openssl command line in `pasta`; false (its output shown as a warning) on failure.
bool executarOpenssl(const QStringList& argumentos, const QString& pasta);

// A throwaway certification authority in `pasta`, made with the openssl command line.
class AutoridadeTeste {
public:
    AutoridadeTeste(const QString& pasta, const QString& nome);

    bool valida() const { return !m_certificado.isNull(); }
    QSslCertificate certificado() const { return m_certificado; }

    // Issues <base>.pem and <base>.key for the subject alternative names `nomes`
    // (e.g. "IP:127.0.0.1" or "DNS:outro.invalid"). False on failure.
    bool emitir(const QString& base, const QString& nomes) const;

private:
    QString m_pasta;
    QString m_base;
    QSslCertificate m_certificado;
};

// python3's HTTPS server on 127.0.0.1 and a port the system picks, serving the files of `raiz`
// and: /eco (the request's headers as the body, one "Name: value" a line),
// /redirecionar?para=X (302 to X), /cookie (sets "sessao=f0lh4"), /lento (20 KiB in pieces).
class ServidorHttps {
public:
    ServidorHttps(const QString& raiz, const QString& certificado, const QString& chave);
    ~ServidorHttps();
    ServidorHttps(const ServidorHttps&) = delete;
    ServidorHttps& operator=(const ServidorHttps&) = delete;

    // Starts the server and waits for its port. False when it did not start.
    bool iniciar();
    void parar();

    quint16 porta() const { return m_porta; }
    // https://127.0.0.1:<porta><caminho>
    QUrl url(const QString& caminho) const;

private:
    QProcess m_processo;
    QStringList m_argumentos;
    quint16 m_porta = 0;
};
