// The slide panel of the Editar strip and the slide operations it starts.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "document/carregamento.h"
#include "document/documento.h"
#include "document/erro.h"
#include "document/operacoestransp.h"
#include "platform/interacao.h"
#include "project/imagenstransp.h"
#include "project/localprojeto.h"
#include "ui/botaoplano.h"
#include "ui/desenhocena.h"
#include "ui/imgconf.h"
#include "ui/janelas.h"
#include "ui/previatransp.h"
#include "ui/principal.h"
#include "ui/retangulo.h"

namespace {
const QString kLinhaTransp = QStringLiteral("TRANSP%1");
const QString kAvisoTitulo = QStringLiteral("Folhavista - Aviso");
const QString kCapaSemLeiaute = QStringLiteral(
    "Você não pode mudar a disposição dos elementos da capa.\nCaso você deseje esta "
    "capacidade, por favor, contate nossa equipe\npara que possamos desenvolver esta "
    "característica.");
const QString kCapaSalvaSozinha =
    QStringLiteral("Os dados da capa são alterados e salvos automaticamente!");
const QString kConfirmarLimpar = QStringLiteral(
    "Você está certo disso?\nEsta ação não pode ser desfeita.\nVocê terá que reconfigurar tudo "
    "novamente!");
const QString kCapaNaoExclui = QStringLiteral(
    "Você não pode excluir a capa. Caso esta função seja realmente necessária, por favor, "
    "contate a equipe de desenvolvimento.");
const QString kConfirmarExcluir = QStringLiteral(
    "Você está certo disso?\nEsta ação não pode ser desfeita.\nEsta transparência não poderá "
    "ser reposta!");
const QString kMemoDaCapa = QStringLiteral(
    "Você está editando a capa.\nPara editar o nome dos autores vá até a aba 'Arquivo' e no "
    "campo 'Autor(es)', digite o nome do(s) autor(es) desejado(s).");
}  // namespace

std::array<BotaoPlano*, 7> TfrmPrincipal::figurasTipo() const {
    return {tpTipo1, tpTipo2, tpTipo3, tpTipo4, tpTipo5, tpTipo6, tpTipo7};
}

void TfrmPrincipal::conectarPainelTransp() {
    const auto tipos = figurasTipo();
    for (int t = 1; t <= 7; ++t)
        connect(tipos[t - 1], &QAbstractButton::clicked, this, [this, t] { tpTipoClick(t); });
    const std::pair<BotaoPlano*, void (TfrmPrincipal::*)()> botoes[] = {
        {btCriarTransp, &TfrmPrincipal::btCriarTranspClick},
        {btModTransp, &TfrmPrincipal::btModTranspClick},
        {btSalvarDados, &TfrmPrincipal::btSalvarDadosClick},
        {btLimpDados, &TfrmPrincipal::btLimpDadosClick},
        {btExcluirTransp, &TfrmPrincipal::btExcluirTranspClick}};
    for (const auto& [botao, manipulador] : botoes)
        connect(botao, &QAbstractButton::clicked, this, [this, manipulador] {
            comoManipulador([this, manipulador] { (this->*manipulador)(); });
        });
    connect(edTranspTitulo, &QLineEdit::textEdited, this,
            [this] { comoManipulador([this] { edTranspTituloTyping(); }); });
    // From the title straight to the text, and on out of the text with Tab: a slide's text
    // has no use for tab characters.
    setTabOrder(edTranspTitulo, mmTranspCont);
    mmTranspCont->setTabChangesFocus(true);
}

void TfrmPrincipal::tpTipoClick(int tipo) {
    if (tipo < 1 || tipo > 7) return;
    // The frame surrounds the picture with an 8-pixel border.
    spTipoSelec->move(figurasTipo()[tipo - 1]->x() - 8, spTipoSelec->y());
    tipoSelecionado = tipo;
    btCriarTransp->setEnabled(true);
    btModTransp->setEnabled(true);
}

void TfrmPrincipal::btCriarTranspClick() {
    btModTransp->setEnabled(false);
    btCriarTransp->setEnabled(false);
    criarTransp();
    // The new slide's title is what the user types next.
    edTranspTitulo->setFocus(Qt::OtherFocusReason);
}

void TfrmPrincipal::btModTranspClick() {
    // A type must be picked again before the next change, also when this one fails.
    btModTransp->setEnabled(false);
    btCriarTransp->setEnabled(false);
    if (transpAtual == 0) {
        interacao().mensagem(kCapaSemLeiaute);
        return;
    }
    mudarTipoTransp(transpAtual, tipoSelecionado);
    carregarTransp(transpAtual);
}

void TfrmPrincipal::btSalvarDadosClick() {
    if (transpAtual == 0)
        interacao().mensagem(kCapaSalvaSozinha);
    else
        salvarDadosTransp(transpAtual);
}

void TfrmPrincipal::btLimpDadosClick() {
    if (interacao().perguntar(kAvisoTitulo, kConfirmarLimpar, BotoesPergunta::SimNao) !=
        Resposta::Sim)
        return;
    edTranspTitulo->clear();
    edCamTranspImg->clear();
    mmTranspCont->clear();
    alterarCena([](Cena& c) { c.imagem.visivel = false; });
}

