#include "app/configuracao.h"

#include <algorithm>
#include <cmath>

#include "app/pastas.h"
#include "document/documento.h"
#include "document/erro.h"
#include "document/estilo.h"

const QString kErroConfigCurta = QStringLiteral(
    "ERRO 001000: Arquivo de configuração corrompido excluído.\n"
    "Configurações padrões serão utilizadas.\n"
    "Operação de carregamento de configurações cancelada.");
const QString kErroConfigAplicar = QStringLiteral(
    "ERRO 001001: Erro durante a aplicação das configurações.\n"
    "As configurações serão restauradas à seus padrões.");
const QString kErroConfigSalvar = QStringLiteral(
    "ERRO 001002: Não foi possível salvar suas configurações personalizadas para a próxima "
    "inicialização.");

namespace {
// Line tokens of the configuration file.
const QString kEditor = QStringLiteral("TLEDT");
const QString kAtualizar = QStringLiteral("TLATC");
const QString kMostrarTransp = QStringLiteral("TLMSTR");
const QString kMostrarLogo = QStringLiteral("TLMSLG");
const QString kMostrarData = QStringLiteral("TLMSDT");
const QString kSalvarAuto = QStringLiteral("TLSVSA");
const QString kNaoSalvas = QStringLiteral("TLSVAT");
const QString kAppData = QStringLiteral("TLSVAD");

// Stylesheet tokens of the "$OPO" options.
const QString kEstiloTransp = QStringLiteral("TLFN");
const QString kEstiloLogo = QStringLiteral("TLLG");
const QString kEstiloData = QStringLiteral("TLDT");
const QString kArquivoConfig = QStringLiteral("CONF.conf");

// The settings window's number boxes hold these ranges.
constexpr double kFonteMin = 8;
constexpr double kFonteMax = 64;
// The custom length is clamped to these bounds, so the longest backup interval is 120 * 60000 =
// 7,200,000 ms, well inside int.
constexpr int kMinutosMin = 5;
constexpr int kMinutosMax = 120;
// Minutes of lsSelecInter entries 0..4; entry 5 is the custom length.
constexpr int kMinutosEntrada[] = {5, 10, 15, 30, 40};
constexpr int kEntradaPersonalizada = 5;
constexpr int kMsPorMinuto = 60000;

// Marked noreturn so lerToken can end on this call without a return value.
[[noreturn]] void falhar() {
    throw Erro(kErroConfigAplicar);
}

// Numbers are read as the platform's conversions do: no thousands separators.
QLocale semGrupos(const QLocale& locale) {
    QLocale l = locale;
    // In pt_BR, for example, "1.000" then fails to convert instead of being read as 1000.
    l.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return l;
}

int lerInteiro(const QString& linha, const QLocale& locale) {
    bool ok = false;
    // Empty text, stray spaces or a value outside int leave ok false and end the apply.
    const int valor = locale.toInt(linha, &ok);
    if (!ok) falhar();
    return valor;
}

double lerReal(const QString& linha, const QLocale& locale) {
    bool ok = false;
    const double valor = locale.toDouble(linha, &ok);
    if (!ok || !std::isfinite(valor)) falhar();
    return valor;
}

// A token line: the token itself (on) or "!" + token (off); anything else fails.
bool lerToken(const QString& linha, const QString& token) {
    // The comparison is exact, so " TLEDT" or "tledt" fail instead of counting as on.
    if (linha == token) return true;
    if (linha == linhaOpcao(token, false)) return false;
    falhar();
}

void definirOpcaoEstilo(Documento& doc, const QString& chave, const QString& token, bool ligada) {
    doc.definirLinha(Lista::Estilo, localizarEstilo(doc.estilo(), chave),
                     linhaOpcao(token, ligada));
}

void aplicarCopiaSeguranca(const QStringList& linhas, EstadoInicio& estado, AlvoConfiguracao& alvo,
                           const QLocale& locale) {
    // Entries 0 to 4 report 0 custom minutes; entry 3, for example, gives 30 * 60000 = 1,800,000
    // ms. Negative values, including the -1 of no selection, fail.
    const int entrada = lerInteiro(linhas.at(10), locale);
    if (entrada >= 0 && entrada < kEntradaPersonalizada) {
        alvo.definirIntervaloCopia(entrada, 0, kMinutosEntrada[entrada] * kMsPorMinuto);
    } else if (entrada == kEntradaPersonalizada) {
        // Short lengths become the box's minimum; long ones its maximum, so the box and the
        // timer agree and the product cannot overflow.
        const int minutos = std::clamp(lerInteiro(linhas.at(11), locale), kMinutosMin, kMinutosMax);
        alvo.definirIntervaloCopia(entrada, minutos, minutos * kMsPorMinuto);
    } else {
        falhar();
    }

    if (lerToken(linhas.at(9), kNaoSalvas)) {
        estado.copiaNaoSalvas = true;
        alvo.definirIncluirNaoSalvas();
    }

    const bool usarAppData = lerToken(linhas.at(12), kAppData);
    // Only ever cleared here; copiaAppData starts true in EstadoInicio, and copiaNaoSalvas is
    // likewise only ever set.
    if (!usarAppData) estado.copiaAppData = false;
    alvo.definirUsarAppData(usarAppData);
}
}  // namespace

