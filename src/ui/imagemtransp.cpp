// The image group of the Editar strip: picking and removing a slide's picture, and opening the
// caption dialog.

#include "ui/principal.h"

void TfrmPrincipal::conectarImagens() {}
void TfrmPrincipal::btSelecImagemClick() {}
void TfrmPrincipal::btExcluidadosClick() {}
void TfrmPrincipal::btOpImgTranspClick() {}
