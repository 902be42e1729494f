/*
 * Pure rules over script lines and paths: the slide-list rebuild, backup folder naming, dialog
 * presets and finding BIN. None of it touches the document, and only localizarBin looks at the
 * file system.
 */
#include "project/regrasprojeto.h"

#include "app/pastas.h"
#include "document/erro.h"
#include "document/roteiro.h"
#include "platform/arquivos.h"
#include "project/textosprojeto.h"

namespace {
constexpr int kTipoMinimo = 1;
constexpr int kTipoMaximo = 7;
constexpr qsizetype kMaxBytesNome = 255;  // NAME_MAX of the usual file systems

bool proibidoEmNome(QChar c) {
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    // Code points below 0x20 are the control characters. The listed characters are path separators
    // and characters Windows forbids in file names.
    return c.unicode() < 0x20 || proibidos.contains(c);
}

// Cuts whole code points until the UTF-8 form fits.
QString cortarUtf8(QString nome) {
    while (nome.toUtf8().size() > kMaxBytesNome) {
        // Removing only the low half of a surrogate pair would leave a lone high surrogate, so a
        // pair is removed as two units.
        nome.chop(nome.size() >= 2 && nome.back().isLowSurrogate() ? 2 : 1);
    }
    return nome;
}
}  // namespace

QList<int> reconstruirTransps(const QStringList& roteiro) {
    QList<int> tipos;
    int n = 1;
    for (qsizetype i = 0; i < roteiro.size(); ++i) {
        // Only the header for the next expected number counts; a header for any other number is
        // skipped.
        if (roteiro.at(i) != cabecalhoTransp(n)) continue;
        qsizetype j = i + 1;
        while (j < roteiro.size() && linhaComentario(roteiro.at(j))) ++j;
        if (j >= roteiro.size()) throw Erro(TextoProjeto::ErroFimRoteiro.arg(n));
        bool ok = false;
        const int tipo = roteiro.at(j).toInt(&ok, 10);
        if (!ok) throw Erro(TextoProjeto::ErroTipoTransp.arg(n));
        // A type outside the range does not advance n, so only a later repeat of that same header
        // could continue the list. For slides typed 2, 9, 3 the result is [2].
        if (tipo >= kTipoMinimo && tipo <= kTipoMaximo) {
            tipos.append(tipo);
            ++n;
        }
    }
    return tipos;
}

QString nomePastaCopia(const QString& titulo) {
    QString nome = titulo;
    for (QChar& c : nome)
        if (proibidoEmNome(c)) c = u'_';
    nome = cortarUtf8(nome);
    if (nome.isEmpty()) return QStringLiteral("_");
    // A name made only of dots, such as "." or "..", would point at CPSEG itself or its parent.
    if (nome.count(u'.') == nome.size()) nome.fill(u'_');
    return nome;
}

QString nomeSugeridoPacote(const QStringList& roteiro, bool salvarComo, bool projetoSalvo) {
    const QString titulo = roteiro.value(0);
    if (salvarComo && !projetoSalvo && titulo == TextoProjeto::SemTitulo)
        return TextoProjeto::SemTituloPacote;
    return titulo;
}

QString nomeSugeridoPasta(const QStringList& roteiro) {
    return roteiro.value(0);
}

QString autoresDoRoteiro(const QStringList& roteiro) {
    const QString autores = roteiro.value(1);
    return autores == TextoProjeto::SemAutor ? QString() : autores;
}

QString comExtensaoZip(const QString& caminho) {
    // The check ignores case, so "Aula.ZIP" keeps its name instead of becoming "Aula.ZIP.zip".
    if (caminho.endsWith(TextoProjeto::ExtensaoPacote, Qt::CaseInsensitive)) return caminho;
    return caminho + TextoProjeto::ExtensaoPacote;
}

QString localizarBin(const QString& dirExecutavel, const QString& dirTrabalho) {
    const QString aoLado = juntarCaminho(dirExecutavel, NomeProjeto::Bin);
    // An empty executable folder is never tried, and the working directory is used instead.
    if (!dirExecutavel.isEmpty() && pastaExiste(aoLado)) return aoLado;
    return juntarCaminho(dirTrabalho, NomeProjeto::Bin);
}
