/*
 * Tests of the backup command: each test builds an Ambiente over a temporary tree, creates and
 * usually opens a project, then calls a.cmd.copiaSeguranca with options made by emAppData or
 * emPasta. Results are checked through QCOMPARE_RESULTADO, the files by comparing whole folder
 * maps from conteudoPasta with copiaEsperada or an earlier snapshot, and the project's locks
 * through travados. Failures are read back as message text through erroDe.
 */
#include "ambienteprojeto.h"
#include "project/textosprojeto.h"

namespace {
// The exact text semRaiz expects; it is compared whole, so any change to the message must be made
// here too.
const QString kErro20 =
    "ERRO 000020: Falha ao localizar o diretório Folhavista.\nA cópia de segurança da "
    "apresentação não pôde ser salva.";

// Backup under CPSEG: first field true and an empty folder; the second field passes the naoSalvas
// flag through, false by default.
OpcoesCopiaSeg emAppData(bool naoSalvas = false) {
    return {true, naoSalvas, QString()};
}

// Backup into a chosen folder: first field false and the folder given.
OpcoesCopiaSeg emPasta(const QString& pasta, bool naoSalvas = false) {
    return {false, naoSalvas, pasta};
}

// True only when both project files are reported locked; tests use it to show a backup left the
// project's locks in place.
bool travados(const QString& pasta) {
    return TravaArquivo::estaTravado(pasta + "/TLCA.fvs") &&
           TravaArquivo::estaTravado(pasta + "/TLST.stl");
}

// Hidden folders count too, and the names are sorted so a list such as {"Apresentação sem título",
// "Outro"} compares in a fixed order.
QStringList subpastas(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The project folder's files with the two files as the document holds them now.
QMap<QString, QByteArray> copiaEsperada(const QString& pasta, const Documento& doc) {
    // Starts from the project folder and swaps in the two files encoded from the in-memory lines,
    // so unsaved edits must reach the backup while the project's own files stay as they were.
    QMap<QString, QByteArray> r = conteudoPasta(pasta);
    r.insert("TLCA.fvs", codificarLinhas(doc.roteiro(), doc.codificacao(Lista::Roteiro)));
    r.insert("TLST.stl", codificarLinhas(doc.estilo(), doc.codificacao(Lista::Estilo)));
    return r;
}

// Every file of the temporary tree outside CPSEG.
QMap<QString, QByteArray> foraDasCopias(const Ambiente& a) {
    QMap<QString, QByteArray> r = conteudoPasta(a.tmp.path());
    // The trailing "/" keeps the prefix from also matching a sibling whose name only begins like
    // the CPSEG folder.
    const QString copias = QDir(a.tmp.path()).relativeFilePath(a.copias) + "/";
    r.removeIf([&](const auto& item) { return item.key().startsWith(copias); });
    return r;
}

// Compares through int so QCOMPARE receives a plain integer type instead of the enum class.
#define QCOMPARE_RESULTADO(obtido, esperado) QCOMPARE(int(obtido), int(esperado))
}  // namespace

class TstCopiaSeguranca : public QObject {
    Q_OBJECT

private slots:
    void salvoEmAppData();
    void salvoEmPastaPropria();
    void naoSalvo_data();
    void naoSalvo();
    void titulos_data();
    void titulos();
    void semRaiz_data();
    void semRaiz();
    void projetoNaPastaDaCopia_data();
    void projetoNaPastaDaCopia();
    void duranteDialogoDeOutroComando();
    void projetoAbertoComOutroNome();
    void copiaIncompleta();
};

// One folder per title, replaced by every backup; other titles' backups are left alone.
void TstCopiaSeguranca::salvoEmAppData() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D", roteiroExemplo("Apresentação sem título"));
    a.abrirProjeto(pasta);
    // A backup of another title; it must survive both backups untouched.
    escreverBytes(a.copias + "/Outro/x.txt", "outra apresentação");
    const auto projeto = conteudoPasta(pasta);
    const QString destino = a.copias + "/Apresentação sem título";

    QCOMPARE_RESULTADO(a.cmd.copiaSeguranca(emAppData()), ResultadoCopia::Feita);
    QCOMPARE(conteudoPasta(destino), copiaEsperada(pasta, a.doc));
    // This file is absent from copiaEsperada, so the second comparison passes only if the backup
    // replaces the folder rather than merging into it.
    escreverBytes(destino + "/velho.txt", "da cópia anterior");
    a.doc.definirLinha(Lista::Roteiro, 1, "Autor novo");
    QCOMPARE_RESULTADO(a.cmd.copiaSeguranca(emAppData()), ResultadoCopia::Feita);

