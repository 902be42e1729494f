/*
 * Tests closing the application. Each case queues scripted answers on the environment's
 * interaction, calls cmd.fechar() and then checks the recorded requests, the return value and the
 * files in the workspace and the project folder. Answers are used in order: Sim, Nao or Cancelar
 * for the close question, then a folder path for the save dialog of a never-saved presentation,
 * where an empty path cancels that dialog. A true return lets the window close. A false return or
 * a thrown error keeps it open, and the disk must then match the snapshot taken before the call.
 */
#include "ambienteprojeto.h"
#include "project/textosprojeto.h"

namespace {
const QString kPerguntaFechar =
    "Você encerrará a aplicação.\nOs dados não salvos da apresentação serão perdidos.\nDeseja "
    "salvar os dados da apresentação atual?";

// Collects the kind of each recorded request in order, for example {"perguntar", "salvar"} for a
// question followed by a save dialog, so one comparison checks the whole dialog sequence.
QStringList tipos(const InteracaoRoteirizada& i) {
    QStringList r;
    for (const auto& p : i.pedidos()) r << p.tipo;
    return r;
}
}  // namespace

class TstFechamento : public QObject {
    Q_OBJECT

private slots:
    void cancelar();
    void nao_data();
    void nao();
    void naoComProjetoNoTrabalho();
    void simSalvo();
    void simSalvoFalha();
    void simNaoSalvo();
    void simNaoSalvoCanceladoPerguntaDeNovo_data();
    void simNaoSalvoCanceladoPerguntaDeNovo();
    void simNaoSalvoPastaExistente();
    void simNaoSalvoSemRaiz();
};

void TstFechamento::cancelar() {
    Ambiente a;
    a.prepararNaoSalvo();
    // Snapshots are taken before the call so the checks below prove that a cancelled close changes
    // neither disk nor document.
    const auto trabalho = conteudoPasta(a.trabalho);
    const QStringList roteiro = a.doc.roteiro();
    a.interacao.responder(Resposta::Cancelar);
    // Cancel returns false, and exactly one request, the question, is recorded: no save dialog
    // follows.
    QVERIFY(!a.cmd.fechar());
    const auto& p = a.interacao.pedidos();
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0].titulo, "Aviso - Folhavista");
    QCOMPARE(p[0].texto, kPerguntaFechar);
    QCOMPARE(conteudoPasta(a.trabalho), trabalho);
    QCOMPARE(a.doc.roteiro(), roteiro);
}

void TstFechamento::nao_data() {
    QTest::addColumn<bool>("salvo");
    QTest::newRow("não salvo") << false;
    QTest::newRow("salvo") << true;
}

// No discards the workspace with its images; a saved project stays as last saved.
void TstFechamento::nao() {
    QFETCH(bool, salvo);
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    // In the row with salvo false the project folder is only created, never opened, and must stay
    // untouched as well.
    if (salvo) a.abrirProjeto(pasta);
    a.prepararNaoSalvo();
    const auto projeto = conteudoPasta(pasta);
    a.interacao.responder(Resposta::Nao);
    QVERIFY(a.cmd.fechar());
    // Answering No removes the whole workspace folder in both rows.
    QVERIFY(!QFileInfo::exists(a.trabalho));
    QCOMPARE(conteudoPasta(pasta), projeto);
}

// A presentation opened from inside the workspace is saved data, not a leftover.
void TstFechamento::naoComProjetoNoTrabalho() {
    Ambiente a;
    // Builds a complete presentation (lines, style and an image) directly inside the workspace and
    // opens it from there.
    gravarLinhas(a.trabalho + "/TLCA.fvs", roteiroExemplo(), Codificacao::Windows1252);
    gravarLinhas(a.trabalho + "/TLST.stl", Documento::estiloInicial(), Codificacao::Windows1252);
    escreverBytes(a.trabalho + "/IMG/CAPA.png", "capa");
    a.abrirProjeto(a.trabalho);
    const auto trabalho = conteudoPasta(a.trabalho);
    a.interacao.responder(Resposta::Nao);
    QVERIFY(a.cmd.fechar());
    QCOMPARE(conteudoPasta(a.trabalho), trabalho);
}

void TstFechamento::simSalvo() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    a.abrirProjeto(pasta);
    a.prepararNaoSalvo();
    a.doc.definirLinha(Lista::Roteiro, 0, "Último");
    a.doc.definirLinha(Lista::Estilo, 9, "TAM:30");
    a.interacao.responder(Resposta::Sim);
    QVERIFY(a.cmd.fechar());
    QCOMPARE(carregarLinhas(pasta + "/TLCA.fvs").linhas, a.doc.roteiro());
    QCOMPARE(carregarLinhas(pasta + "/TLST.stl").linhas, a.doc.estilo());
    QVERIFY(QFileInfo::exists(a.trabalho + "/IMG/CAPA.png"));
    // A saved presentation is written in place, so the question is the only request and no save
    // dialog appears.
    QCOMPARE(tipos(a.interacao), QStringList{"perguntar"});
}

