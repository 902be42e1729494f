#include "ui/aberturainicial.h"

// Opening presentations does not exist yet: the argument is ignored and start-up goes on with
// the new presentation.
void abrirNaInicializacao(TfrmPrincipal&, const QString&) {}
