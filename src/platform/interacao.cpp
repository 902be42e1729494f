/*
 * Holds the one installed Interacao; interacao() stops the program through qFatal when none is
 * set.
 */
#include "platform/interacao.h"

#include <QtGlobal>

namespace {
Interacao* g_interacao = nullptr;
}

Interacao& interacao() {
    if (!g_interacao) qFatal("no interaction implementation installed");
    return *g_interacao;
}

void definirInteracao(Interacao* implementacao) {
    g_interacao = implementacao;
}
