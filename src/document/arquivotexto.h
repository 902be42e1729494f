#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "document/documento.h"

struct TextoCarregado {
    QStringList linhas;
    Codificacao codificacao = Codificacao::Windows1252;
};

// Decoding: a UTF-8 or UTF-16 byte-order mark decides; without one, valid UTF-8 holding some
// non-ASCII character is UTF-8, anything else (plain ASCII included) Windows-1252. CR LF, LF and CR
// end lines; a final line break ends the last line and does not start an empty one.
TextoCarregado decodificarLinhas(const QByteArray& bytes);

// Encoding: every line followed by CR LF in `codificacao`. When Windows-1252 cannot hold a
// character, UTF-8 with a byte-order mark is used instead; `usada` receives what was written.
QByteArray codificarLinhas(const QStringList& linhas, Codificacao codificacao,
                           Codificacao* usada = nullptr);

// File forms of the above. Reading or writing failures throw Erro naming the file. Writing
// replaces the file atomically: a failure leaves the previous file whole. Returns the encoding
// actually written.
TextoCarregado carregarLinhas(const QString& caminho);
Codificacao gravarLinhas(const QString& caminho, const QStringList& linhas,
                         Codificacao codificacao);