    QCOMPARE(subpastas(a.copias), (QStringList{"Apresentação sem título", "Outro"}));
    QCOMPARE(conteudoPasta(destino), copiaEsperada(pasta, a.doc));
    QCOMPARE(lerBytes(a.copias + "/Outro/x.txt"), "outra apresentação");
    // Byte-identical project: the backup writes the edited lines only into the copy.
    QCOMPARE(conteudoPasta(pasta), projeto);
    QVERIFY(travados(pasta));
}

// A folder of the user's choice receives the files merged into what it holds.
void TstCopiaSeguranca::salvoEmPastaPropria() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    a.abrirProjeto(pasta);
    const QString minhas = a.caminho("minhas");
    escreverBytes(minhas + "/meu.txt", "meu");
    // The stale TLCA.fvs must be overwritten while meu.txt is kept: a chosen folder is merged
    // into, unlike a CPSEG folder.
    escreverBytes(minhas + "/TLCA.fvs", "antigo");
    a.doc.definirLinha(Lista::Roteiro, 0, "Mudado");

    QCOMPARE_RESULTADO(a.cmd.copiaSeguranca(emPasta(minhas)), ResultadoCopia::Feita);
    QMap<QString, QByteArray> esperado = copiaEsperada(pasta, a.doc);
    esperado.insert("meu.txt", "meu");
    QCOMPARE(conteudoPasta(minhas), esperado);
    QVERIFY(travados(pasta));
    // A chosen folder creates nothing under CPSEG.
    QVERIFY(!QFileInfo::exists(a.copias));
}

void TstCopiaSeguranca::naoSalvo_data() {
    QTest::addColumn<bool>("naoSalvas");
    QTest::addColumn<bool>("appData");
    // Columns are naoSalvas then appData; without the flag the folder kind does not matter, since
    // nothing is written.
    QTest::newRow("não salvas excluídas") << false << true;
    QTest::newRow("em CPSEG") << true << true;
    QTest::newRow("em pasta própria") << true << false;
}

void TstCopiaSeguranca::naoSalvo() {
    QFETCH(bool, naoSalvas);
    QFETCH(bool, appData);
    Ambiente a;
    a.prepararNaoSalvo();
    const QString minhas = a.caminho("minhas");
    escreverBytes(minhas + "/meu.txt", "meu");
    const OpcoesCopiaSeg opcoes = appData ? emAppData(naoSalvas) : emPasta(minhas, naoSalvas);

    const ResultadoCopia r = a.cmd.copiaSeguranca(opcoes);

    // With naoSalvas false an unsaved presentation yields Nenhuma, and neither the workspace file
    // nor CPSEG appears.
    if (!naoSalvas) {
        QCOMPARE_RESULTADO(r, ResultadoCopia::Nenhuma);
        QVERIFY(!QFileInfo::exists(a.trabalho + "/TLCA.fvs"));
        QVERIFY(!QFileInfo::exists(a.copias));
        return;
    }
    QCOMPARE_RESULTADO(r, ResultadoCopia::Feita);
    // With the flag, the lines are first written into the workspace, and that folder is what gets
    // copied.
    QCOMPARE(carregarLinhas(a.trabalho + "/TLCA.fvs").linhas, a.doc.roteiro());
    QCOMPARE(carregarLinhas(a.trabalho + "/TLST.stl").linhas, a.doc.estilo());
    QMap<QString, QByteArray> esperado = conteudoPasta(a.trabalho);
    if (appData) {
        QCOMPARE(conteudoPasta(a.copias + "/Relatório anual"), esperado);
    } else {
        esperado.insert("meu.txt", "meu");
        QCOMPARE(conteudoPasta(minhas), esperado);
    }
    // The backup does not mark the presentation as saved.
    QVERIFY(!a.local.projetoSalvo());
}

