/*
 * Tests how ComandosProjeto starts a new presentation (novo), opens one through the file dialog
 * (abrir) and opens one from a given path (abrirCaminho), using the Ambiente fixture. A test
 * queues scripted answers, runs a command, and checks the document's lines and encodings,
 * EstadoLocal, the locks, the calls recorded on the editor and folder snapshots. Error cases
 * compare exact messages. Most of them also show that a refusal leaves the earlier presentation,
 * its folder and its locks as they were. The last test runs save, new and open as a round trip.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "ambienteprojeto.h"
#include "project/textosprojeto.h"

namespace {
const QString kPerguntaNovo =
    "Está certo de que deseja reiniciar a aplicação?\nEsta ação não poderá ser desfeita.";
const QString kErro9 =
    "ERRO 000009: O modelo de apresentação novo não pode ser encontrado.\nPara corrigir este "
    "problema, por favor, reinicie o programa.\nPara maiores informações à respeito deste erro, "
    "por favor visite nossa docwiki.";
const QString kErro10 =
    "ERRO 000010: O modelo de estilos novo não pode ser encontrado.\nPara corrigir este "
    "problema, por favor, reinicie o programa.\nPara maiores informações à respeito deste erro, "
    "por favor visite nossa docwiki.";
const QString kCanceladoAbrir =
    "Você cancelou a operação!\nCaso esta ação não tenha sido sua, por favor, considere os dados "
    "apresentados a seguir:\nERRO 000100: Falha na operação de abertura de arquivo.\nPara "
    "maiores informações sobre este erro visite nossa DocWiki.";
const QString kCaminhoInicial =
    "Não foi possível continuar com a opeção de abertura.\nProcesso abortado devido diretório "
    "inválido.";
const QString kSemFolhaEstilo =
    "Parece que não há folha de estilo para esta apresentação!\nEsta apresentação poderá ser "
    "lida incorretamente!\nBaixe uma versão mais antiga do Folhavista para ler esta "
    "apresentação.\nOBS.: A última versão a suportar apresentações sem folha de estilo foi a "
    "0.9.1.43-BETA\nPara maiores informações visite nossa docwiki.";

// Returns a copy with one line replaced. The tests use it to make template variants they can tell
// apart.
QStringList comLinha(QStringList linhas, int indice, const QString& texto) {
    linhas[indice] = texto;
    return linhas;
}
}  // namespace

class TstAbertura : public QObject {
    Q_OBJECT

private slots:
    void novoNaoConfirmado();
    void novoAPartirDeSalvo();
    void novoModeloAusente_data();
    void novoModeloAusente();
    void novoEstiloInvalidoNaoVoltaAoProjetoAnterior();
    void novoSemRaiz();
    void abrirComDialogo();
    void abrirCancelado();
    void abrirOutroNome();
    void abrirSemFolhaEstilo();
    void abrirSemFolhaEstiloNemModelo();
    void abrirEntradaRuim_data();
    void abrirEntradaRuim();
    void abrirArquivoEspecial_data();
    void abrirArquivoEspecial();
    void abrirCapaSemFim();
    void abrirEstiloInvalido();
    void abrirCaminhoInicial_data();
    void abrirCaminhoInicial();
    void idaEVolta();
};

void TstAbertura::novoNaoConfirmado() {
    Ambiente a;
    const QString pasta = a.criarProjeto("A");
    a.abrirProjeto(pasta);
    // A leftover workspace file must survive a declined novo.
    escreverBytes(a.trabalho + "/TLTEMP.fvs", "sobra");
    const QStringList roteiro = a.doc.roteiro();
    const EstadoLocal antes = estadoDe(a.local);

    a.interacao.responder(Resposta::Nao);
    a.cmd.novo();

    const auto& p = a.interacao.pedidos();
    // Declining ends after the single question, with no file work and no calls on the editor.
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0].tipo, "perguntar");
    QCOMPARE(p[0].titulo, "Aviso - Folhavista");
    QCOMPARE(p[0].texto, kPerguntaNovo);
    QCOMPARE(a.doc.roteiro(), roteiro);
    QCOMPARE(estadoDe(a.local), antes);
    QVERIFY(TravaArquivo::estaTravado(pasta + "/TLCA.fvs"));
    QVERIFY(a.alvo.chamadas.isEmpty());
    QVERIFY(QFile::exists(a.trabalho + "/TLTEMP.fvs"));
}

void TstAbertura::novoAPartirDeSalvo() {
    Ambiente a;
    const QString pasta = a.criarProjeto("A");
    a.abrirProjeto(pasta);
    // A first save moved the workspace away; an earlier image stays where it is.
    QVERIFY(QDir(a.trabalho).removeRecursively());
    escreverBytes(a.trabalho + "/IMG/CAPA.jpg", "antiga");
    escreverBytes(a.trabalho + "/TLTEMP.fvs", "sobra");
    escreverBytes(a.trabalho + "/TLSTEMP.stl", "sobra");
    const QByteArray imagem = lerBytes(a.trabalho + "/IMG/CAPA.jpg");
    // The template is rewritten as UTF-8 with a BOM. The encoding check below shows that novo read
    // its lines from this file.
    gravarLinhas(a.modeloRoteiro, comLinha(Documento::roteiroInicial(), 4, "*.*"),
                 Codificacao::Utf8Bom);

    a.interacao.responder(Resposta::Sim);
    a.cmd.novo();

    QCOMPARE(a.doc.roteiro(), Documento::roteiroInicial());
    QCOMPARE(a.doc.codificacao(Lista::Roteiro), Codificacao::Utf8Bom);
    QCOMPARE(a.doc.estilo(), Documento::estiloInicial());
    QVERIFY(!a.local.projetoSalvo());
    QVERIFY(!a.local.travaCodigo().ativa());
    QVERIFY(!a.local.travaEstilo().ativa());
    QVERIFY(!TravaArquivo::estaTravado(pasta + "/TLCA.fvs"));
    QVERIFY(!TravaArquivo::estaTravado(pasta + "/TLST.stl"));
    // The workspace's temporary script and stylesheet are deleted, but the image already there
    // stays.
    QVERIFY(!QFile::exists(a.trabalho + "/TLTEMP.fvs"));
    QVERIFY(!QFile::exists(a.trabalho + "/TLSTEMP.stl"));
    QCOMPARE(lerBytes(a.trabalho + "/IMG/CAPA.jpg"), imagem);
    // "Tramontela" in line 1 leaves the authors field empty.
    QCOMPARE(a.alvo.chamadas,
             (QStringList{"transp:0", "lista:", "autores:", "estilo", "tituloTransp", "capa"}));

    // The next save asks for a folder.
    a.interacao.responder(Resposta::Nao);
    // Answers the save-folder question with Nao and then cancels the folder dialog. erroDe
    // swallows the resulting error.
    a.interacao.responder(QString());
    a.interacao.limpar();
    erroDe([&] { a.cmd.salvar(); });
    // A folder dialog was shown, which proves that the presentation counts as unsaved.
    QCOMPARE(a.interacao.pedidos().last().tipo, "salvar");
}

void TstAbertura::novoModeloAusente_data() {
    QTest::addColumn<bool>("semRoteiro");
    QTest::addColumn<bool>("semEstilo");
    QTest::addColumn<QString>("erro");
    QTest::newRow("sem TLNV.fvs") << true << false << kErro9;
    QTest::newRow("sem TLST.stl") << false << true << kErro10;
    // With both templates missing, the script template's error is the one reported.
    QTest::newRow("sem os dois") << true << true << kErro9;
}

// The templates are checked after the locks were released and the workspace prepared; the
// presentation in memory stays whole and a save still writes it into its own folder.
void TstAbertura::novoModeloAusente() {
    QFETCH(bool, semRoteiro);
    QFETCH(bool, semEstilo);
    QFETCH(QString, erro);
    Ambiente a;
    const QString pasta = a.criarProjeto("A");
    a.abrirProjeto(pasta);
    const QStringList roteiro = a.doc.roteiro();
    if (semRoteiro) QVERIFY(QFile::remove(a.modeloRoteiro));
    if (semEstilo) QVERIFY(QFile::remove(a.modeloEstilo));
    // The workspace is removed first, to show that novo recreates it even though it then fails.
    QVERIFY(QDir(a.trabalho).removeRecursively());

    a.interacao.responder(Resposta::Sim);
    QCOMPARE(erroDe([&] { a.cmd.novo(); }), erro);

    QVERIFY(QFileInfo(a.trabalho).isDir());
    QVERIFY(!TravaArquivo::estaTravado(pasta + "/TLCA.fvs"));
    QCOMPARE(a.doc.roteiro(), roteiro);
    QVERIFY(a.local.projetoSalvo());
    // Only the first call reached the editor before the failure.
    QCOMPARE(a.alvo.chamadas, QStringList{"transp:0"});
}

// The template lines are in memory when the stylesheet fails to apply: the presentation is
// then unsaved, so a save cannot write them over the previous project.
void TstAbertura::novoEstiloInvalidoNaoVoltaAoProjetoAnterior() {
    Ambiente a;
    const QString pasta = a.criarProjeto("A");
    a.abrirProjeto(pasta);
    const auto projeto = conteudoPasta(pasta);
    // The template stylesheet gets a line that the style rules reject.
    gravarLinhas(a.modeloEstilo, comLinha(Documento::estiloInicial(), 16, " TLFN"),
                 Codificacao::Windows1252);

    a.interacao.responder(Resposta::Sim);
    QVERIFY(erroDe([&] { a.cmd.novo(); }).startsWith("ERRO 000010: Falha nas configurações"));
    QVERIFY(!a.local.projetoSalvo());
    QVERIFY(!a.local.travaCodigo().ativa());

    a.interacao.responder(Resposta::Nao);
    // The save asks for a folder, and B is chosen. The earlier project's files must stay exactly
    // as they were.
    a.interacao.responder(a.caminho("B"));
    a.cmd.salvar();
    QCOMPARE(conteudoPasta(pasta), projeto);
    QCOMPARE(a.local.dirProjeto(), a.caminho("B"));
}

void TstAbertura::novoSemRaiz() {
    // Without a root, novo cannot find its template and the error names TLNV.fvs.
    Ambiente a(false);
    const QStringList roteiro = a.doc.roteiro();
    a.interacao.responder(Resposta::Sim);
    QCOMPARE(erroDe([&] { a.cmd.novo(); }), TextoProjeto::ErroSemRaizModelo.arg("TLNV.fvs"));
    QCOMPARE(a.doc.roteiro(), roteiro);
}

void TstAbertura::abrirComDialogo() {
    Ambiente a;
    const QString pasta = a.criarProjeto("Pres");
    const QStringList roteiro = roteiroExemplo();

    // The scripted answer to the open dialog is the script's full path.
    a.interacao.responder(pasta + "/TLCA.fvs");
    a.cmd.abrir();

    const auto& p = a.interacao.pedidos();
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0].tipo, "abrir");
    QCOMPARE(p[0].titulo, QString());
    // The request's text holds the dialog filter.
    QCOMPARE(p[0].texto, "Arquivo de apresentação do Folhavista|*.fvs");
    QCOMPARE(a.doc.roteiro(), roteiro);
    QCOMPARE(a.doc.estilo(), Documento::estiloInicial());
    QVERIFY(a.local.projetoSalvo());
    // dirProjeto ends with a slash.
    QCOMPARE(a.local.dirProjeto(), pasta + "/");
    QVERIFY(TravaArquivo::estaTravado(pasta + "/TLCA.fvs"));
    QVERIFY(TravaArquivo::estaTravado(pasta + "/TLST.stl"));
    // The list of slide types is sent before the title, the authors, the stylesheet and the cover.
    QCOMPARE(a.alvo.chamadas,
             (QStringList{"transp:0", "lista:3,7", "transp:0", "titulo:Relatório anual",
                          "autores:Rud Roror, Varad Rora", "estilo", "capa"}));

    // A second open releases the first presentation's files.
    const QString outra = a.criarProjeto("Outra");
    a.interacao.responder(outra + "/TLCA.fvs");
    a.cmd.abrir();
    QVERIFY(!TravaArquivo::estaTravado(pasta + "/TLCA.fvs"));
    QVERIFY(!TravaArquivo::estaTravado(pasta + "/TLST.stl"));
    QVERIFY(TravaArquivo::estaTravado(outra + "/TLCA.fvs"));
    QCOMPARE(a.local.dirProjeto(), outra + "/");

    // Opening the presentation that is open now works although its files are locked.
    a.interacao.responder(outra + "/TLCA.fvs");
    a.cmd.abrir();
    QVERIFY(TravaArquivo::estaTravado(outra + "/TLST.stl"));
}

void TstAbertura::abrirCancelado() {
    Ambiente a;
    const QString pasta = a.criarProjeto("A");
    a.abrirProjeto(pasta);
    const EstadoLocal antes = estadoDe(a.local);
    const QStringList roteiro = a.doc.roteiro();

    // An empty answer means the dialog was cancelled.
    a.interacao.responder(QString());
    QCOMPARE(erroDe([&] { a.cmd.abrir(); }), kCanceladoAbrir);
    QCOMPARE(estadoDe(a.local), antes);
    QVERIFY(TravaArquivo::estaTravado(pasta + "/TLCA.fvs"));
    QCOMPARE(a.doc.roteiro(), roteiro);
    QVERIFY(a.alvo.chamadas.isEmpty());
}

// A script opened under another name is locked; a save writes TLCA.fvs beside it and leaves
// the opened file alone.
void TstAbertura::abrirOutroNome() {
    Ambiente a;
    const QString pasta = a.caminho("D");
    QDir().mkpath(pasta);
    gravarLinhas(pasta + "/palestra.fvs", roteiroExemplo(), Codificacao::Windows1252);
    gravarLinhas(pasta + "/TLST.stl", Documento::estiloInicial(), Codificacao::Windows1252);
    escreverBytes(pasta + "/IMG/CAPA.png", "imagem");
    const QByteArray original = lerBytes(pasta + "/palestra.fvs");

    a.cmd.abrirCaminho(pasta + "/palestra.fvs");
    QVERIFY(TravaArquivo::estaTravado(pasta + "/palestra.fvs"));
    // The title is changed so that the saved TLCA.fvs can be told apart from palestra.fvs.
    a.doc.definirLinha(Lista::Roteiro, 0, "Novo título");
    a.interacao.responder(Resposta::Nao);
    a.cmd.salvar();

    // The opened file keeps its original bytes, and its lock moves to the new TLCA.fvs.
    QCOMPARE(lerBytes(pasta + "/palestra.fvs"), original);
    QCOMPARE(carregarLinhas(pasta + "/TLCA.fvs").linhas, a.doc.roteiro());
    QVERIFY(TravaArquivo::estaTravado(pasta + "/TLCA.fvs"));
    QVERIFY(!TravaArquivo::estaTravado(pasta + "/palestra.fvs"));
}

void TstAbertura::abrirSemFolhaEstilo() {
    Ambiente a;
    const QString pasta = a.criarProjeto("A");
    QVERIFY(QFile::remove(pasta + "/TLST.stl"));
    // The ninth line is changed, so the loaded stylesheet can be recognised as the template and
    // not the initial stylesheet.
    const QStringList modelo = comLinha(Documento::estiloInicial(), 9, "TAM:20");
    gravarLinhas(a.modeloEstilo, modelo, Codificacao::Windows1252);

    a.cmd.abrirCaminho(pasta + "/TLCA.fvs");

    QCOMPARE(a.interacao.mensagens(), QStringList{kSemFolhaEstilo});
    QCOMPARE(a.doc.estilo(), modelo);
    // The template file itself is locked, because it now serves as the presentation's stylesheet.
    QVERIFY(TravaArquivo::estaTravado(a.modeloEstilo));
    QVERIFY(a.local.projetoSalvo());
    QCOMPARE(a.alvo.chamadas.last(), "capa");
}

// Without a stylesheet and without the template nothing changes at all.
void TstAbertura::abrirSemFolhaEstiloNemModelo() {
    Ambiente a;
    const QString anterior = a.criarProjeto("A");
    a.abrirProjeto(anterior);
    const EstadoLocal antes = estadoDe(a.local);
    const QString pasta = a.criarProjeto("B", roteiroExemplo("Outra"));
    QVERIFY(QFile::remove(pasta + "/TLST.stl"));
    QVERIFY(QFile::remove(a.modeloEstilo));

    QCOMPARE(erroDe([&] { a.cmd.abrirCaminho(pasta + "/TLCA.fvs"); }), kErro10);
    QCOMPARE(estadoDe(a.local), antes);
    QCOMPARE(a.doc.roteiro(), roteiroExemplo());
    QVERIFY(TravaArquivo::estaTravado(anterior + "/TLCA.fvs"));
    QVERIFY(!TravaArquivo::estaTravado(pasta + "/TLCA.fvs"));
}

void TstAbertura::abrirEntradaRuim_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("erro");  // empty: only "names the file" is checked

    // A minimal script head with CRLF endings: title, authors, a third line and a cover section
    // that ends properly.
    QByteArray cabeca = "T\r\nA\r\n//\r\n$CAPA\r\n*.*\r\n*.*\r\n!(FDT)\r\n";
    QTest::newRow("vazio") << QByteArray() << QString();
    QTest::newRow("só o título") << QByteArray("Título\r\n") << QString();
    // The explicit length keeps the embedded zero bytes in the array.
    QTest::newRow("binário") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QString();
    QTest::newRow("tipo inválido")
        << cabeca + "$TRANSP1\r\nquatro\r\n*.*\r\n!(FDT)\r\n"
        << "Erro na identificação do tipo na transparência #1. Dado inválido.";
    // The file stops right after the slide marker and one comment line.
    QTest::newRow("truncado no marcador") << cabeca + "$TRANSP1\r\n// tipo\r\n"
                                          << TextoProjeto::ErroFimRoteiro.arg(1);
}

// A bad file is refused before anything changes: the presentation in memory, its folder and
// its locks stay, the bad folder is not touched, and a save still goes to the right place.
void TstAbertura::abrirEntradaRuim() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, erro);
    Ambiente a;
    const QString anterior = a.criarProjeto("A");
    a.abrirProjeto(anterior);
    const EstadoLocal antes = estadoDe(a.local);
    const QString ruim = a.caminho("Ruim");
    escreverBytes(ruim + "/TLCA.fvs", conteudo);
    gravarLinhas(ruim + "/TLST.stl", Documento::estiloInicial(), Codificacao::Windows1252);
    const auto arquivosRuins = conteudoPasta(ruim);

    a.interacao.responder(ruim + "/TLCA.fvs");
    const QString texto = erroDe([&] { a.cmd.abrir(); });
    // Rows without an exact text only require that the message contains the file's path in native
    // separators.
    if (erro.isEmpty())
        QVERIFY2(texto.contains(QDir::toNativeSeparators(ruim + "/TLCA.fvs")), qPrintable(texto));
    else
        QCOMPARE(texto, erro);
    QCOMPARE(estadoDe(a.local), antes);
    QCOMPARE(a.doc.roteiro(), roteiroExemplo());
    QVERIFY(a.alvo.chamadas.isEmpty());
    QVERIFY(!TravaArquivo::estaTravado(ruim + "/TLCA.fvs"));
    QVERIFY(!TravaArquivo::estaTravado(ruim + "/TLST.stl"));

    // After the refusal, the save goes to the earlier folder and does not touch Ruim.
    a.interacao.responder(Resposta::Nao);
    a.cmd.salvar();
    QCOMPARE(conteudoPasta(ruim), arquivosRuins);
    QCOMPARE(carregarLinhas(anterior + "/TLCA.fvs").linhas, roteiroExemplo());
}

void TstAbertura::abrirArquivoEspecial_data() {
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("erro");
    QTest::newRow("enorme") << false << TextoProjeto::ErroArquivoGrande;
    QTest::newRow("fifo") << true << TextoProjeto::ErroNaoEhArquivo;
}

// A huge file is refused before it is read; a pipe is never read (it would block).
void TstAbertura::abrirArquivoEspecial() {
    QFETCH(bool, fifo);
    QFETCH(QString, erro);
    Ambiente a;
    const QString arquivo = a.caminho("Ruim/TLCA.fvs");
    QVERIFY(QDir().mkpath(a.caminho("Ruim")));
    if (fifo) {
        // Reading a FIFO would wait for a writer, so the open must reject it before reading.
        QCOMPARE(::mkfifo(QFile::encodeName(arquivo).constData(), 0600), 0);
    } else {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A 40 MiB file, which must be refused for its size.
        QVERIFY(f.resize(qint64(40) * 1024 * 1024));  // sparse: nothing is really written
    }
    const QStringList roteiro = a.doc.roteiro();
    a.interacao.responder(arquivo);
    const QString texto = erroDe([&] { a.cmd.abrir(); });
    // Compares only the text before the first % placeholder. For "A %1 B" that is "A ".
    QVERIFY2(texto.startsWith(erro.section(u'%', 0, 0)), qPrintable(texto));
    QVERIFY(!a.local.projetoSalvo());
    QCOMPARE(a.doc.roteiro(), roteiro);
}

void TstAbertura::abrirCapaSemFim() {
    Ambiente a;
    // Title, authors, third line, $CAPA, image and caption, with no closing !(FDT).
    QStringList roteiro = roteiroExemplo().mid(0, 6);  // the cover never ends
    const QString pasta = a.criarProjeto("A", roteiro);
    const auto arquivos = conteudoPasta(pasta);
    QVERIFY(!erroDe([&] { a.cmd.abrirCaminho(pasta + "/TLCA.fvs"); }).isEmpty());
    // The cover load was reached, and the project's files stay byte for byte unchanged.
    QCOMPARE(a.alvo.chamadas.last(), "capa");
    QCOMPARE(conteudoPasta(pasta), arquivos);
}

// The stylesheet's options are applied after the presentation was taken over: the error is
// the stylesheet's, and the presentation is the opened one.
void TstAbertura::abrirEstiloInvalido() {
    Ambiente a;
    const QString pasta =
        a.criarProjeto("A", roteiroExemplo(), comLinha(Documento::estiloInicial(), 14, " TLDT"));
    QCOMPARE(erroDe([&] { a.cmd.abrirCaminho(pasta + "/TLCA.fvs"); }),
             "ERRO 000012: Falha nas configurações especiais (Data).\nPara maiores informações "
             "sobre este erro visite nossa DocWiki.");
    QVERIFY(a.local.projetoSalvo());
    QCOMPARE(a.local.dirProjeto(), pasta + "/");
    // The stylesheet error stops the command before the cover is loaded.
    QVERIFY(!a.alvo.chamadas.contains("capa"));
}

void TstAbertura::abrirCaminhoInicial_data() {
    QTest::addColumn<QString>("relativo");
    QTest::addColumn<bool>("abre");
    QTest::newRow("arquivo") << "P/TLCA.fvs" << true;
    QTest::newRow("inexistente") << "P/nada.fvs" << false;
    QTest::newRow("pasta") << "P" << false;
    QTest::newRow("vazio") << "" << false;
}

void TstAbertura::abrirCaminhoInicial() {
    QFETCH(QString, relativo);
    QFETCH(bool, abre);
    Ambiente a;
    const QString pasta = a.criarProjeto("P");
    // The empty row passes a null path.
    const QString caminho = relativo.isEmpty() ? QString() : a.caminho(relativo);
    const QString erro = erroDe([&] { a.cmd.abrirCaminho(caminho); });
    QCOMPARE(erro, abre ? "<sem erro>" : kCaminhoInicial);
    QCOMPARE(a.local.projetoSalvo(), abre);
    QCOMPARE(TravaArquivo::estaTravado(pasta + "/TLCA.fvs"), abre);
    // No dialog, question or message is shown, even when the path is refused.
    QVERIFY(a.interacao.pedidos().isEmpty());
}

// Save, new, open: the same lines, encodings and images come back.
void TstAbertura::idaEVolta() {
    Ambiente a;
    // The extra comment line holds a character outside Windows-1252.
    a.prepararNaoSalvo(roteiroExemplo() + QStringList{"// ação: ☃"});
    escreverBytes(a.trabalho + "/IMG/TRANSP1.png", bytesAleatorios(5000));
    // The stylesheet is set as UTF-16LE with a BOM, to show that this encoding is kept across save
    // and open.
    a.doc.substituir(Lista::Estilo, comLinha(Documento::estiloInicial(), 9, "TAM:24"),
                     Codificacao::Utf16LeBom);
    const QStringList roteiro = a.doc.roteiro();
    const QStringList estilo = a.doc.estilo();
    const auto imagens = conteudoPasta(a.trabalho + "/IMG");
    const QString pasta = a.caminho("Salva");

    // The save answers Nao and then gives the folder. novo is then confirmed and the dialog
    // reopens the saved script.
    a.interacao.responder(Resposta::Nao);
    a.interacao.responder(pasta);
    a.cmd.salvar();
    a.interacao.responder(Resposta::Sim);
    a.cmd.novo();
    QCOMPARE(a.doc.roteiro(), Documento::roteiroInicial());
    a.interacao.responder(pasta + "/TLCA.fvs");
    a.cmd.abrir();

    QCOMPARE(a.doc.roteiro(), roteiro);
    QCOMPARE(a.doc.estilo(), estilo);
    QCOMPARE(a.doc.codificacao(Lista::Roteiro), Codificacao::Utf8Bom);  // ☃ is not in 1252
    QCOMPARE(a.doc.codificacao(Lista::Estilo), Codificacao::Utf16LeBom);
    QCOMPARE(conteudoPasta(pasta + "/IMG"), imagens);
    // After the round trip the workspace no longer holds the image; it exists only under the saved
    // folder.
    QVERIFY(!QFileInfo::exists(a.trabalho + "/IMG/TRANSP1.png"));
}

QTEST_GUILESS_MAIN(TstAbertura)
#include "tst_abertura.moc"
