#pragma once

#include <QWidget>

#include "document/documento.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Retangulo;

// The code view: shows the script lines and the stylesheet lines and, when the settings allow
// it, writes the user's edits straight back into the document.
class TfrmCodigo : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmCodigo)

public:
    explicit TfrmCodigo(Documento& doc, QWidget* parent = nullptr);

    Retangulo* bmPrincipal = nullptr;
    QPushButton* btVerificar = nullptr;
    QPushButton* btAlterar = nullptr;
    QPushButton* btEstilo = nullptr;
    Retangulo* Linha1 = nullptr;
    Retangulo* Linha2 = nullptr;
    QTabWidget* SelecAba = nullptr;
    QWidget* abaCodigo = nullptr;
    QWidget* abaEstilo = nullptr;
    QPlainTextEdit* mmCodigo = nullptr;
    QPlainTextEdit* mmEstilo = nullptr;

    // Both memos editable or both read-only.
    void definirEditavel(bool editavel);
    bool editavel() const;

    void aplicarEsquemaClaro();

    // Reloads the slide being edited from the current script lines.
    void btAlterarClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void criarBarra();
    void criarAbas();
    QPlainTextEdit* criarMemo(const char* nome, const QString& fonte, QWidget* aba);
    QPlainTextEdit* memo(Lista lista) const;
    void mostrarLista(Lista lista);
    void memoAlterado(Lista lista);
    void definirCorBarra(QRgb fundo, QRgb frente);

    Documento& m_doc;
    bool m_mostrando = false;
    // Lists changed while the window was hidden, shown when it opens.
    bool m_pendente[2] = {false, false};
};

// The text a memo holds for a line list, and back.
QString textoDasLinhas(const QStringList& linhas);
QStringList linhasDoTexto(const QString& textoBruto);
