#pragma once

#include <QString>

// 1: the light colour scheme on every window; 2: the loading window's style sheet on the whole
// application. Any other mode throws Erro("Parâmetro incorreto!").
void ajustarAparencia(int modo);

// The application style (the loading window's own look, and the whole program's in mode 2).
const QString& folhaEstilos();
