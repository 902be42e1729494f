#pragma once

#include <QString>
#include <QStringList>

// The cover's picture and caption, written into the script at once.

// Fields of the cover block, counted as the block rules count them.
enum class CampoCapa { Imagem = 1, Legenda = 2 };

// Index of the cover's image or caption line. Throws Erro, with a text that sends the user to
// the code view, when the script has no "$CAPA" line or the cover block ends before the field
// (writing there would overwrite the block's end or the next block).
int linhaCampoCapa(const QStringList& roteiro, CampoCapa campo);

// The file name of a picked picture's copy: "CAPA" for the cover (0), "TRANSP" followed by the
// slide number otherwise, plus the extension of the picked path.
QString nomeCopiaImagem(int transp, const QString& escolhido);

// The cover's image line for a copy with this extension: "..\IMG\CAPA" followed by it.
QString linhaImagemCapa(const QString& extensao);

// The caption line for a typed caption: the empty-field marker when there is none.
QString linhaLegenda(const QString& legenda);
