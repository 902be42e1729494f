/*
 * Locates and reads stylesheet properties. propriedade maps a key to its block header and to
 * either a value prefix or a flag token. localizarEstilo finds the first such header, the first
 * "!(FDD)" after it, and the matching line between them. lerValorEstilo parses value lines, the
 * line* writers build replacement lines that can be read back, and decidirEstilo reads every
 * property in a fixed order, stopping at the first Erro.
 */
#include "document/estilo.h"

#include <cmath>

#include "document/erro.h"

namespace {
const QString kChaveIncorreta = QStringLiteral("O valor declarado está incorreto!");
const QString kPropriedadeAusente =
    QStringLiteral("A folha de estilos não contém a propriedade %1 (bloco %2, linha %3).");
const QString kNumeroInvalido = QStringLiteral("'%1' não é um número válido.");
const QString kErroUltimaTransp = QStringLiteral(
    "ERRO 000010: Falha nas configurações especiais (Última transparência).\n"
    "Para maiores informações sobre este erro visite nossa DocWiki.");
const QString kErroLogo = QStringLiteral(
    "ERRO 000011: Falha nas configurações especiais (Logo TL).\n"
    "Para maiores informações sobre este erro visite nossa DocWiki.");
const QString kErroData = QStringLiteral(
    "ERRO 000012: Falha nas configurações especiais (Data).\n"
    "Para maiores informações sobre este erro visite nossa DocWiki.");

const QString kFimBloco = QStringLiteral("!(FDD)");

// Where a property lives: its block header and either a value prefix or a flag token.
struct Propriedade {
    QString bloco;
    QString texto;
    bool valor;
};

// The comparison is exact and case-sensitive, and any other key throws kChaveIncorreta. valor true
// means texto is a line prefix; false means it is a flag token.
Propriedade propriedade(const QString& chave) {
    using namespace ChaveEstilo;
    const QString transp = QStringLiteral("$TRANSP");
    const QString fnt = QStringLiteral("$FNT");
    const QString opo = QStringLiteral("$OPO");
    if (chave == CorTransp) return {transp, QStringLiteral("COR:"), true};
    if (chave == TamFonte) return {fnt, QStringLiteral("TAM:"), true};
    if (chave == CorFonte) return {fnt, QStringLiteral("COR:"), true};
    if (chave == AplBorda) return {transp, QStringLiteral("TLBD"), false};
    if (chave == AplTodos) return {transp, QStringLiteral("TLTT"), false};
    if (chave == AplFonte) return {transp, QStringLiteral("TLFT"), false};
    if (chave == MstrData) return {opo, QStringLiteral("TLDT"), false};
    if (chave == MstrLogo) return {opo, QStringLiteral("TLLG"), false};
    if (chave == MstrTransp) return {opo, QStringLiteral("TLFN"), false};
    throw Erro(kChaveIncorreta);
}

bool linhaDeValor(const QString& linha, const QString& prefixo) {
    // Every prefix used here has four characters, so the size check demands at least one character
    // after the colon: "COR:" alone is not a value line.
    return linha.size() >= 5 && linha.startsWith(prefixo);
}

bool linhaDeOpcao(const QString& linha, const QString& token) {
    // Accepts the token with an optional "!" and leading spaces or zeros, within four or five
    // characters in all. "TLBD", "!TLBD", " TLBD" and "0TLBD" match; "0!TLBD" has six characters
    // and does not.
    if (linha.size() != 4 && linha.size() != 5) return false;
    qsizetype i = 0;
    while (i < linha.size() && (linha.at(i) == u' ' || linha.at(i) == u'0')) ++i;
    const QStringView resto = QStringView(linha).mid(i);
    return resto == token || (resto.startsWith(u'!') && resto.mid(1) == token);
}

// Reads an option of "$OPO", which must be exactly on or off.
bool lerOpcao(const QStringList& estilo, const QString& chave, const QString& token,
              const QString& erro) {
    // The lookup accepts padded forms such as " TLDT", but here only the exact token (on) or "!"
    // plus the token (off) counts. Anything else throws the option's own error text.
    const QString& linha = estilo.at(localizarEstilo(estilo, chave));
    if (linha == token) return true;
    if (linha == u'!' + token) return false;
    throw Erro(erro);
}
}  // namespace

