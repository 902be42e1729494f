/*
 * Applies the project commands' effects to the main window, which it reaches through a reference
 * it holds but does not own. Most hooks write straight into that window's widgets or its preview
 * scene. aplicarEstilo maps the document's stylesheet onto the scene and the controls, and may
 * throw after applying what it could. The export progress dialog is created on the first progress
 * report and kept in a QPointer. It is removed by encerrarProgresso or by the destructor.
 */
#include "ui/alvoprincipal.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QSlider>

#include "document/carregamento.h"
#include "document/documento.h"
#include "document/erro.h"
#include "document/estilo.h"
#include "ui/desenhocena.h"
#include "ui/listacores.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
const QString kExportando = QStringLiteral("Exportando apresentação...");
const QString kCancelar = QStringLiteral("Cancelar");
// The dialog counts in int; byte totals may not fit.
constexpr int kEscalaProgresso = 10000;
}  // namespace

AlvoPrincipal::AlvoPrincipal(TfrmPrincipal& principal) : m_principal(principal) {}

// Deleting a null QPointer does nothing, so this holds whether or not an export ever reported
// progress.
AlvoPrincipal::~AlvoPrincipal() {
    delete m_progresso;
}

void AlvoPrincipal::definirTranspAtual(int indice) {
    m_principal.transpAtual = indice;
}

// Row 0 is the cover and row n is slide n with type tipos[n - 1], so tipos {2, 5} gives three
// rows. Repainting is off while the rows are rebuilt.
void AlvoPrincipal::reconstruirListaTransp(const QList<int>& tipos) {
    QListWidget* lista = m_principal.SelecTransp;
    // Rows come and go without loading a slide each.
    const QSignalBlocker bloqueio(lista);
    lista->setUpdatesEnabled(false);
    lista->clear();
    m_principal.adicionarLinhaCapa();
    for (int n = 1; n <= tipos.size(); ++n) m_principal.adicionarLinhaTransp(n, tipos.at(n - 1));
    lista->setUpdatesEnabled(true);
}

void AlvoPrincipal::definirTituloAberto(const QString& titulo) {
    m_principal.edtApresTitulo->setText(titulo);
    m_principal.edTranspTitulo->setText(titulo);
    m_principal.setWindowTitle(titulo);
    m_principal.lblTituloForm->setText(titulo);
}

void AlvoPrincipal::definirAutores(const QString& autores) {
    m_principal.edtApresAutor->setText(autores);
}

void AlvoPrincipal::limparTituloTransp() {
    m_principal.edTranspTitulo->clear();
}

// Each part of the decided style is optional, and only the parts present are applied: the scene is
// changed directly, then the matching control is set. An error text is thrown only after every
// other part has been applied, so the valid lines still take effect.
void AlvoPrincipal::aplicarEstilo() {
    TfrmPrincipal& f = m_principal;
    const EstiloAplicado e = decidirEstilo(f.m_doc.estilo());
    // A control set here runs its change handling only when its state really changes; that
    // handling writes the value back and may refuse a colour equal to the other list's.
    if (e.corTransp) {
        const quint32 cor = *e.corTransp;
        f.alterarCena([cor](Cena& c) { c.corFundo = cor; });
        f.listaCorApresenta->definirCor(cor);
    }
    if (e.borda) {
        // The border takes the slide colour only when the border is on and a slide colour is
        // given. A border that is on with no slide colour, or a border that is off, gets
        // corPadrao.
        const quint32 cor = *e.borda && e.corTransp ? *e.corTransp : f.corPadrao;
        f.alterarCena([cor](Cena& c) { c.corBorda = cor; });
        f.cbBorda->setChecked(*e.borda);
    }
    if (e.fonte) {
        const quint32 cor = *e.fonte && e.corFonte ? *e.corFonte : f.corPadrao;
        f.alterarCena([cor](Cena& c) {
            c.titulo.cor = cor;
            c.texto.cor = cor;
            c.legenda.cor = cor;
        });
        f.listaCorTexto->definirCor(cor);
        f.cbTodos->setChecked(*e.fonte);
        f.cbFonte->setChecked(*e.fonte);
    }
    if (e.tamanhoFonte) {
        const double tamanho = double(*e.tamanhoFonte);
        f.alterarCena([tamanho](Cena& c) { c.texto.tamanho = tamanho; });
        f.edtTamFonte->setValue(tamanho);
        // The bar counts tenths and cannot go beyond the box's range.
        f.baTamFonte->setValue(qRound(f.edtTamFonte->value() * 10));
    }
    if (e.mostrarTransp) f.opMostrarTLTransp->setChecked(*e.mostrarTransp);
    if (e.mostrarLogo) f.opMostrarLogoTL->setChecked(*e.mostrarLogo);
    if (e.mostrarData) f.opMostrarDataAtual->setChecked(*e.mostrarData);
    if (!e.erro.isEmpty()) throw Erro(e.erro);
}

void AlvoPrincipal::carregarCapa() {
    {
        const QSignalBlocker bloqueio(m_principal.SelecTransp);
        m_principal.SelecTransp->setCurrentRow(0);
    }
    m_principal.carregarTransp(m_principal.transpAtual);
}

void AlvoPrincipal::anteciparCapa(const QStringList& roteiro, const QString& pastaImagens) {
    const TranspCarregada capa = decidirCarregamento(roteiro, 0, pastaImagens);
    if (!capa.imagem || capa.imagem->isEmpty()) return;
    // The cover's picture covers the whole slide, stretched.
    const PreviaTransp& previa = *m_principal.vsTransp;
    // The cached size is in device pixels: a 640 by 480 preview at a pixel ratio of 2 asks for
    // 1280 by 960.
    cacheImagens().antecipar(*capa.imagem, previa.cena().tamanho * previa.devicePixelRatioF(),
                             Ajuste::Esticar);
}

bool AlvoPrincipal::progressoExportacao(qint64 feito, qint64 total) {
    if (!m_progresso) {
        // The dialog is parented to the main window and is window-modal. It is shown at once, and
        // with auto close and auto reset off it stays until encerrarProgresso.
        m_progresso =
            new QProgressDialog(kExportando, kCancelar, 0, kEscalaProgresso, &m_principal);
        m_progresso->setWindowModality(Qt::WindowModal);
        m_progresso->setMinimumDuration(0);
        m_progresso->setAutoClose(false);
        m_progresso->setAutoReset(false);
    }
    // Example: 3,000,000 of 12,000,000 bytes gives 2500 of 10000. A total of zero or less shows 0,
    // and qBound holds the value in range if feito passes total.
    const int valor = total > 0 ? int(double(feito) / double(total) * kEscalaProgresso) : 0;
    m_progresso->setValue(qBound(0, valor, kEscalaProgresso));
    // Returns false once the user cancels, telling the caller to stop.
    return !m_progresso->wasCanceled();
}

void AlvoPrincipal::encerrarProgresso() noexcept {
    if (!m_progresso) return;
    m_progresso->close();
    // The QPointer becomes null when the dialog is deleted, so a later export builds a new dialog
    // and the destructor finds nothing to delete.
    delete m_progresso;
}
