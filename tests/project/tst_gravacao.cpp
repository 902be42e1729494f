/*
 * Tests saving, save-as and exporting a presentation. Each case scripts its answers (Sim or Nao
 * for the export question, then a target path, where an empty path cancels the dialog) and runs
 * cmd.salvar, cmd.salvarComo or cmd.exportar. It then checks the written lines, the zip package,
 * the locks on TLCA.fvs and TLST.stl, the local state through estadoDe and the progress target's
 * counters. Errors are caught with erroDe, after which files, locks and state must match the
 * snapshot taken before the call. One case runs the save in a forked child under a file-size limit
 * so that a write fails half-way.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ambienteprojeto.h"
#include "project/textosprojeto.h"
#include "support/limitearquivo.h"

namespace {
const QString kPerguntaExportar =
    "Você gostaria de exportar a apresentação concluída?\nCaso não deseje, você irá salvá-la no "
    "modo de edição.\nPara maiores informações visite nossa docwiki.";
const QString kCanceladoExportar =
    "Você cancelou a operação!\nCaso esta ação não tenha sido sua, por favor, considere os dados "
    "apresentados a seguir:\nERRO 000102: Não foi possível executar a operação de exportação.\n"
    "Para maiores informações sobre este erro visite nossa DocWiki.";
const QString kCanceladoSalvar =
    "Você cancelou a operação!\nCaso esta ação não tenha sido sua, por favor, considere os dados "
    "apresentados a seguir:\nERRO 000100: Não foi possível executar a operação de salvamento de "
    "arquivo.\nPara maiores informações sobre este erro visite nossa DocWiki.";
// The default title, which several data rows also expect as the preset name.
const QString kSemTitulo = "Apresentação sem título";
// Zip general-purpose flag bit 11, which marks entry names as UTF-8 encoded.
constexpr int kBitUtf8 = 0x800;
// Zip compression method 8, deflate: every entry must be compressed, not stored.
constexpr int kDeflate = 8;

// Both project files must be locked. livres needs both free, so a folder with one lock fails both
// checks.
bool travados(const QString& pasta) {
    return TravaArquivo::estaTravado(pasta + "/TLCA.fvs") &&
           TravaArquivo::estaTravado(pasta + "/TLST.stl");
}

bool livres(const QString& pasta) {
    return !TravaArquivo::estaTravado(pasta + "/TLCA.fvs") &&
           !TravaArquivo::estaTravado(pasta + "/TLST.stl");
}

// Lets one data-driven test run the same script through either command.
void rodar(Ambiente& a, bool salvarComo) {
    if (salvarComo)
        a.cmd.salvarComo();
    else
        a.cmd.salvar();
}

// What the package must hold: every file of `pasta` plus the program's BIN under "BIN/".
QMap<QString, QByteArray> esperadoNoPacote(const QString& pasta, const QString& bin) {
    // Keys are paths relative to pasta, and each file of bin is added under "BIN/", for example
    // x.dll becomes "BIN/x.dll".
    QMap<QString, QByteArray> r = conteudoPasta(pasta);
    const auto arquivosBin = conteudoPasta(bin);
    for (auto it = arquivosBin.cbegin(); it != arquivosBin.cend(); ++it)
        r.insert("BIN/" + it.key(), it.value());
    return r;
}

void conferirPacote(const QString& pacote, const QMap<QString, QByteArray>& esperado) {
    const auto entradas = lerZip(pacote);
    // The entry names must match the expected set exactly, with no extra or missing file.
    QCOMPARE(entradas.keys(), esperado.keys());
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it) {
        // Each entry is checked for deflate compression, the UTF-8 name flag and byte-exact
        // content.
        QCOMPARE(it.value().metodo, kDeflate);
        QVERIFY(it.value().flags & kBitUtf8);
        QCOMPARE(it.value().conteudo, esperado.value(it.key()));
    }
}
}  // namespace

class TstGravacao : public QObject {
    Q_OBJECT

private slots:
    void dialogosCancelados_data();
    void dialogosCancelados();
    void exportarSalvo();
    void exportarNaoSalvo();
    void exportarSemBin_data();
    void exportarSemBin();
    void exportarCanceladoNoProgresso_data();
    void exportarCanceladoNoProgresso();
    void exportarComBinDoUsuario();
    void salvarSalvoDuasVezes();
    void primeiroSalvamento();
    void primeiroSalvamentoEmPastaExistente_data();
    void primeiroSalvamentoEmPastaExistente();
    void salvarComoSalvo();
    void salvarComoMesmaPasta();
    void salvarComoArquivoNaoCopiado();
    void salvarComoNaoSalvo();
    void gravacaoQueFalhaPreservaArquivos();
    void transformacao();
};

void TstGravacao::dialogosCancelados_data() {
    QTest::addColumn<bool>("salvarComo");
    QTest::addColumn<bool>("salvo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("exportar");
    QTest::addColumn<QString>("preset");

    QTest::newRow("salvar, exportar, não salvo, sem título")
        << false << false << kSemTitulo << true << kSemTitulo;
    // Save-as export of an unsaved, untitled presentation is the only row whose preset gains the "
    // - Folhavista" suffix. The other untitled rows offer the plain title.
    QTest::newRow("salvar como, exportar, não salvo, sem título")
        << true << false << kSemTitulo << true << "Apresentação sem título - Folhavista";
    QTest::newRow("salvar como, exportar, salvo, sem título")
        << true << true << kSemTitulo << true << kSemTitulo;
    QTest::newRow("salvar como, exportar, não salvo, com título")
        << true << false << "Relatório" << true << "Relatório";
    QTest::newRow("salvar, exportar, salvo") << false << true << "Relatório" << true << "Relatório";
    QTest::newRow("salvar, edição, não salvo")
        << false << false << "Relatório" << false << "Relatório";
    QTest::newRow("salvar como, edição, não salvo")
        << true << false << kSemTitulo << false << kSemTitulo;
    QTest::newRow("salvar como, edição, salvo")
        << true << true << "Relatório" << false << "Relatório";
}

// Every dialog offers its title, filter and preset name; cancelling it reports its error and
// leaves the place, the locks and the lines as they were. A cancelled export of a saved
// presentation keeps the files it wrote before the dialog, but not the BIN copy.
void TstGravacao::dialogosCancelados() {
    QFETCH(bool, salvarComo);
    QFETCH(bool, salvo);
    QFETCH(QString, titulo);
    QFETCH(bool, exportar);
    QFETCH(QString, preset);
    Ambiente a;
    const QString pasta = a.criarProjeto("D", roteiroExemplo(titulo));
    if (salvo)
        a.abrirProjeto(pasta);
    else
        a.prepararNaoSalvo(roteiroExemplo(titulo));
    // An edit made before the command shows whether the lines on disk were written before the
    // dialog was cancelled.
    a.doc.definirLinha(Lista::Roteiro, 1, "Outro autor");
    const QStringList roteiro = a.doc.roteiro();
    const EstadoLocal antes = estadoDe(a.local);
    const auto trabalho = conteudoPasta(a.trabalho);

    // The first answer picks export or edition mode, and the empty path then cancels the save
    // dialog.
    a.interacao.responder(exportar ? Resposta::Sim : Resposta::Nao);
    a.interacao.responder(QString());
    QCOMPARE(erroDe([&] { rodar(a, salvarComo); }),
             exportar ? kCanceladoExportar : kCanceladoSalvar);

    const auto& p = a.interacao.pedidos();
    // Exactly two requests are recorded, the question and the dialog, and nothing follows the
    // cancel.
    QCOMPARE(p.size(), 2);
    QCOMPARE(p[0].titulo, "Aviso - Folhavista");
    QCOMPARE(p[0].texto, kPerguntaExportar);
    QCOMPARE(p[1].tipo, "salvar");
    QCOMPARE(p[1].titulo,
             exportar ? "Salvar apresentação - Folhavista" : "Salvar projeto de apresentação");
    // One filter is recorded per dialog: the zip filter when exporting, an empty string in edition
    // mode.
    QCOMPARE(a.interacao.filtros,
             QStringList{exportar ? "Exportar apresentação concluída|*.zip" : QString()});
    QCOMPARE(p[1].texto, preset);
    QCOMPARE(estadoDe(a.local), antes);
    QCOMPARE(a.doc.roteiro(), roteiro);
    QCOMPARE(conteudoPasta(a.trabalho), trabalho);
    if (salvo) {
        QVERIFY(travados(pasta));
        QVERIFY(!QFileInfo::exists(pasta + "/BIN"));
        const QStringList noDisco = carregarLinhas(pasta + "/TLCA.fvs").linhas;
        // Export writes the saved lines before its dialog, so the disk holds the edited script. In
        // edition mode nothing was written, so the disk keeps the original example.
        QCOMPARE(noDisco, exportar ? roteiro : roteiroExemplo(titulo));
    }
}

void TstGravacao::exportarSalvo() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    // User files with a non-ASCII name, a nested folder and a 200000-byte random file must all
    // reach the package unchanged.
    escreverBytes(pasta + "/notas.txt", "do usuário");
    escreverBytes(pasta + "/IMG/ação.png", bytesAleatorios(100));
    escreverBytes(pasta + "/extra/profundo/dado.bin", bytesAleatorios(200000));
    a.abrirProjeto(pasta);
    a.doc.definirLinha(Lista::Roteiro, 0, "Título novo");
    const EstadoLocal antes = estadoDe(a.local);

    a.interacao.responder(Resposta::Sim);
    // The answer has no extension; the package is expected as pacote.zip.
    a.interacao.responder(a.caminho("pacote"));
    a.cmd.salvar();

    QCOMPARE(carregarLinhas(pasta + "/TLCA.fvs").linhas, a.doc.roteiro());
    conferirPacote(a.caminho("pacote.zip"), esperadoNoPacote(pasta, a.bin));
    // The BIN copy placed in the project for packing is removed afterwards.
    QVERIFY(!QFileInfo::exists(pasta + "/BIN"));
    QCOMPARE(estadoDe(a.local), antes);
    QVERIFY(travados(pasta));
    // Progress is reported at least once, the last report is complete (done equals total), and it
    // is ended exactly once.
    QVERIFY(a.alvo.progressos > 0);
    QCOMPARE(a.alvo.ultimoFeito, a.alvo.ultimoTotal);
    QCOMPARE(a.alvo.encerramentos, 1);
}

void TstGravacao::exportarNaoSalvo() {
    Ambiente a;
    a.prepararNaoSalvo();
    // For an unsaved presentation the package holds the workspace files, but its TLCA.fvs and
    // TLST.stl must be the current lines encoded as Windows-1252.
    escreverBytes(a.trabalho + "/IMG/TRANSP1.png", bytesAleatorios(900));
    QMap<QString, QByteArray> esperado = esperadoNoPacote(a.trabalho, a.bin);
    esperado.insert("TLCA.fvs", codificarLinhas(a.doc.roteiro(), Codificacao::Windows1252));
    esperado.insert("TLST.stl", codificarLinhas(a.doc.estilo(), Codificacao::Windows1252));

    a.interacao.responder(Resposta::Sim);
    a.interacao.responder(a.caminho("saida/final.zip"));
    // The output folder is created before the call, when the queued answers are first used.
    QDir().mkpath(a.caminho("saida"));
    a.cmd.salvarComo();

    conferirPacote(a.caminho("saida/final.zip"), esperado);
    // After the export the workspace has no TLCA.fvs and no BIN, but it keeps TLST.stl.
    QVERIFY(!QFileInfo::exists(a.trabalho + "/TLCA.fvs"));
    QVERIFY(!QFileInfo::exists(a.trabalho + "/BIN"));
    QVERIFY(QFileInfo::exists(a.trabalho + "/TLST.stl"));
    // Exporting does not turn an unsaved presentation into a saved one.
    QVERIFY(!a.local.projetoSalvo());
}

void TstGravacao::exportarSemBin_data() {
    QTest::addColumn<bool>("salvo");
    QTest::newRow("salvo") << true;
    QTest::newRow("não salvo") << false;
}

// Without BIN the export ends at its copy: nothing is written into the source folder.
void TstGravacao::exportarSemBin() {
    QFETCH(bool, salvo);
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    if (salvo)
        a.abrirProjeto(pasta);
    else
        a.prepararNaoSalvo();
    a.doc.definirLinha(Lista::Roteiro, 0, "Mudado");
    // Removing the program's BIN makes the export fail, and the error must name that folder.
    QVERIFY(QDir(a.bin).removeRecursively());
    const auto projeto = conteudoPasta(pasta);
    const auto trabalho = conteudoPasta(a.trabalho);

    a.interacao.responder(Resposta::Sim);
    if (!salvo) a.interacao.responder(a.caminho("p.zip"));
    const QString erro = erroDe([&] { a.cmd.salvar(); });
    QVERIFY2(erro.contains(QDir::toNativeSeparators(a.bin)), qPrintable(erro));
    // No queued answer is left: the saved row fails without opening a dialog, and the unsaved row
    // fails after answering its dialog.
    QCOMPARE(a.interacao.respostasRestantes(), 0);
    QCOMPARE(conteudoPasta(pasta), projeto);
    QCOMPARE(conteudoPasta(a.trabalho), trabalho);
    QVERIFY(!QFileInfo::exists(a.caminho("p.zip")));
    if (salvo) QVERIFY(travados(pasta));
}

void TstGravacao::exportarCanceladoNoProgresso_data() {
    QTest::addColumn<bool>("salvo");
    QTest::newRow("salvo") << true;
    QTest::newRow("não salvo") << false;
}

void TstGravacao::exportarCanceladoNoProgresso() {
    QFETCH(bool, salvo);
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    if (salvo)
        a.abrirProjeto(pasta);
    else
        a.prepararNaoSalvo();
    const EstadoLocal antes = estadoDe(a.local);
    // Makes the progress target request a cancel while the export is running.
    a.alvo.cancelarProgresso = true;

    a.interacao.responder(Resposta::Sim);
    a.interacao.responder(a.caminho("p.zip"));
    QCOMPARE(erroDe([&] { a.cmd.salvar(); }), kCanceladoExportar);

    // Even a cancelled progress is ended exactly once, and no package, BIN copy or workspace
    // TLCA.fvs remains.
    QCOMPARE(a.alvo.encerramentos, 1);
    QVERIFY(!QFileInfo::exists(a.caminho("p.zip")));
    QCOMPARE(estadoDe(a.local), antes);
    QVERIFY(!QFileInfo::exists(pasta + "/BIN"));
    QVERIFY(!QFileInfo::exists(a.trabalho + "/BIN"));
    QVERIFY(!QFileInfo::exists(a.trabalho + "/TLCA.fvs"));
    if (salvo) QVERIFY(travados(pasta));
}

// A BIN folder of the user's inside the project would be merged and then deleted by the
// export: it is refused before anything happens.
void TstGravacao::exportarComBinDoUsuario() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    // A BIN folder already inside the project must make the export refuse before writing anything.
    escreverBytes(pasta + "/BIN/meu.txt", "meu");
    a.abrirProjeto(pasta);
    a.doc.definirLinha(Lista::Roteiro, 0, "Mudado");
    const auto projeto = conteudoPasta(pasta);

    a.interacao.responder(Resposta::Sim);
    QCOMPARE(erroDe([&] { a.cmd.salvar(); }),
             TextoProjeto::ErroBinExistente.arg(QDir::toNativeSeparators(pasta + "/BIN")));
    QCOMPARE(conteudoPasta(pasta), projeto);
    QVERIFY(travados(pasta));
}

void TstGravacao::salvarSalvoDuasVezes() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    a.abrirProjeto(pasta);
    // Saves twice in place, writing TAM:8 for "Primeiro" and then TAM:7 for "Segundo", to show
    // that each save replaces the previous files.
    for (const QString& titulo : {QStringLiteral("Primeiro"), QStringLiteral("Segundo")}) {
        a.doc.definirLinha(Lista::Roteiro, 0, titulo);
        a.doc.definirLinha(Lista::Estilo, 9, "TAM:" + QString::number(titulo.size()));
        a.interacao.responder(Resposta::Nao);
        a.cmd.salvar();
        QCOMPARE(carregarLinhas(pasta + "/TLCA.fvs").linhas, a.doc.roteiro());
        QCOMPARE(carregarLinhas(pasta + "/TLST.stl").linhas, a.doc.estilo());
        QVERIFY(travados(pasta));
    }
    QCOMPARE(a.interacao.pedidos().size(), 2);  // the two questions, no dialog
}

// The workspace becomes the project folder; no lock yet; an export then works there.
void TstGravacao::primeiroSalvamento() {
    Ambiente a;
    a.prepararNaoSalvo();
    const auto imagens = conteudoPasta(a.trabalho + "/IMG");
    const QString pasta = a.caminho("Nova");

    a.interacao.responder(Resposta::Nao);
    a.interacao.responder(pasta);
    a.cmd.salvar();

    QVERIFY(!QFileInfo::exists(a.trabalho));
    QCOMPARE(carregarLinhas(pasta + "/TLCA.fvs").linhas, a.doc.roteiro());
    QCOMPARE(carregarLinhas(pasta + "/TLST.stl").linhas, a.doc.estilo());
    QCOMPARE(conteudoPasta(pasta + "/IMG"), imagens);
    // The first save records the folder as saved but leaves both file paths empty, which matches
    // the free locks checked next.
    QCOMPARE(estadoDe(a.local), (EstadoLocal{true, pasta, QString(), QString()}));
    QVERIFY(livres(pasta));

    // A later export from the new folder reads its images and takes the locks.
    a.interacao.responder(Resposta::Sim);
    a.interacao.responder(a.caminho("p.zip"));
    a.cmd.salvar();
    QVERIFY(lerZip(a.caminho("p.zip")).contains("IMG/CAPA.png"));
    QVERIFY(travados(pasta));
}

void TstGravacao::primeiroSalvamentoEmPastaExistente_data() {
    QTest::addColumn<bool>("salvarComo");
    QTest::newRow("salvar") << false;
    QTest::newRow("salvar como") << true;
}

void TstGravacao::primeiroSalvamentoEmPastaExistente() {
    QFETCH(bool, salvarComo);
    Ambiente a;
    a.prepararNaoSalvo();
    const QString pasta = a.caminho("Existe");
    // The target already holds a TLCA.fvs of the user's, so the first save must refuse the folder
    // and leave that file's bytes untouched.
    escreverBytes(pasta + "/TLCA.fvs", "do usuário");

    a.interacao.responder(Resposta::Nao);
    a.interacao.responder(pasta);
    const QString erro = erroDe([&] { rodar(a, salvarComo); });
    QVERIFY2(erro.contains(QDir::toNativeSeparators(pasta)), qPrintable(erro));
    // After the refusal the presentation stays unsaved and unlocked, and the workspace still holds
    // its image and current lines.
    QVERIFY(!a.local.projetoSalvo());
    QVERIFY(!a.local.travaCodigo().ativa());
    QCOMPARE(lerBytes(pasta + "/TLCA.fvs"), "do usuário");
    QVERIFY(QFileInfo::exists(a.trabalho + "/IMG/CAPA.png"));
    QCOMPARE(carregarLinhas(a.trabalho + "/TLCA.fvs").linhas, a.doc.roteiro());
}

void TstGravacao::salvarComoSalvo() {
    Ambiente a;
    const QString antiga = a.criarProjeto("D");
    a.abrirProjeto(antiga);
    const auto original = conteudoPasta(antiga);
    const QString pasta = a.caminho("P");
    // The target already has files: outro.txt must survive, while CAPA.png is overwritten by the
    // project's own image.
    escreverBytes(pasta + "/outro.txt", "fica");
    escreverBytes(pasta + "/IMG/CAPA.png", "substituída");
    a.doc.definirLinha(Lista::Roteiro, 0, "Cópia");

    a.interacao.responder(Resposta::Nao);
    a.interacao.responder(pasta);
    a.cmd.salvarComo();

    QCOMPARE(lerBytes(pasta + "/outro.txt"), "fica");
    QCOMPARE(lerBytes(pasta + "/IMG/CAPA.png"), original.value("IMG/CAPA.png"));
    QCOMPARE(carregarLinhas(pasta + "/TLCA.fvs").linhas, a.doc.roteiro());
    // The old folder keeps its content and loses its locks, and the new folder gains both locks.
    QCOMPARE(conteudoPasta(antiga), original);
    QCOMPARE(estadoDe(a.local),
             (EstadoLocal{true, pasta, pasta + "/TLCA.fvs", pasta + "/TLST.stl"}));
    QVERIFY(travados(pasta));
    QVERIFY(livres(antiga));
    // A copy with no failures produces no warning message.
    QVERIFY(a.interacao.mensagens().isEmpty());
}

// Copying a folder onto itself fails after the locks were released; the presentation stays
// saved there.
void TstGravacao::salvarComoMesmaPasta() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    a.abrirProjeto(pasta);
    const auto original = conteudoPasta(pasta);
    a.interacao.responder(Resposta::Nao);
    a.interacao.responder(pasta);
    QVERIFY(erroDe([&] { a.cmd.salvarComo(); }).contains(QDir::toNativeSeparators(pasta)));
    QVERIFY(a.local.projetoSalvo());
    // The recorded project folder is checked with a trailing slash here.
    QCOMPARE(a.local.dirProjeto(), pasta + "/");
    QVERIFY(livres(pasta));
    QCOMPARE(conteudoPasta(pasta), original);
}

// A file that could not be copied is told, not passed over in silence.
void TstGravacao::salvarComoArquivoNaoCopiado() {
    Ambiente a;
    const QString antiga = a.criarProjeto("D");
    a.abrirProjeto(antiga);
    const QString pasta = a.caminho("P");
    QVERIFY(QDir().mkpath(pasta + "/IMG/CAPA.png"));  // a folder where the image goes
    a.interacao.responder(Resposta::Nao);
    a.interacao.responder(pasta);
    a.cmd.salvarComo();
    // Exactly one warning is shown, naming the source image that could not be copied; the save
    // itself still completes.
    QCOMPARE(a.interacao.mensagens(), QStringList{TextoProjeto::AvisoNaoCopiados.arg(
                                          QDir::toNativeSeparators(antiga + "/IMG/CAPA.png"))});
    QVERIFY(travados(pasta));
    QCOMPARE(a.local.dirProjeto(), pasta);
}

void TstGravacao::salvarComoNaoSalvo() {
    Ambiente a;
    a.prepararNaoSalvo();
    const QString pasta = a.caminho("P");
    a.interacao.responder(Resposta::Nao);
    a.interacao.responder(pasta);
    a.cmd.salvarComo();
    QVERIFY(!QFileInfo::exists(a.trabalho));
    QVERIFY(QFileInfo::exists(pasta + "/IMG/CAPA.png"));
    QCOMPARE(estadoDe(a.local),
             (EstadoLocal{true, pasta, pasta + "/TLCA.fvs", pasta + "/TLST.stl"}));
    QVERIFY(travados(pasta));
}

// A write that fails half-way (the file-size limit here) leaves the previous files whole.
void TstGravacao::gravacaoQueFalhaPreservaArquivos() {
    Ambiente a;
    const QString pasta = a.criarProjeto("D");
    a.abrirProjeto(pasta);
    const auto original = conteudoPasta(pasta);
    // Adding 20000 comment lines makes the script file larger than the 64 KiB limit used below.
    QStringList grande = a.doc.roteiro();
    for (int i = 0; i < 20000; ++i) grande << QStringLiteral("// linha de comentário %1").arg(i);
    a.doc.substituir(Lista::Roteiro, grande);
    a.interacao.responder(Resposta::Nao);
    // A forked child shares the parent's open files and so its locks: the child takes them.
    a.local.liberarTravas();

    // Runs the lambda in a child limited to 64 * 1024 = 65536-byte files, and its return value
    // comes back as the exit code.
    const int codigo = emFilhoComLimite(64 * 1024, [&] {
        // The child takes the locks itself after the parent released them.
        a.local.travarPasta(pasta);
        const QString erro = erroDe([&] { a.cmd.salvar(); });
        // Returns 0 only when the error carries the file-too-large text, so a failure of any other
        // kind fails the test.
        return erro.contains("File too large") ? 0 : 1;
    });
    QCOMPARE(codigo, 0);
    // The parent then checks that the files on disk are still the original ones.
    QCOMPARE(conteudoPasta(pasta), original);
}

// The hook of the encrypted save: other lines are written, the document stays as it is.
void TstGravacao::transformacao() {
    Ambiente a;
    a.prepararNaoSalvo();
    // Switches the script to UTF-8 without changing its lines, so the last check can show that
    // saving keeps the encoding.
    a.doc.substituir(Lista::Roteiro, QStringList(a.doc.roteiro()), Codificacao::Utf8);
    const QStringList roteiro = a.doc.roteiro();
    const QStringList estilo = a.doc.estilo();
    // The transform replaces a list with two lines: a letter naming the list and that list's line
    // count.
    const auto marcar = [](Lista lista, const QStringList& linhas) {
        return QStringList{lista == Lista::Roteiro ? "R" : "E", QString::number(linhas.size())};
    };

    a.interacao.responder(a.caminho("p.zip"));
    a.cmd.exportar("x", marcar);
    const auto entradas = lerZip(a.caminho("p.zip"));
    // The 21 script lines and 20 style lines give "R", "21" and "E", "20", each written with a
    // CRLF ending.
    QCOMPARE(entradas.value("TLCA.fvs").conteudo, QByteArray("R\r\n21\r\n"));
    QCOMPARE(entradas.value("TLST.stl").conteudo, QByteArray("E\r\n20\r\n"));

    a.interacao.responder(a.caminho("P"));
    // Saving in edition mode writes the transformed lines too and locks the new folder, while the
    // document keeps its own lines and encoding.
    a.cmd.salvarComoEdicao("x", marcar);
    QCOMPARE(carregarLinhas(a.caminho("P/TLCA.fvs")).linhas, (QStringList{"R", "21"}));
    QVERIFY(travados(a.caminho("P")));
    QCOMPARE(a.doc.roteiro(), roteiro);
    QCOMPARE(a.doc.estilo(), estilo);
    QCOMPARE(a.doc.codificacao(Lista::Roteiro), Codificacao::Utf8);
}

QTEST_GUILESS_MAIN(TstGravacao)
#include "tst_gravacao.moc"
