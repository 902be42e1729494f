#pragma once

#include <QUrl>
#include <functional>

class TfrmPrincipal;

// Connects the main window's help links and the buttons that open the auxiliary windows (about,
// settings, code view, encrypted save). Call once, after all windows exist.
void ligarComandosAuxiliares(TfrmPrincipal& principal);

// How the help links are handed to the system; tests put a recorder here. An empty function
// restores QDesktopServices::openUrl.
using AbridorEndereco = std::function<bool(const QUrl& endereco)>;
void definirAbridorEndereco(AbridorEndereco abridor);