void TfrmPrincipal::btExcluirTranspClick() {
    if (transpAtual == 0) throw Erro(kCapaNaoExclui);
    if (interacao().perguntar(kAvisoTitulo, kConfirmarExcluir, BotoesPergunta::SimNao) !=
        Resposta::Sim)
        return;
    excluirTransp(transpAtual);
}

void TfrmPrincipal::edTranspTituloTyping() {
    const QString texto = edTranspTitulo->text();
    const bool capa = transpAtual == 0;
    const QString previa =
        !texto.isEmpty() ? texto
                         : (capa ? TextoVazio::TituloCapaEditado : TextoVazio::TituloTranspEditado);
    alterarCena([&previa](Cena& c) { c.titulo.texto = previa; });
    if (capa) edtApresTitulo->setText(texto.isEmpty() ? MarcadorApres::SemTitulo : texto);
}

void TfrmPrincipal::edTranspTituloExit() {
    // A slide's title is stored when its data are saved; the cover's at once.
    if (transpAtual != 0) return;
    // Typing keeps the presentation's title field in step with this one, so leaving either
    // stores the same title.
    if (edTranspTitulo->text().isEmpty()) edtApresTitulo->setText(MarcadorApres::SemTitulo);
    edtApresTituloExit();
}

void TfrmPrincipal::mmTranspContClick() {
    if (mmTranspCont->isReadOnly()) interacao().mensagem(kMemoDaCapa);
}

void TfrmPrincipal::mmTranspContKeyUp() {
    const QString texto = mmTranspCont->toPlainText();
    alterarCena([&texto](Cena& c) {
        c.texto.texto = texto.isEmpty() ? TextoVazio::ConteudoTransp : texto;
    });
}

void TfrmPrincipal::mmTranspContExit() {
    mmTranspContKeyUp();
}

void TfrmPrincipal::criarTransp() {
    QStringList roteiro = m_doc.roteiro();
    const int a = acrescentarTransp(roteiro, tipoSelecionado);
    {
        // The new row is selected below, once the script holds its block.
        const QSignalBlocker bloqueio(SelecTransp);
        SelecTransp->addItem(kLinhaTransp.arg(a));
    }
    m_doc.substituir(Lista::Roteiro, roteiro);
    transpAtual = a;
    mmTranspCont->setReadOnly(false);
    {
        const QSignalBlocker bloqueio(SelecTransp);
        SelecTransp->setCurrentRow(a);
    }
    definirTipoLinha(transpAtual, tipoSelecionado);
    carregarTransp(transpAtual);
}

void TfrmPrincipal::mudarTipoTransp(int n, int tipo) {
    QStringList roteiro = m_doc.roteiro();
    mudarTipoBloco(roteiro, n, tipo);
    m_doc.substituir(Lista::Roteiro, roteiro);
    definirTipoLinha(transpAtual, tipo);
}

void TfrmPrincipal::salvarDadosTransp(int n) {
    DadosTransp dados;
    dados.titulo = edTranspTitulo->text();
    dados.caminhoImagem = edCamTranspImg->text();
    dados.manterImagem = dados.caminhoImagem == CaminhoImagemErro;
    // The placeholder, or a caption hidden by saving it empty, is no caption.
    const QString legenda = vsTransp->cena().legenda.texto;
    if (!legenda.isEmpty() && legenda != TextoCenaInicial::Legenda && frmImgConf)
        dados.legenda = frmImgConf->edtImgLeg->text();
    dados.conteudo = linhasDaMemo(mmTranspCont->toPlainText());
    QStringList roteiro = m_doc.roteiro();
    gravarDadosBloco(roteiro, n, dados, [this](int tipo) { disporTransp(tipo); });
    m_doc.substituir(Lista::Roteiro, roteiro);
    carregarTransp(transpAtual);
}

void TfrmPrincipal::excluirTransp(int n) {
    QStringList roteiro = m_doc.roteiro();
    const int renumeradas = removerTransp(roteiro, n);
    // A slide whose block is gone (edited away in the code view) is not deleted from the list
    // either: the list would no longer match the script.
    if (renumeradas < 0) throw Erro(kErroTranspAusente.arg(n));
    {
        const QSignalBlocker bloqueio(SelecTransp);
        SelecTransp->setUpdatesEnabled(false);
        delete SelecTransp->takeItem(n);
        for (int r = 1; r < SelecTransp->count(); ++r)
            SelecTransp->item(r)->setText(kLinhaTransp.arg(r));
        SelecTransp->setUpdatesEnabled(true);
    }
    m_doc.substituir(Lista::Roteiro, roteiro);

    // The renumbered slides' pictures take their new numbers too, so each keeps its own.
    QString falhaImagens;
    try {
        for (const QString& arquivo :
             renumerarImagensTransp(m_local->pastaImagens(), n, n + renumeradas))
            cacheImagens().esquecer(arquivo);
    } catch (const Erro& e) {
        // Some files moved before the failure; none of the cached pictures can be trusted.
        cacheImagens().esquecerTudo();
        falhaImagens = e.texto();
    }

    transpAtual = n < SelecTransp->count() ? n : n - 1;
    {
        const QSignalBlocker bloqueio(SelecTransp);
        SelecTransp->setCurrentRow(transpAtual);
    }
    mmTranspCont->setReadOnly(transpAtual == 0);
    carregarTransp(transpAtual);
    if (!falhaImagens.isEmpty()) throw Erro(falhaImagens);
}
