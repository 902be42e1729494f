/*
 * Keeps the message and its UTF-8 bytes for what(), and adds the dialog's full stop.
 */
#include "document/erro.h"

Erro::Erro(QString texto) : m_texto(std::move(texto)), m_utf8(m_texto.toUtf8()) {}

QString textoComPonto(const QString& texto) {
    if (!texto.isEmpty() && texto.back().unicode() > u'.') return texto + u'.';
    return texto;
}
