#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the file commands change on the editor window after new and open, and the progress
// of an export. The main window implements it; tests record the calls. The commands call these
// in the order their steps require; a call that throws Erro ends the command there.
class AlvoProjeto {
public:
    virtual ~AlvoProjeto() = default;

    virtual void definirTranspAtual(int indice) = 0;  // transpAtual
    // SelecTransp between one begin and end of update: all rows removed, "CAPA" with the cover
    // picture, then "TRANSP" followed by n with the picture of layout tipos[n - 1].
    virtual void reconstruirListaTransp(const QList<int>& tipos) = 0;
    // After an open: edtApresTitulo, edTranspTitulo, the window caption and lblTituloForm, all
    // the bare title.
    virtual void definirTituloAberto(const QString& titulo) = 0;
    virtual void definirAutores(const QString& autores) = 0;  // edtApresAutor
    virtual void limparTituloTransp() = 0;                    // edTranspTitulo emptied (new)
    virtual void aplicarEstilo() = 0;  // presentation-level controls from the stylesheet lines
    virtual void carregarCapa() = 0;   // select row 0 of SelecTransp and carregarTransp(0)
    // As soon as an open has read the script, before the rest of it: the lines and the folder
    // of their pictures, so that the cover's picture can be prepared meanwhile. Only a hint:
    // the open may still fail, and nothing on screen may change.
    virtual void anteciparCapa(const QStringList& /*roteiro*/, const QString& /*pastaImagens*/) {}

    // Packing an export: told the bytes read so far and in all; returning false cancels.
    // encerrarProgresso comes once after the packing, however it ended, and must not throw.
    virtual bool progressoExportacao(qint64 feito, qint64 total) = 0;
    virtual void encerrarProgresso() noexcept = 0;
};
