// Slide operations as random sequences of create / change type / save data / delete. On scripts
// the program itself builds, the slides stay numbered 1..N with the types the operations gave
// them; on any other script an operation either succeeds or fails with Erro and leaves the
// script exactly as it was.
#include "document/carregamento.h"
#include "document/documento.h"
#include "document/erro.h"
#include "document/operacoestransp.h"
#include "document/roteiro.h"
#include "entrada.h"
#include "project/regrasprojeto.h"

namespace {
// Typed text that cannot be read back as a marker, a comment or a header.
QString textoComum(Entrada& e, int maximo) {
    QString t = e.texto(maximo);
    if (t.startsWith(QLatin1Char('$')) || t.startsWith(QLatin1Char('!')) ||
        t.startsWith(QLatin1Char('/')) || t.trimmed() == Marcador::Vazio)
        t.prepend(QLatin1Char('x'));
    return t;
}

DadosTransp dadosDe(Entrada& e, bool comuns) {
    DadosTransp d;
    auto texto = [&](int maximo) { return comuns ? textoComum(e, maximo) : e.texto(maximo); };
    d.titulo = texto(20);
    d.caminhoImagem = e.sim() ? QString() : QStringLiteral("C:\\Fotos\\") + texto(12);
    d.legenda = texto(20);
    const int linhas = e.ate(4);
    for (int i = 0; i < linhas; ++i) d.conteudo << texto(16);
    d.manterImagem = e.ate(4) == 0;
    return d;
}

// The slides the script lists, as the open rebuilds them, must be the model's, in order.
void conferir(const QStringList& roteiro, const QList<int>& tipos) {
    EXIGIR(reconstruirTransps(roteiro) == tipos);
    EXIGIR(numeroNovaTransp(roteiro) == tipos.size() + 1);
    for (int n = 1; n <= tipos.size(); ++n) {
        const TranspCarregada t = decidirCarregamento(roteiro, n, QString());
        // Without an image folder, a slide that names a picture loads with the missing-image error.
        EXIGIR(t.tipo == tipos.at(n - 1));
        EXIGIR(t.erro.isEmpty() || t.erro.startsWith(QStringLiteral("ERRO 000003")));
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    Entrada e(dados, tamanho);
    const bool bemFormado = e.sim();
    QStringList roteiro = Documento::roteiroInicial();
    if (!bemFormado) roteiro = decodificarLinhas(e.bytes(2048)).linhas;
    QList<int> tipos;  // the model: slide n has type tipos[n - 1]
    if (bemFormado) conferir(roteiro, tipos);

    for (int passo = 0; passo < 24 && !e.vazia(); ++passo) {
        const QStringList antes = roteiro;
        const int operacao = e.ate(4);
        const int n = e.ate(tipos.size() + 3);  // sometimes the cover or a slide that is not there
        const int tipo = 1 + e.ate(7);
        try {
            switch (operacao) {
                case 0: {
                    const int novo = acrescentarTransp(roteiro, tipo);
                    if (bemFormado) {
                        EXIGIR(novo == tipos.size() + 1);
                        tipos.append(tipo);
                    }
                    break;
                }
                case 1:
                    mudarTipoBloco(roteiro, n, tipo);
                    if (bemFormado) {
                        EXIGIR(n >= 1 && n <= tipos.size());
                        tipos[n - 1] = tipo;
                    }
                    break;
                case 2: {
                    const bool falhaLeiaute = e.ate(8) == 0;
                    gravarDadosBloco(roteiro, n, dadosDe(e, bemFormado), [&](int) {
                        if (falhaLeiaute) throw Erro(QStringLiteral("leiaute"));
                    });
                    if (bemFormado) EXIGIR(!falhaLeiaute && n <= tipos.size());
                    break;
                }
                case 3: {
                    const int renumeradas = removerTransp(roteiro, n);
                    if (renumeradas < 0) {
                        EXIGIR(roteiro == antes);
                        if (bemFormado) EXIGIR(n < 1 || n > tipos.size());
                    } else if (bemFormado) {
                        EXIGIR(n >= 1 && n <= tipos.size() && renumeradas == tipos.size() - n);
                        tipos.removeAt(n - 1);
                    }
                    break;
                }
            }
        } catch (const Erro&) {
            EXIGIR(roteiro == antes);
        }
        if (bemFormado) conferir(roteiro, tipos);
    }
    return 0;
}