// A write that fails keeps the window: the close throws instead of returning.
void TstFechamento::simSalvoFalha() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    a.abrirProjeto(pasta);
    // Moving the project folder away makes the in-place write fail, and the error must name the
    // old path in native separators.
    QVERIFY(QDir().rename(pasta, a.caminho("Movida")));
    a.interacao.responder(Resposta::Sim);
    bool fecha = false;
    // fecha is assigned only if fechar returns, so it stays false when fechar throws.
    const QString erro = erroDe([&] { fecha = a.cmd.fechar(); });
    QVERIFY2(erro.contains(QDir::toNativeSeparators(pasta)), qPrintable(erro));
    QVERIFY(!fecha);
}

void TstFechamento::simNaoSalvo() {
    Ambiente a;
    a.prepararNaoSalvo();
    const auto imagens = conteudoPasta(a.trabalho + "/IMG");
    const QString pasta = a.caminho("Final");
    a.interacao.responder(Resposta::Sim);
    // The second answer is the folder chosen in the save dialog.
    a.interacao.responder(pasta);
    QVERIFY(a.cmd.fechar());
    // Request 1 is the save dialog, and its text is the preset name it offers.
    QCOMPARE(a.interacao.pedidos()[1].titulo, "Salvar projeto de apresentação");
    QCOMPARE(a.interacao.pedidos()[1].texto, "Relatório anual");
    // The workspace is moved rather than copied: it is gone, and its lines and images are now in
    // the chosen folder.
    QVERIFY(!QFileInfo::exists(a.trabalho));
    QCOMPARE(carregarLinhas(pasta + "/TLCA.fvs").linhas, a.doc.roteiro());
    QCOMPARE(carregarLinhas(pasta + "/TLST.stl").linhas, a.doc.estilo());
    QCOMPARE(conteudoPasta(pasta + "/IMG"), imagens);
}

void TstFechamento::simNaoSalvoCanceladoPerguntaDeNovo_data() {
    QTest::addColumn<bool>("depoisSalva");
    QTest::newRow("e depois cancela") << false;
    QTest::newRow("e depois salva") << true;
}

void TstFechamento::simNaoSalvoCanceladoPerguntaDeNovo() {
    QFETCH(bool, depoisSalva);
    Ambiente a;
    a.prepararNaoSalvo();
    const auto trabalho = conteudoPasta(a.trabalho);
    a.interacao.responder(Resposta::Sim);
    // An empty path cancels the save dialog, which sends the close back to the question instead of
    // ending.
    a.interacao.responder(QString());
    if (depoisSalva) {
        a.interacao.responder(Resposta::Sim);
        a.interacao.responder(a.caminho("Final"));
    } else {
        a.interacao.responder(Resposta::Cancelar);
    }
    QCOMPARE(a.cmd.fechar(), depoisSalva);
    // Trace of the requests: question, cancelled dialog, question again, and then a second dialog
    // only in the row that saves.
    QStringList esperado{"perguntar", "salvar", "perguntar"};
    if (depoisSalva) esperado << "salvar";
    QCOMPARE(tipos(a.interacao), esperado);
    if (!depoisSalva) QCOMPARE(conteudoPasta(a.trabalho), trabalho);
    // The image reaches the Final folder only when the second round saves.
    QCOMPARE(QFileInfo::exists(a.caminho("Final/IMG/CAPA.png")), depoisSalva);
}

void TstFechamento::simNaoSalvoPastaExistente() {
    Ambiente a;
    a.prepararNaoSalvo();
    const QString pasta = a.caminho("Existe");
    // The target folder already exists with a file of its own, so the save must refuse it and
    // leave dele.txt as its only content.
    escreverBytes(pasta + "/dele.txt", "dele");
    a.interacao.responder(Resposta::Sim);
    a.interacao.responder(pasta);
    const QString erro = erroDe([&] { a.cmd.fechar(); });
    QVERIFY2(erro.contains(QDir::toNativeSeparators(pasta)), qPrintable(erro));
    QCOMPARE(conteudoPasta(pasta), (QMap<QString, QByteArray>{{"dele.txt", "dele"}}));
    // After the refusal the workspace still holds its image.
    QVERIFY(QFileInfo::exists(a.trabalho + "/IMG/CAPA.png"));
}

// Without the per-user root there is no workspace to move: the user is told instead of the
// program ending without saving.
void TstFechamento::simNaoSalvoSemRaiz() {
    Ambiente a(false);
    a.interacao.responder(Resposta::Sim);
    a.interacao.responder(a.caminho("Final"));
    // The error text must equal TextoProjeto::ErroPastaTrabalho exactly.
    QCOMPARE(erroDe([&] { a.cmd.fechar(); }), TextoProjeto::ErroPastaTrabalho);
    // Nothing is created at the chosen path.
    QVERIFY(!QFileInfo::exists(a.caminho("Final")));
}

QTEST_GUILESS_MAIN(TstFechamento)
#include "tst_fechamento.moc"
