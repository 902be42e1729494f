/*
 * Checks the code window, which shows a Documento's script and stylesheet in two text boxes and
 * keeps them in step with it both ways. Each test builds a new document and a window bound to it,
 * shows the window and waits until it is exposed, so key presses reach real widgets. Edits typed
 * into a box must reach the document line by line, changes made to the document must appear in the
 * box whether the window is open or closed, and showing a change must never write back.
 */
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <memory>

#include "document/documento.h"
#include "support/interacaoroteirizada.h"
#include "ui/codigo.h"

class TstCodigo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mostraAsDuasListas();
    void somenteLeituraPorPadrao();
    void edicaoChegaAoDocumento_data();
    void edicaoChegaAoDocumento();
    void edicaoPreservaCaracteresEspeciais();
    void alteracaoDoDocumentoApareceNoMemo();
    void alteracaoComJanelaFechadaApareceAoAbrir();
    void botoes();

private:
    // toRawText keeps non-breaking spaces as typed, where toPlainText would turn them into plain
    // spaces and hide a lost character.
    QStringList linhasDe(QPlainTextEdit* memo) const {
        return linhasDoTexto(memo->document()->toRawText());
    }
    // Places the cursor at the end of a line, as a click there would.
    void irParaFimDaLinha(QPlainTextEdit* memo, int linha);

    std::unique_ptr<InteracaoRoteirizada> m_interacao;
    std::unique_ptr<Documento> m_doc;
    // The window is built on *m_doc, so cleanup destroys it before the document.
    std::unique_ptr<TfrmCodigo> m_codigo;
};

void TstCodigo::init() {
    m_interacao = std::make_unique<InteracaoRoteirizada>();
    m_doc = std::make_unique<Documento>();
    m_codigo = std::make_unique<TfrmCodigo>(*m_doc);
    m_codigo->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_codigo.get()));
}

void TstCodigo::cleanup() {
    m_codigo.reset();
    m_doc.reset();
    m_interacao.reset();
}

// Line numbers count text blocks from 0, one block per document line.
void TstCodigo::irParaFimDaLinha(QPlainTextEdit* memo, int linha) {
    QTextCursor cursor(memo->document()->findBlockByNumber(linha));
    cursor.movePosition(QTextCursor::EndOfBlock);
    memo->setTextCursor(cursor);
    memo->setFocus();
}

void TstCodigo::mostraAsDuasListas() {
    QCOMPARE(m_codigo->windowTitle(), QStringLiteral("Codigo - Folhavista"));
    QCOMPARE(linhasDe(m_codigo->mmCodigo), Documento::roteiroInicial());
    // The stylesheet ends with an empty line, which the memo keeps.
    QCOMPARE(linhasDe(m_codigo->mmEstilo), Documento::estiloInicial());
    QCOMPARE(m_codigo->SelecAba->currentWidget(), m_codigo->abaCodigo);
    QCOMPARE(m_codigo->SelecAba->tabText(0), QStringLiteral("Código executável principal"));
    QCOMPARE(m_codigo->SelecAba->tabText(1), QStringLiteral("Folha de estilos"));
}

// Typing into a read-only box must change neither the box nor the document.
void TstCodigo::somenteLeituraPorPadrao() {
    QVERIFY(m_codigo->mmCodigo->isReadOnly());
    QVERIFY(m_codigo->mmEstilo->isReadOnly());
    irParaFimDaLinha(m_codigo->mmCodigo, 0);
    QTest::keyClicks(m_codigo->mmCodigo, QStringLiteral("xyz"));
    QCOMPARE(m_doc->roteiro(), Documento::roteiroInicial());
    QCOMPARE(linhasDe(m_codigo->mmCodigo), Documento::roteiroInicial());
}

void TstCodigo::edicaoChegaAoDocumento_data() {
    QTest::addColumn<int>("aba");
    QTest::addColumn<int>("linha");

    QTest::newRow("título no roteiro") << 0 << 0;
    QTest::newRow("tamanho na folha de estilos") << 1 << 9;
}

