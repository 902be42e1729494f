#pragma once

#include <QString>

// What the first line of the update manifest says about the new build: the status text shown
// while its installer is fetched, and the installer's address.
struct Manifesto {
    QString textoAquisicao;
    QString urlInstalador;
};

// The line reads label=address=build, where the address itself holds exactly two "=".
// True when the build number after the fourth "=" is not greater than `numeroVersao`. Throws Erro
// when the line has fewer than four "=" or the build number is not a whole number.
bool versaoEmDia(const QString& linha0, int numeroVersao);

// "Adquirindo " followed by the label, and the address (second and third "=" kept).
Manifesto lerManifesto(const QString& linha0);
