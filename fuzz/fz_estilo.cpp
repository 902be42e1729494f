// Style lookup and value reading over any stylesheet lines, in both locales the program meets.
#include <QLocale>

#include "document/erro.h"
#include "document/estilo.h"
#include "entrada.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const QStringList chaves = {
        ChaveEstilo::CorTransp, ChaveEstilo::AplBorda, ChaveEstilo::AplTodos,
        ChaveEstilo::AplFonte,  ChaveEstilo::TamFonte, ChaveEstilo::CorFonte,
        ChaveEstilo::MstrData,  ChaveEstilo::MstrLogo, ChaveEstilo::MstrTransp};
    static const QLocale locais[] = {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()};

    Entrada e(dados, tamanho);
    const quint32 cor = quint32(e.byte()) << 24 | quint32(e.byte()) << 16 | quint32(e.byte()) << 8 |
                        e.byte();
    const QString chaveLivre = e.texto(12);
    const QStringList estilo = decodificarLinhas(e.resto()).linhas;

    for (const QLocale& locale : locais) {
        // What the program writes it reads back.
        EXIGIR(lerValorEstilo(linhaCor(cor), locale) == cor);
        for (const QString& chave : chaves + QStringList{chaveLivre}) {
            try {
                const int i = localizarEstilo(estilo, chave);
                EXIGIR(i >= 0 && i < estilo.size());
            } catch (const Erro&) {
            }
        }
        for (const QString& linha : estilo) {
            try {
                lerValorEstilo(linha, locale);
            } catch (const Erro&) {
            }
        }
        const EstiloAplicado a = decidirEstilo(estilo, locale);
        // Steps stop at the first failure, so a missing field always comes with its reason.
        const bool completo = a.corTransp && a.borda && a.fonte && a.tamanhoFonte &&
                              a.mostrarTransp && a.mostrarLogo && a.mostrarData;
        EXIGIR(completo == a.erro.isEmpty());
        if (a.fonte) EXIGIR(a.corFonte.has_value() == *a.fonte || !a.erro.isEmpty());
    }
    return 0;
}
