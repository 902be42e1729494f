#pragma once

#include <QString>

class TfrmPrincipal;

// Start-up open of the presentation named on the command line, into the document and the main
// window, or throws Erro.
void abrirNaInicializacao(TfrmPrincipal& principal, const QString& caminho);
