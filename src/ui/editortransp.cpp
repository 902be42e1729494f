// The main window's slide editing: fitting and laying out the preview, loading a slide into the
// editing fields and the preview, and the slide list's rows.

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextCursor>
#include <cmath>

#include "document/carregamento.h"
#include "document/documento.h"
#include "document/erro.h"
#include "project/localprojeto.h"
#include "ui/aplicacao.h"
#include "ui/botaoplano.h"
#include "ui/desenhocena.h"
#include "ui/imgconf.h"
#include "ui/janelas.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
const QString kCapa = QStringLiteral("CAPA");
const QString kLinhaTransp = QStringLiteral("TRANSP%1");
const QString kImagemIlegivel =
    QStringLiteral("Não foi possível abrir a imagem \"%1\": o arquivo não é uma imagem válida.");

// Where the preview goes when it does not fit on an axis, as the area's own centring does.
constexpr int kMargemPrevia = 20;

int posicaoNaArea(double posicao) {
    const int p = int(std::floor(posicao));
    return p < 0 ? kMargemPrevia : p;
}
}  // namespace

void TfrmPrincipal::comoManipulador(const std::function<void()>& manipulador) {
    ::comoManipulador(manipulador);
}

void TfrmPrincipal::alterarCena(const std::function<void(Cena&)>& alteracao) {
    Cena cena = vsTransp->cena();
    alteracao(cena);
    vsTransp->definirCena(cena);
}

void TfrmPrincipal::ajustarCenaAoTamanho() {
    const QSizeF tamanho = vsTransp->size();
    if (vsTransp->cena().tamanho == tamanho) return;
    alterarCena([&tamanho](Cena& c) {
        // The title is anchored to the preview's left and right edges.
        c.titulo.retangulo.setWidth(c.titulo.retangulo.width() + tamanho.width() -
                                    c.tamanho.width());
        c.tamanho = tamanho;
    });
}

void TfrmPrincipal::ajustarPrevia() {
    // The area's size without scroll bars: right also while the window is hidden, when the
    // viewport has not followed the area yet.
    m_previa = ::ajustarPrevia(listaPrevTransp->currentRow(),
                               QSizeF(brTransp->maximumViewportSize()), edtTamFonte->value());
    tamFonteEfetivo = m_previa.tamFonteEfetivo;
    tamTituloEfetivo = m_previa.tamTituloEfetivo;
    // A fitted preview wider than the area would start left of it, out of reach of the scroll
    // bars; it goes to the margin instead.
    const QRectF& r = m_previa.retangulo;
    vsTransp->setGeometry(posicaoNaArea(r.x()), posicaoNaArea(r.y()), qRound(r.width()),
                          qRound(r.height()));
    // A hidden window gets its resize events only when shown; the scene and background follow now.
    ajustarCenaAoTamanho();
    // On screen, scroll bars come and go with the preview's size and take room from the area:
    // the area's own centring then places the preview for what is really visible.
    if (brTransp->isVisible())
        brTranspResize();
    else
        vsTranspResize();
}

void TfrmPrincipal::disporTransp(int tipo) {
    ajustarPrevia();
    Cena cena = vsTransp->cena();
    ::disporTransp(cena, m_previa, tipo, transpAtual == 0, m_doc.estilo(), cbBorda->isChecked(),
                   corFundoInicial, corPadrao);
    vsTransp->definirCena(cena);
}

void TfrmPrincipal::carregarTransp(int indice) {
    const TranspCarregada t = decidirCarregamento(m_doc.roteiro(), indice, m_local->pastaImagens());
    aplicarCarregamento(t);
    if (!t.erro.isEmpty()) throw Erro(t.erro);
    lblTranspAtual->setText(QString::number(SelecTransp->currentRow() + 1));
    lblQtdTransp->setText(QString::number(SelecTransp->count()));
}

