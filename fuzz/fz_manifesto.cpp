// The update manifest's first line, as it arrives from the network.
#include "app/manifesto.h"
#include "document/erro.h"
#include "entrada.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    Entrada e(dados, tamanho);
    const int versao = int(quint32(e.byte()) << 8 | e.byte()) - 1000;
    const QStringList linhas = decodificarLinhas(e.resto()).linhas;
    const QString linha0 = linhas.value(0);
    try {
        versaoEmDia(linha0, versao);
    } catch (const Erro&) {
    }
    // The installer's address is a piece of the line itself, never something made up.
    const Manifesto m = lerManifesto(linha0);
    EXIGIR(m.textoAquisicao.startsWith(QStringLiteral("Adquirindo ")));
    EXIGIR(linha0.contains(m.urlInstalador));
    return 0;
}
