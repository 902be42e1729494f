// The image group of the Editar strip: picking and removing a slide's picture, and opening the
// caption dialog.

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

#include "document/capa.h"
#include "document/carregamento.h"
#include "document/documento.h"
#include "document/roteiro.h"
#include "platform/arquivos.h"
#include "platform/interacao.h"
#include "project/localprojeto.h"
#include "ui/desenhocena.h"
#include "ui/imgconf.h"
#include "ui/janelas.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
const QString kTituloImagem = QStringLiteral("Selecionar Imagem - Folhavista");
const QString kFiltroImagem = QStringLiteral("Arquivos de imagem|*.bmp;*.jpg;*.jpeg;*.png;*.gif");
const QString kTituloAviso = QStringLiteral("Aviso - Folhavista");
const QString kPerguntaRemover = QStringLiteral(
    "Você realmente deseja remover a imagem?\n"
    "Caso você esteja editando a capa esta ação será automaticamente salva.");
}  // namespace

void TfrmPrincipal::conectarImagens() {
    connect(btSelecImagem, &QToolButton::clicked, this,
            [this] { comoManipulador([this] { btSelecImagemClick(); }); });
    connect(btExcluidados, &QToolButton::clicked, this,
            [this] { comoManipulador([this] { btExcluidadosClick(); }); });
    connect(btOpImgTransp, &QToolButton::clicked, this,
            [this] { comoManipulador([this] { btOpImgTranspClick(); }); });
}

void TfrmPrincipal::btSelecImagemClick() {
    const int transp = transpAtual;
    const bool capa = transp == 0;
    // A cover that cannot take the image line is reported before the user picks anything.
    if (capa) linhaCampoCapa(m_doc.roteiro(), CampoCapa::Imagem);

    const QString escolhido = interacao().abrirArquivo(kTituloImagem, kFiltroImagem, QString());
    if (escolhido.isEmpty()) return;
    edCamTranspImg->setText(escolhido);

    QString caminho = escolhido;
    const QString pasta = m_local->pastaImagens();
    // Without the per-user folder there is nowhere to copy to: the picture is shown from where
    // it is.
    if (!pasta.isEmpty()) {
        // A saved presentation's folder is expected to have its IMG folder.
        if (!m_local->projetoSalvo()) criarPasta(pasta);
        const QString copia = QDir(pasta).filePath(nomeCopiaImagem(transp, escolhido));
        const int linha = capa ? linhaCampoCapa(m_doc.roteiro(), CampoCapa::Imagem) : -1;
        copiarArquivo(escolhido, copia);
        // The copy keeps the source's time: another picture of the same size copied over an
        // earlier one would otherwise pass for it in the cache.
        cacheImagens().esquecer(copia);
        if (capa)
            m_doc.definirLinha(Lista::Roteiro, linha, linhaImagemCapa(extensaoArquivo(escolhido)));
        caminho = copia;
    }

    TranspCarregada imagem;
    imagem.imagem = caminho;
    imagem.caminhoImagem = caminho;
    edCamTranspImg->setText(caminho);
    aplicarImagem(imagem);
}

void TfrmPrincipal::btExcluidadosClick() {
    const bool capa = transpAtual == 0;
    if (capa) linhaCampoCapa(m_doc.roteiro(), CampoCapa::Imagem);
    if (interacao().perguntar(kTituloAviso, kPerguntaRemover, BotoesPergunta::SimNao) !=
        Resposta::Sim)
        return;

    alterarCena([](Cena& c) { c.imagem.visivel = false; });
    if (!capa) {
        edCamTranspImg->clear();
        return;
    }

    m_doc.definirLinha(Lista::Roteiro, linhaCampoCapa(m_doc.roteiro(), CampoCapa::Imagem),
                       Marcador::Vazio);
    // After a failed copy the field names the user's own file: only the cover's copy in the
    // presentation's image folder is ever deleted.
    const QString arquivo = edCamTranspImg->text();
    const QString pasta = m_local->pastaImagens();
    const QFileInfo info(arquivo);
    if (!arquivo.isEmpty() && !pasta.isEmpty() && info.fileName() == nomeCopiaImagem(0, arquivo) &&
        caminhoResolvido(info.absolutePath()) == caminhoResolvido(pasta))
        excluirArquivo(arquivo);
    edCamTranspImg->clear();
}

void TfrmPrincipal::btOpImgTranspClick() {
    if (!frmImgConf) return;
    const QString legenda = vsTransp->cena().legenda.texto;
    if (!legenda.isEmpty() && legenda != TextoCenaInicial::Legenda)
        frmImgConf->edtImgLeg->setText(legenda);
    frmImgConf->transpLegenda = transpAtual;
    // Not modal: the main window stays usable while the caption is typed.
    frmImgConf->show();
    frmImgConf->raise();
    frmImgConf->activateWindow();
}
