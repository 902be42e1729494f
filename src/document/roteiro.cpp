/*
 * Reads a slide script held as a list of lines, where each slide is a block that opens at a header
 * line ("$CAPA" or "$TRANSP" plus a number) and closes at the first "!(FDT)" after it.
 * localizarBloco finds the header index. localizarFimBloco, localizarCampo and lerConteudo then
 * work from that index, and the last two count fields past "//" comment lines. All three go
 * through the same end search, so each throws Erro when the index lies outside the list or the
 * block never closes. Smaller helpers pull file extensions out of paths and image lines.
 */
#include "document/roteiro.h"

#include <algorithm>

#include "document/erro.h"

namespace {
const QString kSemFimBloco = QStringLiteral("O bloco %1 do roteiro não termina com !(FDT).");
const QString kBlocoInexistente = QStringLiteral("A linha %1 do roteiro não existe.");

void verificarCabecalho(const QStringList& roteiro, int cabecalho) {
    if (cabecalho < 0 || cabecalho >= roteiro.size())
        throw Erro(kBlocoInexistente.arg(cabecalho + 1));
}
}  // namespace

bool linhaComentario(const QString& linha) {
    return linha.startsWith(Marcador::Comentario);
}

QString extensaoArquivo(const QString& caminho) {
    // Paths on disk use "/", paths typed on Windows "\": the file name follows either.
    const qsizetype barra = std::max(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
    const QString nome = caminho.mid(barra + 1);
    // The first full stop of the name counts, so "a.tar.gz" gives ".tar.gz".
    const qsizetype ponto = nome.indexOf(u'.');
    return ponto < 0 ? QString() : nome.mid(ponto);
}

QString extensaoLinhaImagem(const QString& linha) {
    // For "..\IMG\CAPA.jpeg" the last five characters are ".jpeg". For "CAPA.png" they are
    // "A.png", whose stop gives ".png".
    const QString fim = linha.right(5);
    const qsizetype ponto = fim.indexOf(u'.');
    return ponto < 0 ? QString() : fim.mid(ponto);
}

QString cabecalhoTransp(int numero) {
    return numero == 0 ? Marcador::Capa : Marcador::Transp + QString::number(numero);
}

int localizarBloco(const QStringList& roteiro, int numero, bool ateAPenultima) {
    const QString cabecalho = cabecalhoTransp(numero);
    const qsizetype limite = ateAPenultima ? roteiro.size() - 1 : roteiro.size();
    for (qsizetype i = 0; i < limite; ++i)
        if (roteiro.at(i) == cabecalho) return int(i);
    return -1;
}

int localizarFimBloco(const QStringList& roteiro, int cabecalho) {
    verificarCabecalho(roteiro, cabecalho);
    for (qsizetype i = cabecalho + 1; i < roteiro.size(); ++i)
        if (roteiro.at(i) == Marcador::FimBloco) return int(i);
    // A block that runs to the end of the list would make every reader run past it.
    throw Erro(kSemFimBloco.arg(roteiro.at(cabecalho)));
}

int localizarCampo(const QStringList& roteiro, int cabecalho, int k) {
    const int fim = localizarFimBloco(roteiro, cabecalho);
    int campo = 0;
    for (int i = cabecalho + 1; i < fim; ++i) {
        if (linhaComentario(roteiro.at(i))) continue;
        // Counting starts at 1, so a k of 0 or less never matches and gives -1.
        if (++campo == k) return i;
    }
    return -1;
}

QStringList lerConteudo(const QStringList& roteiro, int cabecalho, int primeiroCampo) {
    const int fim = localizarFimBloco(roteiro, cabecalho);
    QStringList conteudo;
    int campo = 0;
    for (int i = cabecalho + 1; i < fim; ++i) {
        if (linhaComentario(roteiro.at(i))) continue;
        if (++campo >= primeiroCampo) conteudo.append(roteiro.at(i));
    }
    // Only the first kept line is compared with "*.*", the empty-slide mark. A "*.*" further down
    // stays as content.
    if (!conteudo.isEmpty() && conteudo.first() == Marcador::Vazio) return {};
    return conteudo;
}
