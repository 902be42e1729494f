/*
 * Passes the start-up path to the main window's file commands.
 */
#include "ui/aberturainicial.h"

#include "project/comandosprojeto.h"
#include "ui/principal.h"

void abrirNaInicializacao(TfrmPrincipal& principal, const QString& caminho) {
    principal.comandos().abrirCaminho(caminho);
}