void TfrmPrincipal::aplicarCarregamento(const TranspCarregada& t) {
    if (!t.tipo) return;
    disporTransp(*t.tipo);
    // The cover's block holds only its image and caption; its title and authors come after.
    if (*t.tipo == 0) {
        aplicarImagem(t);
        aplicarLegenda(t);
        aplicarTitulo(t);
    } else {
        aplicarTitulo(t);
        aplicarImagem(t);
        aplicarLegenda(t);
    }
    aplicarConteudo(t);
    if (t.conteudoSomenteLeitura) mmTranspCont->setReadOnly(*t.conteudoSomenteLeitura);
}

void TfrmPrincipal::aplicarTitulo(const TranspCarregada& t) {
    if (t.apresTitulo) edtApresTitulo->setText(*t.apresTitulo);
    if (t.tituloPrevia) alterarCena([&t](Cena& c) { c.titulo.texto = *t.tituloPrevia; });
    if (t.tituloEdicao) edTranspTitulo->setText(*t.tituloEdicao);
}

void TfrmPrincipal::aplicarImagem(const TranspCarregada& t) {
    const bool mostrar = t.imagem && !t.imagem->isEmpty();
    if (mostrar) {
        // Decoded once here; the preview then draws it from the cache.
        ImagemCena imagem = vsTransp->cena().imagem;
        imagem.caminho = *t.imagem;
        imagem.visivel = true;
        if (imagemDaCena(imagem, vsTransp->devicePixelRatioF()).isNull())
            throw Erro(kImagemIlegivel.arg(QDir::toNativeSeparators(*t.imagem)));
        alterarCena([&t](Cena& c) { c.imagem.caminho = *t.imagem; });
    } else if (t.imagem) {
        alterarCena([](Cena& c) { c.imagem.visivel = false; });
    }
    if (t.caminhoImagem) edCamTranspImg->setText(*t.caminhoImagem);
    if (mostrar) alterarCena([](Cena& c) { c.imagem.visivel = true; });
}

void TfrmPrincipal::aplicarLegenda(const TranspCarregada& t) {
    if (!t.legenda) return;
    alterarCena([&t](Cena& c) { c.legenda.texto = *t.legenda; });
    if (frmImgConf) frmImgConf->edtImgLeg->setText(*t.legenda);
}

void TfrmPrincipal::aplicarConteudo(const TranspCarregada& t) {
    if (t.conteudo) {
        mmTranspCont->setUpdatesEnabled(false);
        mmTranspCont->setPlainText(t.conteudo->join(u'\n'));
        mmTranspCont->setUpdatesEnabled(true);
        mmTranspCont->moveCursor(QTextCursor::End);
    }
    if (t.textoPrevia) alterarCena([&t](Cena& c) { c.texto.texto = *t.textoPrevia; });
}

void TfrmPrincipal::adicionarLinhaCapa() {
    auto* capa = new QListWidgetItem(kCapa, SelecTransp);
    capa->setData(Qt::DecorationRole, pixmapTipo(0));
}

void TfrmPrincipal::adicionarLinhaTransp(int numero, int tipo) {
    // Complete before it joins the list, which then hears of it once (thousands of rows on open).
    auto* item = new QListWidgetItem(kLinhaTransp.arg(numero));
    item->setData(Qt::DecorationRole, figuraDaLinha(tipo));
    SelecTransp->addItem(item);
}

void TfrmPrincipal::definirTipoLinha(int linha, int tipo) {
    QListWidgetItem* item = SelecTransp->item(linha);
    if (!item) return;
    item->setData(Qt::DecorationRole, figuraDaLinha(tipo));
}

// Only slide types have a picture; the cover's row keeps its own.
QVariant TfrmPrincipal::figuraDaLinha(int tipo) {
    return tipo >= 1 && tipo <= 7 ? QVariant(pixmapTipo(tipo)) : QVariant();
}

void TfrmPrincipal::SelecTranspItemClick(int linha) {
    if (linha < 0) return;
    comoManipulador([this, linha] {
        transpAtual = linha;
        carregarTransp(linha);
        // A type must be picked again before the next create or change.
        btModTransp->setEnabled(false);
        btCriarTransp->setEnabled(false);
    });
}

void TfrmPrincipal::listaPrevTranspChange() {
    const int linha = SelecTransp->currentRow();
    if (linha < 0) return;
    comoManipulador([this, linha] { carregarTransp(linha); });
}
