#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "document/documento.h"

// The block of slide n with its type and title; the image line when given, every other field
// the empty-field marker.
inline QStringList blocoTransp(int n, int tipo, const QString& titulo,
                               const QString& imagem = QString()) {
    const QString vazio = QStringLiteral("*.*");
    return {QStringLiteral("$TRANSP%1").arg(n),
            QString::number(tipo),
            titulo,
            imagem.isEmpty() ? vazio : imagem,
            vazio,
            vazio,
            QStringLiteral("!(FDT)")};
}

// The new-presentation script followed by the given blocks.
inline QStringList roteiroComBlocos(const QList<QStringList>& blocos) {
    QStringList r = Documento::roteiroInicial();
    for (const QStringList& b : blocos) r += b;
    return r;
}
