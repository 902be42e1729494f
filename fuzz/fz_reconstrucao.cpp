// The slide-list rebuild of an open over any script lines.
#include "document/erro.h"
#include "entrada.h"
#include "project/regrasprojeto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QStringList roteiro =
        decodificarLinhas(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho)))
            .linhas;
    try {
        const QList<int> tipos = reconstruirTransps(roteiro);
        // Slide n is listed only when "$TRANSPn" is in the script.
        for (int n = 1; n <= tipos.size(); ++n) {
            EXIGIR(roteiro.contains(QStringLiteral("$TRANSP") + QString::number(n)));
            EXIGIR(tipos.at(n - 1) >= 1 && tipos.at(n - 1) <= 7);
        }
    } catch (const Erro&) {
    }
    return 0;
}
