#pragma once

#include <QString>

// Start-up and memory of the real program, watched from outside on the X display: from just
// before the process is spawned until its loading window is painted on screen, then (with the
// deck in `pasta` as its argument) until the main window carries the deck's title, when its
// peak resident memory is read. The reference is `janelaMinima`, a Qt Widgets program showing
// one small window, measured the same way. Prints RESULTADO lines; returns the exit status.
int medirInicio(const QString& folhavista, const QString& janelaMinima, const QString& pasta,
                int repeticoes);