void TstCopiaSeguranca::titulos_data() {
    QTest::addColumn<QString>("titulo");
    QTest::newRow("subir duas pastas") << "../../x";
    QTest::newRow("vazio") << "";
    QTest::newRow("ponto") << ".";
    QTest::newRow("dois pontos") << "..";
    QTest::newRow("unidade") << "C:x";
    QTest::newRow("barra") << "a/b";
    QTest::newRow("absoluto") << "/tmp";
    QTest::newRow("absoluto com nome") << "/tmp/fv-fora-da-copia";
    QTest::newRow("sobe depois de descer") << "a/../../b";
    QTest::newRow("barras invertidas") << "..\\..\\fora";
    QTest::newRow("caminho de rede") << "\\\\servidor\\c$";
    QTest::newRow("três pontos") << "...";
    QTest::newRow("termina em barra") << "../";
    // The explicit length of 10 keeps the embedded NUL and everything after it.
    QTest::newRow("NUL no meio") << QString::fromUtf16(u"a\0/../../b", 10);
    QTest::newRow("quebra de linha") << "../x\n../../y";
    QTest::newRow("muito longo") << QString(300, u'ç');
    QTest::newRow("muito longo com subida") << "../../" + QString(1000, u'x');
}

// Whatever the title, two backups touch exactly one folder directly inside CPSEG and nothing
// outside it.
void TstCopiaSeguranca::titulos() {
    QFETCH(QString, titulo);
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    a.abrirProjeto(pasta);
    // Typed into the title field: it may hold what no file line can (NUL, a line break).
    a.doc.definirLinha(Lista::Roteiro, 0, titulo);
    // Sentinels outside and inside CPSEG; the foraDasCopias snapshot catches any write outside it,
    // and the two readbacks catch damage inside it.
    escreverBytes(a.raiz + "/Tramontela/x/sentinela.txt", "fora");
    escreverBytes(a.copias + "/Outro/x.txt", "outra");
    escreverBytes(a.copias + "/a/sentinela.txt", "dentro");
    const auto fora = foraDasCopias(a);

    // For absolute titles the path's prior existence is recorded, so the test can show the backup
    // neither created nor removed it.
    const bool absolutoExistia = QFileInfo::exists(titulo);

    // Two runs, so the path that replaces an earlier backup of the same title is exercised as
    // well.
    for (int i = 0; i < 2; ++i)
        QCOMPARE_RESULTADO(a.cmd.copiaSeguranca(emAppData()), ResultadoCopia::Feita);

    QCOMPARE(foraDasCopias(a), fora);
    if (titulo.startsWith('/')) QCOMPARE(QFileInfo::exists(titulo), absolutoExistia);
    QCOMPARE(lerBytes(a.copias + "/Outro/x.txt"), "outra");
    QCOMPARE(lerBytes(a.copias + "/a/sentinela.txt"), "dentro");
    const QStringList novas = subpastas(a.copias);
    // Outro and a plus exactly one new folder; had a title such as "a/b" reused or replaced "a",
    // the count or the sentinel check would fail.
    QCOMPARE(novas.size(), 3);
    QString nova;
    for (const QString& n : novas)
        if (n != "Outro" && n != "a") nova = n;
    // Whatever name was chosen, it holds the full copy.
    QCOMPARE(conteudoPasta(a.copias + "/" + nova), copiaEsperada(pasta, a.doc));
}

void TstCopiaSeguranca::semRaiz_data() {
    QTest::addColumn<bool>("salvo");
    QTest::newRow("salvo") << true;
    QTest::newRow("não salvo") << false;
}

void TstCopiaSeguranca::semRaiz() {
    QFETCH(bool, salvo);
    Ambiente a(false);
    const QString pasta = a.criarProjeto("D");
    if (salvo) a.abrirProjeto(pasta);
    // The flag for unsaved presentations is set in both rows, and the message must match kErro20
    // exactly.
    QCOMPARE(erroDe([&] { a.cmd.copiaSeguranca(emAppData(true)); }), kErro20);
    if (salvo) QVERIFY(travados(pasta));
}

void TstCopiaSeguranca::projetoNaPastaDaCopia_data() {
    QTest::addColumn<bool>("appData");
    QTest::newRow("aberto da própria cópia em CPSEG") << true;
    QTest::newRow("pasta própria é o projeto") << false;
}

