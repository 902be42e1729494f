// Text-file decoding: any bytes decode to lines, and lines written back decode to the same lines.
#include "entrada.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const TextoCarregado lido = decodificarLinhas(bytes);
    for (const QString& linha : lido.linhas)
        EXIGIR(!linha.contains(QLatin1Char('\n')) && !linha.contains(QLatin1Char('\r')));

    Codificacao usada;
    const QByteArray gravado = codificarLinhas(lido.linhas, lido.codificacao, &usada);
    const TextoCarregado relido = decodificarLinhas(gravado);
    EXIGIR(relido.linhas == lido.linhas);
    // Writing again in the encoding found gives the same bytes: saving twice changes nothing.
    EXIGIR(codificarLinhas(relido.linhas, relido.codificacao) == gravado);
    return 0;
}
