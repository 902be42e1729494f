// Block and field reading and the pure part of slide loading over any script lines.
#include "document/carregamento.h"
#include "document/erro.h"
#include "document/roteiro.h"
#include "entrada.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    Entrada e(dados, tamanho);
    // Blocks 0 to 5 are probed, whatever the script holds.
    const int transps = e.ate(6);
    const QStringList roteiro = decodificarLinhas(e.resto()).linhas;

    for (const QString& linha : roteiro) {
        const QString ext = extensaoArquivo(linha);
        // Any extension found starts with a dot and ends the line.
        EXIGIR(ext.isEmpty() || (ext.startsWith(QLatin1Char('.')) && linha.endsWith(ext)));
        const QString extLinha = extensaoLinhaImagem(linha);
        EXIGIR(extLinha.size() <= 5 && linha.endsWith(extLinha));
    }
    for (int n = 0; n <= transps; ++n) {
        for (bool penultima : {false, true}) {
            const int cab = localizarBloco(roteiro, n, penultima);
            // A block is either missing (-1) or an index inside the script.
            EXIGIR(cab >= -1 && cab < roteiro.size());
            if (cab < 0) continue;
            EXIGIR(roteiro.at(cab) == cabecalhoTransp(n));
            try {
                const int fim = localizarFimBloco(roteiro, cab);
                // A block's end lies after its header and is the end marker.
                EXIGIR(fim > cab && roteiro.at(fim) == QStringLiteral("!(FDT)"));
                for (int k = 1; k <= 6; ++k) {
                    const int campo = localizarCampo(roteiro, cab, k);
                    // Fields 1 to 6 are either absent or strictly inside their block.
                    EXIGIR(campo == -1 || (campo > cab && campo < fim));
                }
                EXIGIR(lerConteudo(roteiro, cab).size() < fim - cab);
            } catch (const Erro&) {
            }
        }
        // An empty image folder exercises loading without touching the disk.
        const TranspCarregada t = decidirCarregamento(roteiro, n, QString());
        if (t.tipo) EXIGIR(*t.tipo >= 0 && *t.tipo <= 7);
        // No image can be found without an image folder.
        if (t.imagem) EXIGIR(t.imagem->isEmpty());
    }
    return 0;
}
