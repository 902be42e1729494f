/*
 * Derives the per-user folder paths under a root and prepares them at start-up. pastasDe only
 * computes the paths; prepararPastas also creates the folders and deletes leftover temporary
 * files; gravarModelos writes the two template files into the application folder. An empty root
 * yields empty paths, and prepararPastas then touches no disk.
 */
#include "app/pastas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/arquivotexto.h"
#include "document/documento.h"
#include "document/erro.h"

namespace {
const QString kPastaAplicativo = QStringLiteral("Tramontela/Folhavista");
const QString kPastaTemp = QStringLiteral("TEMP");
const QString kPastaConfig = QStringLiteral("Config");
const QString kPastaAtualizacao = QStringLiteral("TLFVATL");
const QString kSobraRoteiro = QStringLiteral("TLTEMP.fvs");
const QString kSobraEstilo = QStringLiteral("TLSTEMP.stl");
const QString kModeloRoteiro = QStringLiteral("TLNV.fvs");
const QString kModeloEstilo = QStringLiteral("TLST.stl");

void gravarSeAusente(const QString& caminho, const QStringList& linhas, Codificacao cod) {
    // An existing template is never overwritten, so a copy the user has edited survives each
    // start.
    if (QFileInfo::exists(caminho)) return;
    gravarLinhas(caminho, linhas, cod);
}
}  // namespace

QString juntarCaminho(const QString& pasta, const QString& nome) {
    if (pasta.isEmpty()) return nome;
    // A trailing '/' is not doubled: "C:/u/" and "TEMP" give "C:/u/TEMP".
    if (pasta.endsWith(u'/')) return pasta + nome;
    return pasta + u'/' + nome;
}

PastasUsuario pastasDe(const QString& raiz) {
    if (raiz.isEmpty()) return {};
    PastasUsuario p;
    p.dirAplicativo = juntarCaminho(raiz, kPastaAplicativo);
    p.dirTemp = juntarCaminho(p.dirAplicativo, kPastaTemp);
    p.dirConfig = juntarCaminho(p.dirAplicativo, kPastaConfig);
    p.dirAtualizacao = juntarCaminho(p.dirAplicativo, kPastaAtualizacao);
    return p;
}

PastasUsuario prepararPastas(const QString& raiz) {
    const PastasUsuario p = pastasDe(raiz);
    if (raiz.isEmpty()) return p;
    criarPasta(p.dirTemp);
    criarPasta(p.dirAtualizacao);
    // Leftovers are deleted only once TEMP exists. A file that cannot be deleted throws before the
    // configuration folder is created.
    excluirArquivo(juntarCaminho(p.dirTemp, kSobraRoteiro));
    excluirArquivo(juntarCaminho(p.dirTemp, kSobraEstilo));
    criarPasta(p.dirConfig);
    return p;
}

void gravarModelos(const QString& dirAplicativo, const Documento& doc) {
    gravarSeAusente(juntarCaminho(dirAplicativo, kModeloRoteiro), doc.roteiro(),
                    doc.codificacao(Lista::Roteiro));
    gravarSeAusente(juntarCaminho(dirAplicativo, kModeloEstilo), doc.estilo(),
                    doc.codificacao(Lista::Estilo));
}
