#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The one failure type of the program: carries the text the user reads. Every operation that
// fails throws it; the top-level handler shows it in the error dialog.
class Erro : public std::exception {
public:
    explicit Erro(QString texto);

    const QString& texto() const noexcept { return m_texto; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_texto;
    QByteArray m_utf8;
};

// The error dialog adds a full stop when the last character's code is above the full stop's.
QString textoComPonto(const QString& texto);
