/*
 * Holds the script and stylesheet line lists, with the encoding each was read in, and routes every
 * change through substituir, definirLinha, inserirLinha or removerLinhas. The index mutators check
 * their indices through verificarIndice before touching a list. alterado(lista) is emitted only
 * when that list's lines actually change, so a listener can re-read linhas(lista) after the
 * signal.
 */
#include "document/documento.h"

#include "document/erro.h"

namespace {
const QString kSeparadorRoteiro =
    QStringLiteral("//-------------------NÃO EDITE ACIMA DESTA LINHA-----------------");
const QString kSeparadorEstilo =
    QStringLiteral("//--------------- FOLHA DE ESTILOS / STYLESHEET ----------------------------");
}  // namespace

// A new document starts from the two templates, and both encodings keep their Windows1252
// defaults.
Documento::Documento(QObject* parent)
    : QObject(parent), m_roteiro(roteiroInicial()), m_estilo(estiloInicial()) {}

QStringList Documento::roteiroInicial() {
    return {QStringLiteral("Apresentação sem título"),
            QStringLiteral("Tramontela"),
            kSeparadorRoteiro,
            QStringLiteral("$CAPA"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("!(FDT)")};
}

QStringList Documento::estiloInicial() {
    const QString linha = QStringLiteral("//") + QString(85, u'-');
    return {kSeparadorEstilo,
            QStringLiteral("$TRANSP"),
            QStringLiteral("!TLBD"),
            QStringLiteral("!TLTT"),
            QStringLiteral("!TLFT"),
            QStringLiteral("COR:0"),
            QStringLiteral("!(FDD)"),
            linha,
            QStringLiteral("$FNT"),
            QStringLiteral("TAM:16"),
            QStringLiteral("COR:0"),
            QStringLiteral("!(FDD)"),
            linha,
            QStringLiteral("$OPO"),
            QStringLiteral("!TLDT"),
            QStringLiteral("TLLG"),
            QStringLiteral("TLFN"),
            QStringLiteral("!(FDD)"),
            linha,
            QString()};
}

// Any value other than Roteiro selects the stylesheet; mutavel chooses the same way.
const QStringList& Documento::linhas(Lista lista) const {
    return lista == Lista::Roteiro ? m_roteiro : m_estilo;
}

Codificacao Documento::codificacao(Lista lista) const {
    return lista == Lista::Roteiro ? m_codRoteiro : m_codEstilo;
}

QStringList& Documento::mutavel(Lista lista) {
    return lista == Lista::Roteiro ? m_roteiro : m_estilo;
}

void Documento::substituir(Lista lista, const QStringList& linhas) {
    // Comparing first means that replacing a list with identical lines emits nothing.
    if (mutavel(lista) == linhas) return;
    mutavel(lista) = linhas;
    emit alterado(lista);
}

void Documento::substituir(Lista lista, const QStringList& linhas, Codificacao codificacao) {
    (lista == Lista::Roteiro ? m_codRoteiro : m_codEstilo) = codificacao;
    substituir(lista, linhas);
}

void Documento::verificarIndice(Lista lista, int indice, int limite) const {
    // limite is the largest allowed index, inclusive. The message shows the index one-based: index
    // 5 on a five-line list (limite 4) throws "A linha 6 não existe ...".
    if (indice < 0 || indice > limite)
        throw Erro(QStringLiteral("A linha %1 não existe %2.")
                       .arg(indice + 1)
                       .arg(lista == Lista::Roteiro ? QStringLiteral("no roteiro")
                                                    : QStringLiteral("na folha de estilos")));
}

void Documento::definirLinha(Lista lista, int indice, const QString& texto) {
    verificarIndice(lista, indice, linhas(lista).size() - 1);
    QString& atual = mutavel(lista)[indice];
    if (atual == texto) return;
    atual = texto;
    emit alterado(lista);
}

void Documento::inserirLinha(Lista lista, int indice, const QString& texto) {
    // The limit is size(), not size() - 1, so an indice equal to size() appends at the end.
    verificarIndice(lista, indice, linhas(lista).size());
    mutavel(lista).insert(indice, texto);
    emit alterado(lista);
}

void Documento::removerLinhas(Lista lista, int indice, int quantidade) {
    if (quantidade <= 0) return;
    // Both the first and the last removed index are checked before anything is removed. On five
    // lines, indice 3 with quantidade 3 has a last index of 5, which is above 4, so it throws and
    // the list stays intact.
    verificarIndice(lista, indice, linhas(lista).size() - 1);
    verificarIndice(lista, indice + quantidade - 1, linhas(lista).size() - 1);
    mutavel(lista).remove(indice, quantidade);
    emit alterado(lista);
}