int localizarEstilo(const QStringList& estilo, const QString& chave) {
    const Propriedade p = propriedade(chave);
    // The last line is never examined, so a header or end marker there is not seen.
    const qsizetype limite = estilo.size() - 1;
    qsizetype cabecalho = -1;
    qsizetype fim = -1;
    for (qsizetype i = 0; i < limite; ++i) {
        // Only the first header counts, and the block ends at the first end marker after it.
        // Without an end marker, fim stays -1, so the search loop below never runs and the lookup
        // throws.
        if (cabecalho < 0) {
            if (estilo.at(i) == p.bloco) cabecalho = i;
        } else if (estilo.at(i) == kFimBloco) {
            fim = i;
            break;
        }
    }
    for (qsizetype i = cabecalho; cabecalho >= 0 && i < fim; ++i) {
        const QString& linha = estilo.at(i);
        if (p.valor ? linhaDeValor(linha, p.texto) : linhaDeOpcao(linha, p.texto)) return int(i);
    }
    // Callers read or overwrite the returned line; without one there is nothing sound to return.
    throw Erro(kPropriedadeAusente.arg(chave, p.bloco, p.texto));
}

quint32 lerValorEstilo(const QString& linha, const QLocale& locale) {
    // Only the text after the first colon is read, with every space removed. A line without a
    // colon gives empty text, which fails conversion and throws.
    const qsizetype doisPontos = linha.indexOf(u':');
    QString texto = doisPontos < 0 ? QString() : linha.mid(doisPontos + 1);
    texto.remove(u' ');

    QLocale conversor = locale;
    // Group separators are rejected, so in a locale that groups digits with ".", the text "1.000"
    // fails instead of reading as a thousand.
    conversor.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    // Truncation is toward zero: "TAM:20,5" in a comma-decimal locale gives 20, and "-1,9" gives
    // -1.
    const double valor = std::trunc(conversor.toDouble(texto, &ok));
    // 2^63 is exact in a double; anything from there on does not fit 64 bits.
    constexpr double limite = 9223372036854775808.0;
    if (!ok || !std::isfinite(valor) || valor < -limite || valor >= limite)
        throw Erro(kNumeroInvalido.arg(texto));
    // Only the low 32 bits of the 64-bit two's-complement value are kept: -1 becomes 0xFFFFFFFF,
    // and 4294967297 becomes 1.
    return quint32(quint64(qint64(valor)));
}

QString numeroNoLocale(double valor, const QLocale& locale) {
    QLocale formato = locale;
    // No group separators are written, since lerValorEstilo rejects them when the value is read
    // back.
    formato.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return formato.toString(valor, 'g', QLocale::FloatingPointShortest);
}

QString linhaCor(quint32 argb) {
    // The value is written as a signed 32-bit number: 0xFFFFFFFF gives "COR:-1" and 0xFF000000
    // gives "COR:-16777216". lerValorEstilo turns both back into the same bits.
    return QStringLiteral("COR:") + QString::number(qint32(argb));
}

QString linhaTamanho(double tamanho, const QLocale& locale) {
    return QStringLiteral("TAM:") + numeroNoLocale(tamanho, locale);
}

QString linhaOpcao(const QString& token, bool ligada) {
    return ligada ? token : u'!' + token;
}

EstiloAplicado decidirEstilo(const QStringList& estilo, const QLocale& locale) {
    using namespace ChaveEstilo;
    // Fields are filled in declaration order. An Erro from any step leaves the later fields empty
    // and puts its text in erro; only Erro is caught.
    EstiloAplicado r;
    const auto linha = [&estilo](const QString& chave) -> const QString& {
        return estilo.at(localizarEstilo(estilo, chave));
    };
    try {
        r.corTransp = lerValorEstilo(linha(CorTransp), locale);
        // Only the exact token turns the border on. "!TLBD" and padded forms such as " TLBD" both
        // give false.
        r.borda = linha(AplBorda) == QStringLiteral("TLBD");

        const QString& aplFonte = linha(AplFonte);
        const QString& aplTodos = linha(AplTodos);
        // The font colour line is located even when the font flags are off, so a $FNT block
        // without a "COR:" line still sets erro at this step.
        const QString& corFonte = linha(CorFonte);
        if (aplTodos == QStringLiteral("TLTT") && aplFonte == QStringLiteral("TLFT")) {
            const quint32 cor = lerValorEstilo(corFonte, locale);
            r.corFonte = cor;
            r.fonte = true;
        } else {
            r.fonte = false;
        }

        r.tamanhoFonte = lerValorEstilo(linha(TamFonte), locale);
        r.mostrarTransp = lerOpcao(estilo, MstrTransp, QStringLiteral("TLFN"), kErroUltimaTransp);
        r.mostrarLogo = lerOpcao(estilo, MstrLogo, QStringLiteral("TLLG"), kErroLogo);
        r.mostrarData = lerOpcao(estilo, MstrData, QStringLiteral("TLDT"), kErroData);
    } catch (const Erro& e) {
        r.erro = e.texto();
    }
    return r;
}
