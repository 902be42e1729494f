// The presentation settings of the Arquivo and Visualizar strips.

#include "ui/principal.h"

void TfrmPrincipal::conectarApresentacao() {}
void TfrmPrincipal::edtApresTituloClick() {}
void TfrmPrincipal::edtApresTituloTyping() {}
void TfrmPrincipal::edtApresTituloExit() {}
void TfrmPrincipal::edtApresAutorTyping() {}
void TfrmPrincipal::edtApresAutorExit() {}
void TfrmPrincipal::btAjudaAutorClick() {}
void TfrmPrincipal::listaCorApresentaChange() {}
void TfrmPrincipal::listaCorTextoChange() {}
void TfrmPrincipal::cbBordaChange() {}
void TfrmPrincipal::cbTodosChange() {}
void TfrmPrincipal::cbFonteChange() {}
void TfrmPrincipal::opMostrarTLTranspChange() {}
void TfrmPrincipal::opMostrarLogoTLChange() {}
void TfrmPrincipal::opMostrarDataAtualChange() {}
void TfrmPrincipal::baTamFonteTracking() {}
void TfrmPrincipal::edtTamFonteChange() {}
