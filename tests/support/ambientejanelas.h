#pragma once

#include <QTemporaryDir>
#include <memory>

#include "document/documento.h"
#include "support/interacaoroteirizada.h"
#include "ui/janelas.h"

// The program's windows over a fresh document, with the per-user root in a temporary folder
// and every dialog answered from a script. Members are destroyed windows first.
struct AmbienteJanelas {
    AmbienteJanelas() {
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
        janelas = std::make_unique<Janelas>(doc);
    }

    QString raiz() const { return pasta.path(); }

    QTemporaryDir pasta;
    InteracaoRoteirizada interacao;
    Documento doc;
    std::unique_ptr<Janelas> janelas;
};
