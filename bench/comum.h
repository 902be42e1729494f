#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Ends the benchmark run: a measure taken on something unexpected would mislead.
[[noreturn]] inline void falhar(const QString& texto) {
    std::fprintf(stderr, "fv_bench: %s\n", qPrintable(texto));
    std::exit(1);
}

inline double mediana(QList<double> valores) {
    std::sort(valores.begin(), valores.end());
    const qsizetype n = valores.size();
    if (n == 0) return 0;
    return n % 2 ? valores.at(n / 2) : (valores.at(n / 2 - 1) + valores.at(n / 2)) / 2;
}
