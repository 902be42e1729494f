#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// The nine style properties of the stylesheet, by the key texts the lookup accepts.
namespace ChaveEstilo {
inline const QString CorTransp = QStringLiteral("COR_TRANSP");
inline const QString AplBorda = QStringLiteral("APL_BORDA");
inline const QString AplTodos = QStringLiteral("APL_TODOS");
inline const QString AplFonte = QStringLiteral("APL_FONTE");
inline const QString TamFonte = QStringLiteral("TAM_FONTE");
inline const QString CorFonte = QStringLiteral("COR_FONTE");
inline const QString MstrData = QStringLiteral("MSTR_DATA");
inline const QString MstrLogo = QStringLiteral("MSTR_LOGO");
inline const QString MstrTransp = QStringLiteral("MSTR_TRANSP");
}  // namespace ChaveEstilo

// Index of the stylesheet line holding the property `chave`. Throws Erro
// ("O valor declarado está incorreto!") for an unknown key, and Erro naming the property when
// its block or line is missing.
int localizarEstilo(const QStringList& estilo, const QString& chave);

// The whole number written in a value line ("COR:-1", "TAM:20,5"), as its low 32 bits.
// Throws Erro when the text after ":" is not a number in `locale`.
quint32 lerValorEstilo(const QString& linha, const QLocale& locale = QLocale());

// Writers: the whole line that replaces a property's line.
QString linhaCor(quint32 argb);                                      // "COR:-1" for white
QString linhaTamanho(double tamanho, const QLocale& locale = QLocale());  // "TAM:20,5"
QString linhaOpcao(const QString& token, bool ligada);              // "TLBD" / "!TLBD"
QString numeroNoLocale(double valor, const QLocale& locale = QLocale());  // shortest form

// What applying a stylesheet sets, in the order it is set. A field left empty was not reached:
// `erro` then holds the message of the step that failed, and the caller applies every field
// that is present and then throws Erro(erro).
struct EstiloAplicado {
    std::optional<quint32> corTransp;    // preview fill and listaCorApresenta
    std::optional<bool> borda;           // cbBorda; border colour corTransp or corPadrao
    std::optional<bool> fonte;           // cbTodos and cbFonte both; colour corFonte or corPadrao
    std::optional<quint32> corFonte;     // present only when `fonte` is true
    std::optional<quint32> tamanhoFonte;
    std::optional<bool> mostrarTransp;   // opMostrarTLTransp
    std::optional<bool> mostrarLogo;     // opMostrarLogoTL
    std::optional<bool> mostrarData;     // opMostrarDataAtual
    QString erro;
};

EstiloAplicado decidirEstilo(const QStringList& estilo, const QLocale& locale = QLocale());
