/*
 * Edits slide blocks in the script. Each block is a "$TRANSP" header followed by type, title,
 * image, caption and content lines, then the end marker, with comment lines skipped between
 * fields. Blocks are found through localizarBloco and localizarFimBloco. Fields are walked in
 * Campo order, and the caller's list is replaced only after every check has passed.
 */
#include "document/operacoestransp.h"

#include "document/erro.h"
#include "document/roteiro.h"

namespace {
// Field order inside a block, as gravarDadosBloco walks it; Fim only bounds the loop.
enum Campo { Tipo, Titulo, Imagem, Legenda, Conteudo, Fim };

// The index of the next non-comment line from i; a walk past the last line is the block
// without "!(FDT)" that the block rules report.
int pularComentarios(const QStringList& roteiro, int cabecalho, int i) {
    while (i < roteiro.size() && linhaComentario(roteiro.at(i))) ++i;
    if (i >= roteiro.size()) localizarFimBloco(roteiro, cabecalho);  // throws
    return i;
}

QString ouVazio(const QString& texto) {
    return texto.isEmpty() ? Marcador::Vazio : texto;
}

// "..\IMG\TRANSP" followed by `antigo` and then nothing or an extension.
bool linhaImagemDe(const QString& linha, int antigo) {
    // The character after the number must either end the line or start an extension, so for antigo
    // 1 a line naming TRANSP12 with an extension does not match.
    const QString nome = Marcador::ImagemTransp + QString::number(antigo);
    return linha.startsWith(nome) && (linha.size() == nome.size() || linha.at(nome.size()) == u'.');
}
}  // namespace

int numeroNovaTransp(const QStringList& roteiro) {
    // Finds the first gap, not the highest number plus one: headers 1, 2 and 4 give 3.
    int a = 1;
    while (roteiro.contains(cabecalhoTransp(a))) ++a;
    return a;
}

int acrescentarTransp(QStringList& roteiro, int tipo) {
    const int a = numeroNovaTransp(roteiro);
    // Writes one line per Campo after the header, then the end marker. The block is appended at
    // the end even when a gap's number is reused.
    roteiro << cabecalhoTransp(a) << QString::number(tipo) << Marcador::Vazio << Marcador::Vazio
            << Marcador::Vazio << Marcador::Vazio << Marcador::FimBloco;
    return a;
}

void mudarTipoBloco(QStringList& roteiro, int n, int tipo) {
    const int h = localizarBloco(roteiro, n);
    if (h < 0) throw Erro(kErroMudarTipo);
    int p = h + 1;
    while (p < roteiro.size() && linhaComentario(roteiro.at(p))) ++p;
    bool inteiro = false;
    if (p < roteiro.size()) roteiro.at(p).toInt(&inteiro, 10);
    if (!inteiro) throw Erro(kErroMudarTipo);
    roteiro[p] = QString::number(tipo);
}

void gravarDadosBloco(QStringList& roteiro, int n, const DadosTransp& dados,
                      const std::function<void(int)>& disporLeiaute) {
    const int h = localizarBloco(roteiro, n);
    if (h < 0) throw Erro(kErroTranspAusente.arg(n));
    // All edits go to the copy r, so any throw below leaves roteiro unchanged.
    QStringList r = roteiro;
    int p = h + 1;
    for (int campo = Tipo; campo < Fim; ++campo) {
        p = pularComentarios(r, h, p);
        switch (campo) {
            case Tipo: {
                bool ok = false;
                const int tipo = r.at(p).toInt(&ok, 10);
                if (!ok) throw Erro(kErroLeiauteTransp);
                try {
                    // The layout runs before any field is rewritten, and any exception it throws
                    // becomes kErroLeiauteTransp.
                    disporLeiaute(tipo);
                } catch (...) {
                    throw Erro(kErroLeiauteTransp);
                }
                ++p;
                break;
            }
            case Titulo:
                r[p++] = ouVazio(dados.titulo);
                break;
            case Imagem:
                if (dados.manterImagem) {
                    ++p;
                    break;
                }
                // The file name follows the slide number and keeps the chosen file's extension; an
                // empty path writes the empty marker.
                r[p++] = dados.caminhoImagem.isEmpty()
                             ? Marcador::Vazio
                             : Marcador::ImagemTransp + QString::number(n) +
                                   extensaoArquivo(dados.caminhoImagem);
                break;
            case Legenda:
                r[p++] = ouVazio(dados.legenda);
                break;
            case Conteudo: {
                // Each non-comment line up to the end marker is removed, and the comments after it
                // are skipped. p therefore stops at the end marker, where the new lines are
                // inserted.
                while (r.at(p) != Marcador::FimBloco) {
                    r.removeAt(p);
                    p = pularComentarios(r, h, p);
                }
                const QStringList novas =
                    dados.conteudo.isEmpty() ? QStringList{Marcador::Vazio} : dados.conteudo;
                for (int i = 0; i < novas.size(); ++i) r.insert(p + i, novas.at(i));
                p = localizarFimBloco(r, h);
                break;
            }
        }
        // A block that runs out of lines is caught by the next field's walk.
        if (p < r.size() && r.at(p) == Marcador::FimBloco) break;
    }
    roteiro = r;
}

int removerTransp(QStringList& roteiro, int n) {
    if (n < 1) return -1;  // the cover is never removed
    const int h = localizarBloco(roteiro, n);
    if (h < 0) return -1;
    QStringList r = roteiro;
    // The removal runs from the header through the end marker, comment lines included.
    const int fim = localizarFimBloco(r, h);
    r.remove(h, fim - h + 1);
    int a = n + 1;
    // Headers are matched in line order against the next expected number only, so renumbering
    // stops at the first missing number. Removing 2 from 1, 2, 3, 5 renames 3 to 2, leaves 5 and
    // returns 1.
    for (int i = 0; i < r.size(); ++i) {
        if (r.at(i) != cabecalhoTransp(a)) continue;
        r[i] = cabecalhoTransp(a - 1);
        // The image line follows its slide's new number, as its file will.
        const int imagem = localizarCampo(r, i, Imagem + 1);
        if (imagem >= 0 && linhaImagemDe(r.at(imagem), a))
            r[imagem] = Marcador::ImagemTransp + QString::number(a - 1) +
                        r.at(imagem).mid(Marcador::ImagemTransp.size() + QString::number(a).size());
        ++a;
    }
    roteiro = r;
    return a - n - 1;
}

QStringList linhasDaMemo(const QString& texto) {
    // Empty text gives no lines, and only one trailing break is dropped. "a\nb\n" gives two lines,
    // "a\n\n" gives "a" and an empty line, and a lone "\n" gives one empty line.
    if (texto.isEmpty()) return {};
    QStringList linhas = texto.split(u'\n');
    if (linhas.size() > 1 && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}
