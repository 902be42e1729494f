/*
 * Checks the line edits of Documento on its two lists, the script and the stylesheet, starting
 * from the templates a new Documento holds. Each row stores its edit as a std::function,
 * registered as a metatype so it can sit in a QTest column. Out-of-range edits must throw Erro
 * with a message giving the line number counted from 1, and they must leave both the list and the
 * alterado signal untouched. Valid edits emit alterado once, carrying the list, only when the
 * contents really change.
 */
#include <QtTest>
#include <functional>

#include "document/documento.h"
#include "document/erro.h"

using Operacao = std::function<void(Documento&)>;
// Both metatype declarations are needed so addColumn and QFETCH can store and return these types.
Q_DECLARE_METATYPE(Operacao)
Q_DECLARE_METATYPE(Lista)

class TstDocumento : public QObject {
    Q_OBJECT

private slots:
    void foraDaLista_data();
    void foraDaLista();
    void sinalSoQuandoMuda_data();
    void sinalSoQuandoMuda();
};

void TstDocumento::foraDaLista_data() {
    QTest::addColumn<Lista>("lista");
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<QString>("erro");
    const Lista r = Lista::Roteiro;
    const Lista e = Lista::Estilo;
    // The script template has 7 lines, the stylesheet template 20.
    QTest::newRow("definir antes")
        << r << Operacao([r](Documento& d) { d.definirLinha(r, -1, "x"); })
        << "A linha 0 não existe no roteiro.";
    QTest::newRow("definir depois")
        << r << Operacao([r](Documento& d) { d.definirLinha(r, 7, "x"); })
        << "A linha 8 não existe no roteiro.";
    // Inserting at index 21 of the 20-line stylesheet fails. Inserting at the size itself is
    // allowed, as the script row that inserts at 7 shows.
    QTest::newRow("inserir depois do fim")
        << e << Operacao([e](Documento& d) { d.inserirLinha(e, 21, "x"); })
        << "A linha 22 não existe na folha de estilos.";
    QTest::newRow("remover depois") << e << Operacao([e](Documento& d) { d.removerLinhas(e, 20); })
                                    << "A linha 21 não existe na folha de estilos.";
    QTest::newRow("remover além do fim")
        << r << Operacao([r](Documento& d) { d.removerLinhas(r, 5, 3); })
        << "A linha 8 não existe no roteiro.";
}

void TstDocumento::foraDaLista() {
    QFETCH(Lista, lista);
    QFETCH(Operacao, operacao);
    QFETCH(QString, erro);
    Documento doc;
    // A snapshot taken before the edit, so the test can show that a failing edit changed nothing.
    const QStringList antes = doc.linhas(lista);
    QSignalSpy alterado(&doc, &Documento::alterado);
    try {
        operacao(doc);
        // Reached only when the operation returns without throwing.
        QFAIL("Erro esperado");
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), erro);
    }
    QCOMPARE(doc.linhas(lista), antes);
    QCOMPARE(alterado.count(), 0);
}

void TstDocumento::sinalSoQuandoMuda_data() {
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<int>("sinais");
    QTest::addColumn<QStringList>("roteiro");  // the script afterwards
    const Lista r = Lista::Roteiro;
    const QStringList modelo = Documento::roteiroInicial();
    QStringList titulo = modelo;
    titulo[0] = QStringLiteral("Relatório");

    QTest::newRow("definir o mesmo texto")
        << Operacao([=](Documento& d) { d.definirLinha(r, 0, modelo[0]); }) << 0 << modelo;
    QTest::newRow("definir outro texto")
        << Operacao([=](Documento& d) { d.definirLinha(r, 0, titulo[0]); }) << 1 << titulo;
    QTest::newRow("substituir pela mesma lista")
        << Operacao([=](Documento& d) { d.substituir(r, modelo); }) << 0 << modelo;
    QTest::newRow("substituir por outra lista")
        << Operacao([=](Documento& d) { d.substituir(r, titulo); }) << 1 << titulo;
    QTest::newRow("inserir no fim") << Operacao([=](Documento& d) { d.inserirLinha(r, 7, "x"); })
                                    << 1 << modelo + QStringList{"x"};
    // Removing zero lines is valid and emits nothing.
    QTest::newRow("remover nenhuma")
        << Operacao([=](Documento& d) { d.removerLinhas(r, 3, 0); }) << 0 << modelo;
    QTest::newRow("remover duas") << Operacao([=](Documento& d) { d.removerLinhas(r, 4, 2); }) << 1
                                  << QStringList(modelo.mid(0, 4) + modelo.mid(6));
}

void TstDocumento::sinalSoQuandoMuda() {
    QFETCH(Operacao, operacao);
    QFETCH(int, sinais);
    QFETCH(QStringList, roteiro);
    Documento doc;
    QSignalSpy alterado(&doc, &Documento::alterado);
    operacao(doc);
    QCOMPARE(alterado.count(), sinais);
    // Every emission must name the script, the list the edit touched.
    for (const QList<QVariant>& argumentos : alterado)
        QCOMPARE(argumentos.at(0).value<Lista>(), Lista::Roteiro);
    QCOMPARE(doc.roteiro(), roteiro);
    // Script edits must never change the stylesheet.
    QCOMPARE(doc.estilo(), Documento::estiloInicial());
}

QTEST_GUILESS_MAIN(TstDocumento)
#include "tst_documento.moc"
