#pragma once

#include <QObject>
#include <QStringList>

// How a line list was read from disk, so that it is written back the same way.
enum class Codificacao {
    Windows1252,  // no byte-order mark and not valid UTF-8 (also the default for new lists)
    Utf8,         // valid UTF-8 without a byte-order mark
    Utf8Bom,
    Utf16LeBom,
    Utf16BeBom,
};

// Which of the two line lists of the document.
enum class Lista { Roteiro, Estilo };

// The presentation: the script lines and the stylesheet lines, owned once. Everything reads
// them through here and changes single lines through the mutators, which announce the change.
class Documento : public QObject {
    Q_OBJECT

public:
    explicit Documento(QObject* parent = nullptr);

    // The lines the program starts with; also the contents of the new-presentation templates.
    static QStringList roteiroInicial();
    static QStringList estiloInicial();

    const QStringList& roteiro() const { return m_roteiro; }
    const QStringList& estilo() const { return m_estilo; }
    const QStringList& linhas(Lista lista) const;
    Codificacao codificacao(Lista lista) const;

    // Replaces a whole list (new, open, hand edits in the code view).
    void substituir(Lista lista, const QStringList& linhas);
    void substituir(Lista lista, const QStringList& linhas, Codificacao codificacao);
    // An index outside the list throws Erro instead of touching memory.
    void definirLinha(Lista lista, int indice, const QString& texto);
    void inserirLinha(Lista lista, int indice, const QString& texto);
    void removerLinhas(Lista lista, int indice, int quantidade = 1);

signals:
    void alterado(Lista lista);

private:
    QStringList& mutavel(Lista lista);
    void verificarIndice(Lista lista, int indice, int limite) const;

    QStringList m_roteiro;
    QStringList m_estilo;
    Codificacao m_codRoteiro = Codificacao::Windows1252;
    Codificacao m_codEstilo = Codificacao::Windows1252;
};
