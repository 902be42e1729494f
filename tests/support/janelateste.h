#pragma once

#include <QtTest>

#include "ui/principal.h"

// The main window on screen as start-up leaves it. Its first show only prepares it and hides
// it again, so it is shown twice.
inline void exibirJanela(TfrmPrincipal& f) {
    f.show();
    f.resize(1400, 1000);
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) qFatal("janela não exibida");
}
