// The slide panel of the Editar strip and the slide operations it starts.

#include "ui/principal.h"

void TfrmPrincipal::conectarPainelTransp() {}
void TfrmPrincipal::tpTipoClick(int) {}
void TfrmPrincipal::btCriarTranspClick() {}
void TfrmPrincipal::btModTranspClick() {}
void TfrmPrincipal::btSalvarDadosClick() {}
void TfrmPrincipal::btLimpDadosClick() {}
void TfrmPrincipal::btExcluirTranspClick() {}
void TfrmPrincipal::edTranspTituloTyping() {}
void TfrmPrincipal::edTranspTituloExit() {}
void TfrmPrincipal::mmTranspContClick() {}
void TfrmPrincipal::mmTranspContKeyUp() {}
void TfrmPrincipal::mmTranspContExit() {}
void TfrmPrincipal::criarTransp() {}
void TfrmPrincipal::mudarTipoTransp(int, int) {}
void TfrmPrincipal::salvarDadosTransp(int) {}
void TfrmPrincipal::excluirTransp(int) {}
