#pragma once

#include <QString>

class TfrmPrincipal;

// Start-up open of the presentation named on the command line: loads it into the script and
// stylesheet lines or throws Erro. Filled in by the project files commands.
void abrirNaInicializacao(TfrmPrincipal& principal, const QString& caminho);