void aplicarConfiguracao(const QStringList& linhas, Documento& doc, EstadoInicio& estado,
                         AlvoConfiguracao& alvo, const QLocale& localeUsuario) {
    // A short list fails before any setter runs; lines past index 14 are ignored.
    if (linhas.size() < kLinhasConfiguracao) falhar();
    // The grouping-free copy is used only for reading; the stylesheet line below is written with
    // localeUsuario.
    const QLocale locale = semGrupos(localeUsuario);

    alvo.definirEditorAtivo(lerToken(linhas.at(0), kEditor));
    alvo.definirAtualizacaoCodigo(lerToken(linhas.at(1), kAtualizar));

    // Out-of-range sizes take the nearest value the settings box can show, everywhere.
    const double tamanho = std::clamp(lerReal(linhas.at(2), locale), kFonteMin, kFonteMax);
    alvo.definirTamanhoFonte(tamanho);
    // The stylesheet gets the clamped size, e.g. 100 becomes 64 and 3.5 becomes 8, the same value
    // the target receives.
    doc.definirLinha(Lista::Estilo, localizarEstilo(doc.estilo(), ChaveEstilo::TamFonte),
                     linhaTamanho(tamanho, localeUsuario));

    const bool transp = lerToken(linhas.at(3), kMostrarTransp);
    definirOpcaoEstilo(doc, ChaveEstilo::MstrTransp, kEstiloTransp, transp);
    alvo.definirMostrarTransp(transp);

    const bool logo = lerToken(linhas.at(4), kMostrarLogo);
    definirOpcaoEstilo(doc, ChaveEstilo::MstrLogo, kEstiloLogo, logo);
    alvo.definirMostrarLogo(logo);

    const bool data = lerToken(linhas.at(5), kMostrarData);
    definirOpcaoEstilo(doc, ChaveEstilo::MstrData, kEstiloData, data);
    alvo.definirMostrarData(data);

    const int estilo = lerInteiro(linhas.at(6), locale);
    quint32 corTema = 0;
    switch (estilo) {
        case 0:
            estado.estiloComandosPadrao = true;
            estado.bordaSistema = true;
            break;
        case 2:
            estado.bordaSistema = true;
            break;
        case 3:
            // The colour is stored as a signed int and reinterpreted: "-29696" gives 0xFFFF8C00,
            // while text above INT_MAX fails to convert.
            corTema = static_cast<quint32>(lerInteiro(linhas.at(7), locale));
            break;
        case 1:
            break;
        default:
            falhar();
    }
    alvo.definirEstiloInterface(estilo, corTema);

    const bool salvarAuto = lerToken(linhas.at(8), kSalvarAuto);
    alvo.definirSalvarAuto(salvarAuto);
    // With the backup off, lines 9 to 12 are not read at all.
    if (salvarAuto) aplicarCopiaSeguranca(linhas, estado, alvo, locale);

    // Any text, empty included, is accepted as the name.
    alvo.definirNomeUsuario(linhas.at(13));

    // The language box has a single entry.
    if (lerInteiro(linhas.at(14), locale) != 0) falhar();
    alvo.definirIdioma(0);

    // Reached only when no line failed, so this call marks a complete apply.
    alvo.marcarComoPadrao();
}

QStringList gravarConfiguracao(const Preferencias& p, const QLocale& locale) {
    // The colour goes out as signed so lerInteiro can read it back, and a -1 entry is written as
    // 0, which the reader accepts.
    return {linhaOpcao(kEditor, p.ativarEditor),
            linhaOpcao(kAtualizar, p.atualizarCodigo),
            numeroNoLocale(p.tamanhoFonte, locale),
            linhaOpcao(kMostrarTransp, p.mostrarTransp),
            linhaOpcao(kMostrarLogo, p.mostrarLogo),
            linhaOpcao(kMostrarData, p.mostrarData),
            QString::number(p.estiloInterface),
            QString::number(static_cast<qint32>(p.corTema)),
            linhaOpcao(kSalvarAuto, p.salvarAuto),
            linhaOpcao(kNaoSalvas, p.incluirNaoSalvas),
            QString::number(p.entradaIntervalo < 0 ? 0 : p.entradaIntervalo),
            QString::number(p.minutosPersonalizados),
            linhaOpcao(kAppData, p.usarAppData),
            p.nomeUsuario,
            QString::number(p.idioma)};
}

// These member defaults differ from padroes only in estiloInterface (0 against 1) and
// entradaIntervalo (-1 against 2).
Preferencias Preferencias::iniciais() {
    return Preferencias();
}

Preferencias Preferencias::padroes() {
    Preferencias p;
    p.ativarEditor = false;
    p.atualizarCodigo = false;
    p.tamanhoFonte = 16;
    p.mostrarTransp = true;
    p.mostrarLogo = true;
    p.mostrarData = false;
    p.estiloInterface = 1;
    p.corTema = 0xFFFF8C00;  // entry 30 of listaCorTema, Darkorange
    p.salvarAuto = false;
    p.incluirNaoSalvas = false;
    p.entradaIntervalo = 2;
    p.minutosPersonalizados = 5;
    p.usarAppData = true;
    p.nomeUsuario = QStringLiteral("Equipe de desenvolvimento Tramontela");
    p.idioma = 0;
    return p;
}

ConfiguracaoEditor configuracaoEditor(const QStringList& linhas) {
    ConfiguracaoEditor c;
    // value() yields an empty string past the end, so a short or bad list gives off and empty
    // instead of failing; only the exact token counts as on.
    c.editorAtivo = linhas.value(0) == kEditor;
    c.atualizacaoCodigo = linhas.value(1) == kAtualizar;
    c.nomeUsuario = linhas.value(13);
    return c;
}

QString caminhoConfiguracao(const QString& raiz) {
    // The empty-root check runs before any path is built.
    if (raiz.isEmpty()) throw Erro(kErroConfigSalvar);
    return juntarCaminho(pastasDe(raiz).dirConfig, kArquivoConfig);
}
