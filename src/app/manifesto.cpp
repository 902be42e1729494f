/*
 * Splits the update manifest's first line, label=address=build, by counting '=' separators.
 * versaoEmDia compares the build after the fourth '=' with the running build, and lerManifesto
 * takes the label and the address from the same line.
 */
#include "app/manifesto.h"

#include "document/erro.h"

namespace {
const QString kAdquirindo = QStringLiteral("Adquirindo ");
const QString kManifestoInvalido = QStringLiteral(
    "O arquivo de atualização recebido do servidor não é válido.\nTente novamente mais tarde.");
constexpr QChar kSeparador = u'=';
constexpr int kSeparadores = 4;
}  // namespace

bool versaoEmDia(const QString& linha0, int numeroVersao) {
    int vistos = 0;
    qsizetype inicio = -1;
    for (qsizetype i = 0; i < linha0.size() && inicio < 0; ++i)
        if (linha0[i] == kSeparador && ++vistos == kSeparadores) inicio = i + 1;
    if (inicio < 0) throw Erro(kManifestoInvalido);
    bool ok = false;
    const int build = linha0.mid(inicio).toInt(&ok, 10);
    if (!ok) throw Erro(kManifestoInvalido);
    return build <= numeroVersao;
}

Manifesto lerManifesto(const QString& linha0) {
    Manifesto m{kAdquirindo, QString()};
    int vistos = 0;
    for (const QChar c : linha0) {
        if (vistos == kSeparadores) break;
        if (c == kSeparador) {
            ++vistos;
            // The second and third '=' belong to the address and are copied, while the first only
            // ends the label. E.g. "v2=h=a=b=7" gives the address "h=a=b".
            if (vistos == 2 || vistos == 3) m.urlInstalador += c;
        } else if (vistos == 0) {
            m.textoAquisicao += c;
        } else {
            m.urlInstalador += c;
        }
    }
    return m;
}