// The backup must never delete or overwrite the project it backs up.
void TstCopiaSeguranca::projetoNaPastaDaCopia() {
    QFETCH(bool, appData);
    Ambiente a;
    // The project is moved into CPSEG at the folder its own backup would target, so source and
    // destination are the same folder.
    const QString pasta = a.copias + "/Relatório anual";
    QDir().mkpath(a.copias);
    QVERIFY(QDir().rename(a.criarProjeto("D"), pasta));
    a.abrirProjeto(pasta);
    // An unsaved edit gives the backup something to write; it must still return Ignorada and leave
    // every byte unchanged.
    a.doc.definirLinha(Lista::Roteiro, 1, "Não salvo ainda");
    const auto projeto = conteudoPasta(pasta);

    const OpcoesCopiaSeg opcoes = appData ? emAppData() : emPasta(pasta);
    QCOMPARE_RESULTADO(a.cmd.copiaSeguranca(opcoes), ResultadoCopia::Ignorada);
    QCOMPARE(conteudoPasta(pasta), projeto);
    QVERIFY(travados(pasta));
}

// A tick that arrives while another command waits in a question or dialog is left to the next
// tick: the command's locks, files and BIN clean-up are not disturbed.
void TstCopiaSeguranca::duranteDialogoDeOutroComando() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    a.abrirProjeto(pasta);
    QList<ResultadoCopia> tiques;
    // Each dialog shown during salvar fires one backup, like a timer tick.
    a.interacao.duranteDialogo = [&] { tiques << a.cmd.copiaSeguranca(emAppData()); };

    // Sim to the save question, then the package path: two dialogs, hence two ticks.
    a.interacao.responder(Resposta::Sim);
    a.interacao.responder(a.caminho("p.zip"));
    a.cmd.salvar();

    QCOMPARE(tiques.size(), 2);
    for (ResultadoCopia r : tiques) QCOMPARE_RESULTADO(r, ResultadoCopia::Adiada);
    QVERIFY(!QFileInfo::exists(a.copias));
    // The command's BIN clean-up still happened despite the ticks.
    QVERIFY(!QFileInfo::exists(pasta + "/BIN"));
    QVERIFY(travados(pasta));
    QVERIFY(lerZip(a.caminho("p.zip")).contains("TLCA.fvs"));

    // Once no dialog is open, the same backup goes ahead.
    a.interacao.duranteDialogo = nullptr;
    QCOMPARE_RESULTADO(a.cmd.copiaSeguranca(emAppData()), ResultadoCopia::Feita);
}

// Opened under another name and never saved: the project folder has no TLCA.fvs to lock.
void TstCopiaSeguranca::projetoAbertoComOutroNome() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    // Renamed, so the folder has no TLCA.fvs for the lock to take.
    QVERIFY(QFile::rename(pasta + "/TLCA.fvs", pasta + "/palestra.fvs"));
    a.cmd.abrirCaminho(pasta + "/palestra.fvs");
    const QString erro = erroDe([&] { a.cmd.copiaSeguranca(emAppData()); });
    // The error names the missing TLCA.fvs in native separators; the style lock stays on, yet
    // palestra.fvs was still copied.
    QVERIFY2(erro.contains(QDir::toNativeSeparators(pasta + "/TLCA.fvs")), qPrintable(erro));
    QVERIFY(a.local.travaEstilo().ativa());
    QVERIFY(!a.local.travaCodigo().ativa());
    QVERIFY(QFileInfo::exists(a.copias + "/Relatório anual/palestra.fvs"));
}

// A file the backup could not copy is reported once everything else is done.
void TstCopiaSeguranca::copiaIncompleta() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    a.abrirProjeto(pasta);
    const QString minhas = a.caminho("minhas");
    // A folder stands where the destination's IMG/CAPA.png must go, so that one file cannot be
    // copied.
    QVERIFY(QDir().mkpath(minhas + "/IMG/CAPA.png"));
    QCOMPARE(
        erroDe([&] { a.cmd.copiaSeguranca(emPasta(minhas)); }),
        TextoProjeto::ErroCopiaIncompleta.arg(QDir::toNativeSeparators(pasta + "/IMG/CAPA.png")));
    // TLCA.fvs was still written: the error comes only after the remaining files are done.
    QCOMPARE(carregarLinhas(minhas + "/TLCA.fvs").linhas, a.doc.roteiro());
    QVERIFY(travados(pasta));
}

QTEST_GUILESS_MAIN(TstCopiaSeguranca)
#include "tst_copiaseguranca.moc"
