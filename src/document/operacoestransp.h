#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Changes of the slides in the script lines. Each works on a copy and hands the result back
// only when it succeeds, so a failure leaves the script as it was.

inline const QString kErroMudarTipo = QStringLiteral(
    "Não foi possível alterar o tipo da transparência.\nPor favor, verifique se o código está "
    "seguindo as diretrizes determinadas em nossa DocWiki.");
inline const QString kErroLeiauteTransp = QStringLiteral(
    "ERRO 000002: Não foi possível carregar o leiaute desta transparência!\nVerifique este erro "
    "clicando na aba Visualizar e depois no botão 'Código'.\nPara maiores informações à respeito "
    "deste erro, por favor visite nossa docwiki.");
inline const QString kErroTranspAusente = QStringLiteral(
    "A transparência %1 não foi encontrada no roteiro (falta a linha $TRANSP%1).\n"
    "Verifique o roteiro clicando na aba Visualizar e depois no botão 'Código'.");

// The first number without a "$TRANSP" header: N + 1 when slides 1..N are all present.
int numeroNovaTransp(const QStringList& roteiro);

// Appends a new slide of `tipo` with every field empty; gives its number.
int acrescentarTransp(QStringList& roteiro, int tipo);

// Rewrites the type line of slide n. Throws Erro(kErroMudarTipo) when the header is missing or
// the type line is not a whole number.
void mudarTipoBloco(QStringList& roteiro, int n, int tipo);

// The editing fields of a slide as they are written; an empty text is written as "*.*".
struct DadosTransp {
    QString titulo;
    QString caminhoImagem;  // the image's path; the line names TRANSPn with its extension
    QString legenda;
    QStringList conteudo;
    // The slide's image file was missing when it was loaded: its line stays as it is, so the
    // picture shows again once the file is back.
    bool manterImagem = false;
};

// Writes the fields into slide n's block, field by field, stopping where the block ends.
// Comment lines among the old content stay, ahead of the new content. `disporLeiaute` lays the
// preview out for the block's type and throws on failure; that failure, or a type line that is
// not a whole number, throws Erro(kErroLeiauteTransp) before anything is written. A missing
// header throws Erro(kErroTranspAusente).
void gravarDadosBloco(QStringList& roteiro, int n, const DadosTransp& dados,
                      const std::function<void(int)>& disporLeiaute);

// Removes slide n's block (its comment lines too) and renumbers the later slides' headers and
// image lines, so each keeps its own picture once its files are renamed. Gives how many slides
// were renumbered (n + 1 onwards), or -1 with the script unchanged when slide n has no header
// (or n is the cover, 0).
int removerTransp(QStringList& roteiro, int n);

// The memo's lines as a line list keeps them: a final line break does not add an empty line.
QStringList linhasDaMemo(const QString& texto);
