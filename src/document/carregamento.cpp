/*
 * Turns one script block into the TranspCarregada the editor applies, without touching the screen.
 * decidirCarregamento finds the block header, then walks the cover's or the slide's fields in
 * order, filling result fields as it goes. A missing field ends the walk quietly. A bad type or a
 * missing image throws Erro, which is caught and kept in erro along with everything filled before
 * it.
 */
#include "document/carregamento.h"

#include <QDir>
#include <QFileInfo>

#include "document/erro.h"
#include "document/roteiro.h"

namespace {
const QString kCapaAusente = QStringLiteral(
    "ERRO 000001: A capa não foi encontrada no código de compilação!\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.\n"
    "Para maiores informações à respeito deste erro, por favor visite nossa docwiki.");
const QString kTranspAusente = QStringLiteral(
    "ERRO 000001: A transparência selecionada não foi encontrada no código de compilação!\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.\n"
    "Para maiores informações à respeito deste erro, por favor visite nossa docwiki.");
const QString kImagemAusente = QStringLiteral(
    "ERRO 000003: O arquivo de imagem não foi salvo corretamente.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.\n"
    "Para maiores informações à respeito deste erro, por favor visite nossa docwiki.");
const QString kTipoInvalido = QStringLiteral("Erro na configuração do tipo de transparência!");
const QString kTipoNaoInteiro = QStringLiteral("'%1' não é um número inteiro válido.");

const QString kNomeCapa = QStringLiteral("CAPA");
const QString kNomeTransp = QStringLiteral("TRANSP");

// Fields of a slide block, counted as the block rules count them.
enum CampoTransp { Tipo = 1, Titulo, Imagem, Legenda, Conteudo };
// Fields of the cover block.
enum CampoCapa { ImagemCapa = 1, LegendaCapa };

int lerTipo(const QString& linha) {
    bool ok = false;
    const int tipo = linha.toInt(&ok, 10);
    if (!ok) throw Erro(kTipoNaoInteiro.arg(linha));
    // A non-number is reported with its text. A number outside 1..7, such as "0" or "8", is
    // reported as a bad type.
    if (tipo < 1 || tipo > 7) throw Erro(kTipoInvalido);
    return tipo;
}

// The image file named after the block; only the extension of the line is read.
QString arquivoImagem(const QString& pasta, const QString& nome, const QString& linha) {
    if (pasta.isEmpty()) return {};
    // E.g. folder "img", name "TRANSP2" and an image line whose extension reads ".jpg" give
    // "img/TRANSP2.jpg"; the rest of the line is not used.
    return QDir(pasta).filePath(nome + extensaoLinhaImagem(linha));
}

bool imagemExiste(const QString& arquivo) {
    return !arquivo.isEmpty() && QFileInfo(arquivo).isFile();
}

// Shows the block's image or hides it; a missing file fails, and for a slide first marks the
// path field so the user sees which field failed.
void lerImagem(TranspCarregada& r, const QString& linha, const QString& arquivo, bool marcarErro) {
    // The empty-field marker hides the image and clears the path without looking for any file.
    if (linha == Marcador::Vazio) {
        r.imagem = QString();
        r.caminhoImagem = QString();
        return;
    }
    if (!imagemExiste(arquivo)) {
        // Only slides mark the path field; the cover passes false and leaves it as it was.
        if (marcarErro) r.caminhoImagem = CaminhoImagemErro;
        throw Erro(kImagemAusente);
    }
    r.imagem = arquivo;
    r.caminhoImagem = arquivo;
}

QString textoOuVazio(const QString& linha) {
    return linha == Marcador::Vazio ? QString() : linha;
}

void lerTransp(TranspCarregada& r, const QStringList& roteiro, int numero, int cabecalho,
               const QString& pasta) {
    // Field k counts from the header: 1 type, 2 title, 3 image, 4 caption, 5 content.
    const auto campo = [&](int k) { return localizarCampo(roteiro, cabecalho, k); };

    const int tipo = campo(Tipo);
    // A block with no type line has no layout to show.
    if (tipo < 0) throw Erro(kTipoInvalido);
    r.tipo = lerTipo(roteiro.at(tipo));

    const int titulo = campo(Titulo);
    // Each later field returns early when it is absent, leaving it and every field after it unset.
    if (titulo < 0) return;
    const QString textoTitulo = textoOuVazio(roteiro.at(titulo));
    // An empty title shows the prompt in the preview but leaves the edit box empty.
    r.tituloPrevia = textoTitulo.isEmpty() ? TextoVazio::TituloTransp : textoTitulo;
    r.tituloEdicao = textoTitulo;

    const int imagem = campo(Imagem);
    if (imagem < 0) return;
    const QString& linhaImagem = roteiro.at(imagem);
    lerImagem(r, linhaImagem,
              arquivoImagem(pasta, kNomeTransp + QString::number(numero), linhaImagem), true);

    const int legenda = campo(Legenda);
    if (legenda < 0) return;
    r.legenda = textoOuVazio(roteiro.at(legenda));

    const int conteudo = campo(Conteudo);
    if (conteudo < 0) return;
    // The marker as the content line means no content: the preview shows the prompt and the memo
    // is emptied.
    if (roteiro.at(conteudo) == Marcador::Vazio) {
        r.textoPrevia = TextoVazio::ConteudoTransp;
        r.conteudo = QStringList();
        return;
    }
    const QStringList linhas = lerConteudo(roteiro, cabecalho, Conteudo);
    r.conteudo = linhas;
    // Content may run over several lines; the preview shows them joined by newlines.
    r.textoPrevia = linhas.join(u'\n');
}

void lerCamposCapa(TranspCarregada& r, const QStringList& roteiro, int cabecalho,
                   const QString& pasta) {
    const int imagem = localizarCampo(roteiro, cabecalho, ImagemCapa);
    if (imagem < 0) return;
    const QString& linhaImagem = roteiro.at(imagem);
    lerImagem(r, linhaImagem, arquivoImagem(pasta, kNomeCapa, linhaImagem), false);

    const int legenda = localizarCampo(roteiro, cabecalho, LegendaCapa);
    if (legenda < 0) return;
    r.legenda = textoOuVazio(roteiro.at(legenda));
}

void lerCapa(TranspCarregada& r, const QStringList& roteiro, int cabecalho, const QString& pasta) {
    r.tipo = 0;
    lerCamposCapa(r, roteiro, cabecalho, pasta);

    // The header was found no lower than the last line but one, so lines 0 and 1 exist.
    const QString& titulo = roteiro.at(0);
    if (titulo != MarcadorApres::SemTitulo) {
        r.tituloPrevia = titulo;
        r.tituloEdicao = titulo;
    } else {
        r.apresTitulo = MarcadorApres::SemTitulo;
        r.tituloPrevia = TextoVazio::TituloApres;
    }

    const QString& autores = roteiro.at(1);
    if (autores != MarcadorApres::SemAutor) {
        r.textoPrevia = autores;
        r.conteudo = QStringList{autores};
    } else {
        r.textoPrevia = TextoVazio::Autores;
        r.conteudo = QStringList();
    }
}
}  // namespace

TranspCarregada decidirCarregamento(const QStringList& roteiro, int numero,
                                    const QString& pastaImagens) {
    TranspCarregada r;
    // A header on the last line has no room for a block.
    const int cabecalho = localizarBloco(roteiro, numero, true);
    if (cabecalho < 0) {
        // A missing block is reported with no field filled, so tipo stays unset.
        r.erro = numero == 0 ? kCapaAusente : kTranspAusente;
        return r;
    }
    try {
        if (numero == 0) {
            lerCapa(r, roteiro, cabecalho, pastaImagens);
            // Reached only when no Erro was thrown, even after a walk cut short. The cover's
            // content is the authors line and is read-only; a slide's content is editable.
            r.conteudoSomenteLeitura = true;
        } else {
            lerTransp(r, roteiro, numero, cabecalho, pastaImagens);
            r.conteudoSomenteLeitura = false;
        }
    } catch (const Erro& e) {
        // Fields set before the throw stay in r, so the editor still applies them before reporting
        // erro.
        r.erro = e.texto();
    }
    return r;
}