// Worked case: " novo" is appended to the chosen line, then Return and "linha" insert a new line
// right after it, at linha + 1, and the document must match after each.
void TstCodigo::edicaoChegaAoDocumento() {
    QFETCH(int, aba);
    QFETCH(int, linha);
    const Lista lista = aba == 0 ? Lista::Roteiro : Lista::Estilo;
    QPlainTextEdit* memo = aba == 0 ? m_codigo->mmCodigo : m_codigo->mmEstilo;
    m_codigo->SelecAba->setCurrentIndex(aba);
    m_codigo->definirEditavel(true);
    QStringList esperadas = m_doc->linhas(lista);

    irParaFimDaLinha(memo, linha);
    QTest::keyClicks(memo, QStringLiteral(" novo"));
    esperadas[linha] += QStringLiteral(" novo");
    // Each keystroke went to the document and the cursor stayed where the user typed.
    QCOMPARE(m_doc->linhas(lista), esperadas);
    QCOMPARE(memo->textCursor().blockNumber(), linha);

    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("linha"));
    esperadas.insert(linha + 1, QStringLiteral("linha"));
    QCOMPARE(m_doc->linhas(lista), esperadas);
    QCOMPARE(linhasDe(memo), esperadas);
}

// The special line is put in through the document, so the box has to carry it unchanged when a
// different line is edited.
void TstCodigo::edicaoPreservaCaracteresEspeciais() {
    // A non-breaking space and a tab in one line must survive an edit of another line.
    const QString especial = QStringLiteral("Olá\u00A0mundo\tà vista");
    QStringList linhas = m_doc->roteiro();
    linhas[1] = especial;
    m_doc->substituir(Lista::Roteiro, linhas);
    m_codigo->definirEditavel(true);

    irParaFimDaLinha(m_codigo->mmCodigo, 0);
    QTest::keyClicks(m_codigo->mmCodigo, QStringLiteral("!"));

    QCOMPARE(m_doc->roteiro().at(1), especial);
    QCOMPARE(m_doc->roteiro().at(0), Documento::roteiroInicial().at(0) + u'!');
}

void TstCodigo::alteracaoDoDocumentoApareceNoMemo() {
    m_codigo->definirEditavel(true);
    irParaFimDaLinha(m_codigo->mmEstilo, 9);

    m_doc->definirLinha(Lista::Roteiro, 0, QStringLiteral("Minha apresentação"));
    m_doc->definirLinha(Lista::Estilo, 9, QStringLiteral("TAM:20"));

    QCOMPARE(linhasDe(m_codigo->mmCodigo).value(0), QStringLiteral("Minha apresentação"));
    QCOMPARE(linhasDe(m_codigo->mmEstilo).value(9), QStringLiteral("TAM:20"));
    // Showing the change wrote nothing back.
    QCOMPARE(m_doc->roteiro().at(0), QStringLiteral("Minha apresentação"));
    QCOMPARE(m_doc->estilo().size(), Documento::estiloInicial().size());

    // Replacing the script with an empty list must leave the box empty too.
    m_doc->substituir(Lista::Roteiro, {});
    QVERIFY(m_codigo->mmCodigo->document()->isEmpty());
    QVERIFY(m_doc->roteiro().isEmpty());
}

// Three changes made while closed must all be there when the window opens again.
void TstCodigo::alteracaoComJanelaFechadaApareceAoAbrir() {
    m_codigo->close();
    m_doc->definirLinha(Lista::Roteiro, 0, QStringLiteral("Fechada"));
    m_doc->definirLinha(Lista::Estilo, 9, QStringLiteral("TAM:30"));
    m_doc->definirLinha(Lista::Roteiro, 1, QStringLiteral("Autora"));

    m_codigo->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_codigo.get()));
    QCOMPARE(linhasDe(m_codigo->mmCodigo), m_doc->roteiro());
    QCOMPARE(linhasDe(m_codigo->mmEstilo), m_doc->estilo());
    // Catching up is only showing: the document is as it was.
    QCOMPARE(m_doc->roteiro().at(1), QStringLiteral("Autora"));
    QCOMPARE(m_doc->estilo().size(), Documento::estiloInicial().size());
}

// Verificar and Estilo stay disabled even once editing is turned on; only Alterar starts disabled
// as well.
void TstCodigo::botoes() {
    QCOMPARE(m_codigo->btAlterar->text(), QStringLiteral("Atualizar"));
    QVERIFY(!m_codigo->btAlterar->isEnabled());
    QVERIFY(!m_codigo->btVerificar->isEnabled());
    QVERIFY(!m_codigo->btEstilo->isEnabled());
    m_codigo->definirEditavel(true);
    QVERIFY(!m_codigo->btVerificar->isEnabled());
    QVERIFY(!m_codigo->btEstilo->isEnabled());

    m_codigo->close();
    QVERIFY(!m_codigo->isVisible());
    QCOMPARE(linhasDe(m_codigo->mmCodigo), m_doc->roteiro());
}

QTEST_MAIN(TstCodigo)
#include "tst_codigo.moc"
