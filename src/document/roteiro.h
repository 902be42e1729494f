#pragma once

#include <QString>
#include <QStringList>

// Marker texts of the script.
namespace Marcador {
inline const QString Capa = QStringLiteral("$CAPA");
inline const QString Transp = QStringLiteral("$TRANSP");
inline const QString FimBloco = QStringLiteral("!(FDT)");
inline const QString Vazio = QStringLiteral("*.*");
inline const QString Comentario = QStringLiteral("//");
inline const QString ImagemCapa = QStringLiteral("..\\IMG\\CAPA");
inline const QString ImagemTransp = QStringLiteral("..\\IMG\\TRANSP");
}  // namespace Marcador

// True when the line begins with "//".
bool linhaComentario(const QString& linha);

// Extension of a path's file name (after the last "\" or "/"), from its first full stop on;
// empty without one. "C:\Meus.Dados\mapa.png" gives ".png".
QString extensaoArquivo(const QString& caminho);

// Extension read back from an image line: from the first full stop among the last five
// characters to the end; empty when there is none.
QString extensaoLinhaImagem(const QString& linha);

// Header of slide n: "$CAPA" for 0, "$TRANSP" followed by n otherwise.
QString cabecalhoTransp(int numero);

// Index of the first line equal to the header, or -1. `ateAPenultima` examines only the lines
// 0 to count - 2, as slide loading does.
int localizarBloco(const QStringList& roteiro, int numero, bool ateAPenultima = false);

// Index of the k-th field (k >= 1) of the block whose header is at `cabecalho`, skipping comment
// lines; -1 when the block's "!(FDT)" comes first. Throws Erro when the block has no "!(FDT)".
int localizarCampo(const QStringList& roteiro, int cabecalho, int k);

// Index of the block's "!(FDT)". Throws Erro when the block has no "!(FDT)".
int localizarFimBloco(const QStringList& roteiro, int cabecalho);

// Content lines of a slide: every non-comment line after field `primeiroCampo - 1` up to the
// block's "!(FDT)". Empty when the block ends first or the first of them is "*.*".
// Throws Erro when the block has no "!(FDT)".
QStringList lerConteudo(const QStringList& roteiro, int cabecalho, int primeiroCampo = 5);
