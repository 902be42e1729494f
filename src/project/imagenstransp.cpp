/*
 * Finds and renumbers the per-slide image files, named "TRANSP" plus a slide number, in an image
 * folder. arquivosImagemTransp lists a folder entry by prefix and then drops longer numbers.
 * renumerarImagensTransp uses it first to delete the removed slide's files. It then goes upward
 * through the later slides and renames each one's files one number down, collecting every path it
 * touched.
 */
#include "project/imagenstransp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/erro.h"
#include "platform/arquivos.h"

namespace {
const QString kErroRenomear = QStringLiteral(
    "Não foi possível renomear a imagem \"%1\" para \"%2\". As imagens das transparências "
    "seguintes podem não corresponder às suas transparências.");
}  // namespace

QStringList arquivosImagemTransp(const QString& pasta, int n) {
    const QString nome = QStringLiteral("TRANSP%1").arg(n);
    QStringList arquivos;
    const QDir dir(pasta);
    // "TRANSP1*" also lists TRANSP12.png; only the name itself or the name and an extension count.
    for (const QString& arquivo : dir.entryList({nome + u'*'}, QDir::Files | QDir::Hidden)) {
        // An entry counts only if it matches exactly or has a dot right after the number. For n =
        // 1, "TRANSP1.png" passes, but "TRANSP12.png" fails because index 7 holds '2'.
        if (arquivo.size() == nome.size() || arquivo.at(nome.size()) == u'.')
            arquivos << dir.filePath(arquivo);
    }
    return arquivos;
}

QStringList renumerarImagensTransp(const QString& pasta, int excluida, int total) {
    QStringList alterados;
    // No image folder is known: an empty path would be the working directory.
    if (pasta.isEmpty()) return alterados;
    for (const QString& arquivo : arquivosImagemTransp(pasta, excluida)) {
        excluirArquivo(arquivo);
        alterados << arquivo;
    }
    const QDir dir(pasta);
    for (int m = excluida + 1; m <= total; ++m) {
        const QString antigo = QStringLiteral("TRANSP%1").arg(m);
        const QString novo = QStringLiteral("TRANSP%1").arg(m - 1);
        for (const QString& arquivo : arquivosImagemTransp(pasta, m)) {
            // The extension is kept. "TRANSP5.jpg" minus its "TRANSP5" prefix leaves ".jpg", which
            // gives "TRANSP4.jpg".
            const QString destino =
                dir.filePath(novo + QFileInfo(arquivo).fileName().mid(antigo.size()));
            // A failed rename stops everything. Files already deleted or renamed stay that way,
            // and the list of changed paths is not returned.
            if (!QFile::rename(arquivo, destino))
                throw Erro(kErroRenomear.arg(QDir::toNativeSeparators(arquivo),
                                             QDir::toNativeSeparators(destino)));
            alterados << arquivo << destino;
        }
    }
    return alterados;
}
