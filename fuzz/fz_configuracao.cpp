// Applying the configuration file: any lines give settings within the boxes' ranges or the
// configuration error, and what the settings window writes is applied back exactly.
#include <QLocale>

#include "app/configuracao.h"
#include "document/documento.h"
#include "document/erro.h"
#include "document/estilo.h"
#include "entrada.h"

namespace {
// Keeps what the configuration sets, as the windows would show it.
struct Alvo : AlvoConfiguracao {
    // Optional fields tell an unset control from a false one: when a line fails, the setters after
    // it never run and their fields stay empty.
    std::optional<bool> editor, atualizacao, transp, logo, data, salvarAuto, appData;
    std::optional<double> tamanho;
    std::optional<int> estilo, entrada, minutos, intervaloMs, idioma;
    // Left at 0 except when the style set with it is 3.
    quint32 corTema = 0;
    bool naoSalvas = false, padrao = false;
    std::optional<QString> nome;

    void definirEditorAtivo(bool a) override { editor = a; }
    void definirAtualizacaoCodigo(bool a) override { atualizacao = a; }
    void definirTamanhoFonte(double t) override { tamanho = t; }
    void definirMostrarTransp(bool l) override { transp = l; }
    void definirMostrarLogo(bool l) override { logo = l; }
    void definirMostrarData(bool l) override { data = l; }
    void definirEstiloInterface(int e, quint32 c) override { estilo = e, corTema = c; }
    void definirSalvarAuto(bool l) override { salvarAuto = l; }
    void definirIntervaloCopia(int e, int m, int ms) override { entrada = e, minutos = m, intervaloMs = ms; }
    void definirIncluirNaoSalvas() override { naoSalvas = true; }
    void definirUsarAppData(bool u) override { appData = u; }
    void definirNomeUsuario(const QString& n) override { nome = n; }
    void definirIdioma(int i) override { idioma = i; }
    void marcarComoPadrao() override { padrao = true; }
};

// Builds preferences as the settings window allows them, so applying them needs no clamping.
Preferencias preferenciasDe(Entrada& e) {
    Preferencias p;
    p.ativarEditor = e.sim();
    p.atualizarCodigo = e.sim();
    // The whole part is 8..64 and the tenths 0..0.9; bytes 60 and 7, for example, give 8 + 3 + 0.7
    // = 11.7.
    p.tamanhoFonte = 8 + e.ate(57) + e.ate(10) / 10.0;
    if (p.tamanhoFonte > 64) p.tamanhoFonte = 64;
    p.mostrarTransp = e.sim();
    p.mostrarLogo = e.sim();
    p.mostrarData = e.sim();
    p.estiloInterface = e.ate(4);
    // Four bytes packed big-endian, so every 32-bit colour can occur.
    p.corTema = quint32(e.byte()) << 24 | quint32(e.byte()) << 16 | quint32(e.byte()) << 8 | e.byte();
    p.salvarAuto = e.sim();
    p.incluirNaoSalvas = e.sim();
    p.entradaIntervalo = e.ate(6);
    // Gives 5..120, exactly the range the reader clamps to.
    p.minutosPersonalizados = 5 + e.ate(116);
    p.usarAppData = e.sim();
    // Lines of the decoded text are joined with spaces, so the name stays one configuration line.
    p.nomeUsuario = e.texto(40);
    return p;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const QLocale locais[] = {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()};
    Entrada e(dados, tamanho);
    // Index 0 is Brazilian Portuguese, with a decimal comma; index 1 is the C locale.
    const QLocale& locale = locais[e.ate(2)];
    const bool idaEVolta = e.sim();

    Documento doc;
    EstadoInicio estado;
    Alvo alvo;
    if (idaEVolta) {
        const Preferencias p = preferenciasDe(e);
        // Written and read with the same locale, so numbers are parsed in the form they were
        // written.
        aplicarConfiguracao(gravarConfiguracao(p, locale), doc, estado, alvo, locale);
        // Comparing an optional with a plain value holds only when the setter ran and gave that
        // value.
        EXIGIR(alvo.padrao && alvo.editor == p.ativarEditor && alvo.atualizacao == p.atualizarCodigo);
        EXIGIR(alvo.tamanho == p.tamanhoFonte && alvo.transp == p.mostrarTransp &&
               alvo.logo == p.mostrarLogo && alvo.data == p.mostrarData);
        // The colour goes out as a signed number and comes back through the reader's cast:
        // 0xFFFF8C00 travels as -29696.
        EXIGIR(alvo.estilo == p.estiloInterface &&
               (p.estiloInterface != 3 || alvo.corTema == p.corTema));
        EXIGIR(alvo.salvarAuto == p.salvarAuto && alvo.nome == p.nomeUsuario);
        if (p.salvarAuto) {
            EXIGIR(alvo.entrada == p.entradaIntervalo && alvo.appData == p.usarAppData &&
                   alvo.naoSalvas == p.incluirNaoSalvas);
            if (p.entradaIntervalo == 5) EXIGIR(alvo.minutos == p.minutosPersonalizados);
        }
        // The size is already in range, so the stylesheet line must equal one built directly from
        // it.
        EXIGIR(doc.estilo().at(localizarEstilo(doc.estilo(), ChaveEstilo::TamFonte)) ==
               linhaTamanho(p.tamanhoFonte, locale));
        return 0;
    }

    const QStringList linhas = decodificarLinhas(e.resto()).linhas;
    try {
        // Success and failure are told apart by marcarComoPadrao, the last call of a complete
        // apply.
        aplicarConfiguracao(linhas, doc, estado, alvo, locale);
        EXIGIR(alvo.padrao);
    } catch (const Erro& erro) {
        EXIGIR(!alvo.padrao);
    }
    // Whatever was applied before a failure must still lie inside the boxes' ranges.
    if (alvo.tamanho) EXIGIR(*alvo.tamanho >= 8 && *alvo.tamanho <= 64);
    // The shortest preset is 5 minutes and custom lengths are clamped to 5..120.
    if (alvo.intervaloMs) EXIGIR(*alvo.intervaloMs >= 5 * 60000 && *alvo.intervaloMs <= 120 * 60000);
    if (alvo.estilo) EXIGIR(*alvo.estilo >= 0 && *alvo.estilo <= 3);
    // The stylesheet keeps its shape: only its own lines are rewritten.
    EXIGIR(doc.estilo().size() == Documento::estiloInicial().size());
    // Run on raw lines of any count; it must not fail even on an empty list.
    configuracaoEditor(linhas);
    return 0;
}
