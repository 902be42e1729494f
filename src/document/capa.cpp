/*
 * Finds and builds the cover's script lines for a picked picture or a typed caption.
 * linhaCampoCapa locates the field's line inside block 0 through the block and field search. The
 * other helpers build the copy's file name and the line texts to write there.
 */
#include "document/capa.h"

#include "document/erro.h"
#include "document/roteiro.h"

namespace {
const QString kCapaAusente = QStringLiteral(
    "ERRO 000001: A capa não foi encontrada no código de compilação!\n"
    "A imagem e a legenda da capa não foram alteradas.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.");
const QString kCapaIncompleta = QStringLiteral(
    "ERRO 000001: A capa está incompleta no código de compilação (falta a linha da %1)!\n"
    "A imagem e a legenda da capa não foram alteradas.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.");
const QString kNomeImagem = QStringLiteral("imagem");
const QString kNomeLegenda = QStringLiteral("legenda");

const QString kNomeCapa = QStringLiteral("CAPA");
const QString kNomeTransp = QStringLiteral("TRANSP");
}  // namespace

int linhaCampoCapa(const QStringList& roteiro, CampoCapa campo) {
    const int cabecalho = localizarBloco(roteiro, 0);
    // Block 0 is the cover; without its header, nothing can be written.
    if (cabecalho < 0) throw Erro(kCapaAusente);
    const int linha = localizarCampo(roteiro, cabecalho, static_cast<int>(campo));
    // Field 1 is the image and field 2 the caption, so the message names the line the block lacks.
    if (linha < 0)
        throw Erro(kCapaIncompleta.arg(campo == CampoCapa::Imagem ? kNomeImagem : kNomeLegenda));
    return linha;
}

QString nomeCopiaImagem(int transp, const QString& escolhido) {
    // E.g. slide 3 with a picked "foto.png" gives "TRANSP3" followed by what extensaoArquivo
    // returns for that path.
    const QString nome = transp == 0 ? kNomeCapa : kNomeTransp + QString::number(transp);
    return nome + extensaoArquivo(escolhido);
}

QString linhaImagemCapa(const QString& extensao) {
    return Marcador::ImagemCapa + extensao;
}

QString linhaLegenda(const QString& legenda) {
    // An empty caption is written as the marker, which the loader reads back as an empty caption.
    return legenda.isEmpty() ? Marcador::Vazio : legenda;
}
