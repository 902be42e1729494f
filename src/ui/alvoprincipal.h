#pragma once

#include <QPointer>

#include "project/alvoprojeto.h"

class QProgressDialog;
class TfrmPrincipal;

// What the file commands change on the main window: the slide list, the presentation fields,
// the stylesheet's controls, the cover and the export's progress.
class AlvoPrincipal : public AlvoProjeto {
public:
    explicit AlvoPrincipal(TfrmPrincipal& principal);
    ~AlvoPrincipal() override;

    void definirTranspAtual(int indice) override;
    void reconstruirListaTransp(const QList<int>& tipos) override;
    void definirTituloAberto(const QString& titulo) override;
    void definirAutores(const QString& autores) override;
    void limparTituloTransp() override;
    void aplicarEstilo() override;
    void carregarCapa() override;
    void anteciparCapa(const QStringList& roteiro, const QString& pastaImagens) override;
    bool progressoExportacao(qint64 feito, qint64 total) override;
    void encerrarProgresso() noexcept override;

private:
    TfrmPrincipal& m_principal;
    QPointer<QProgressDialog> m_progresso;
};
