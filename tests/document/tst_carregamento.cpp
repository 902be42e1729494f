/*
 * Checks how decidirCarregamento turns script lines, a slide number (0 for the cover) and an image
 * folder into a TranspCarregada that holds either the fields to show or an error text. A script
 * starts with a title line, an author line and the separator line. Blocks follow, each opened by
 * "$CAPA" or "$TRANSPn" and closed by "!(FDT)". initTestCase writes placeholder images into one
 * temporary folder that most tests share, and exemplo and comTransp build the scripts. Many checks
 * compare a field against its default to tell whether the loader reached that field or left it as
 * it was.
 */
#include <QtTest>

#include "document/carregamento.h"

namespace {
// Every script built here puts this exact text as its third line, after the title and author
// lines.
const QString kSeparador =
    QStringLiteral("//-------------------NÃO EDITE ACIMA DESTA LINHA-----------------");
// The error texts are compared whole. The cover and slide variants share the code 000001 and
// differ only in what was not found.
const QString kErroCapa = QStringLiteral(
    "ERRO 000001: A capa não foi encontrada no código de compilação!\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.\n"
    "Para maiores informações à respeito deste erro, por favor visite nossa docwiki.");
const QString kErroTransp = QStringLiteral(
    "ERRO 000001: A transparência selecionada não foi encontrada no código de compilação!\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.\n"
    "Para maiores informações à respeito deste erro, por favor visite nossa docwiki.");
const QString kErroImagem = QStringLiteral(
    "ERRO 000003: O arquivo de imagem não foi salvo corretamente.\n"
    "Verifique este erro clicando na aba Visualizar e depois no botão 'Código'.\n"
    "Para maiores informações à respeito deste erro, por favor visite nossa docwiki.");
const QString kErroTipo = QStringLiteral("Erro na configuração do tipo de transparência!");

// The worked example of the script format: a cover with an image and two slides.
QStringList exemplo() {
    // A slide block reads type, title, image line, caption and then content lines, and "*.*"
    // leaves a field empty. The cover block holds only the image line and the caption, because
    // title and authors come from the first two script lines.
    return {QStringLiteral("Relatório anual"),
            QStringLiteral("Rud Roror, Varad Rora"),
            kSeparador,
            QStringLiteral("$CAPA"),
            QStringLiteral("..\\IMG\\CAPA.jpg"),
            QStringLiteral("*.*"),
            QStringLiteral("!(FDT)"),
            QStringLiteral("$TRANSP1"),
            QStringLiteral("1"),
            QStringLiteral("Resultados"),
            QStringLiteral("..\\IMG\\TRANSP1.png"),
            QStringLiteral("Vendas por região"),
            QStringLiteral("As vendas cresceram no segundo semestre."),
            QStringLiteral("O Nordeste liderou o crescimento."),
            QStringLiteral("!(FDT)"),
            QStringLiteral("$TRANSP2"),
            QStringLiteral("5"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("!(FDT)")};
}

// Script head plus one slide block of the given body lines (closing marker included by caller).
QStringList comTransp(int numero, const QStringList& corpo) {
    // The cover block has an empty image and caption and is closed, so a test using this helper
    // only exercises the slide block it passes in.
    return QStringList{QStringLiteral("Título"),
                       QStringLiteral("Autor"),
                       kSeparador,
                       QStringLiteral("$CAPA"),
                       QStringLiteral("*.*"),
                       QStringLiteral("*.*"),
                       QStringLiteral("!(FDT)"),
                       QStringLiteral("$TRANSP%1").arg(numero)} +
           corpo;
}
}  // namespace

// Each private slot is one test function, and every slot ending in _data supplies the rows for the
// slot of the same name.
class TstCarregamento : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exemploCapa();
    void exemploTransp1();
    void exemploTranspVazia();
    void blocoAusente_data();
    void blocoAusente();
    void cabecalhoExato();
    void imagemAusente();
    void imagemPelaExtensaoDaLinha_data();
    void imagemPelaExtensaoDaLinha();
    void blocoCurto_data();
    void blocoCurto();
    void tipoInvalido_data();
    void tipoInvalido();
    void comentariosIgnorados();
    void linhasSobrando();
    void semFimDeBloco_data();
    void semFimDeBloco();
    void capaSemTituloNemAutor();

private:
    // Builds the absolute path inside the shared folder, which is the form the loader returns for
    // found images.
    QString arquivo(const QString& nome) const { return m_dir.filePath(nome); }
    void criar(const QString& nome) const;

    // Shared by every test in this class and removed with it when the test object is destroyed.
    QTemporaryDir m_dir;
};

// A QVERIFY failure here returns only from criar, so the calling test goes on and fails later on
// the missing file.
void TstCarregamento::criar(const QString& nome) const {
    QFile f(arquivo(nome));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("imagem");
}

void TstCarregamento::initTestCase() {
    QVERIFY(m_dir.isValid());
    // TRANSP2.png exists on purpose: exemploTranspVazia shows that "*.*" hides an image even when
    // the file is present.
    for (const char* nome : {"CAPA.jpg", "TRANSP1.png", "TRANSP2.png", "TRANSP4.png"})
        criar(QString::fromLatin1(nome));
}

void TstCarregamento::exemploCapa() {
    const TranspCarregada r = decidirCarregamento(exemplo(), 0, m_dir.path());
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.tipo, 0);
    // The script writes "..\\IMG\\CAPA.jpg", but the file is looked up by block name and extension
    // inside the given folder, giving arquivo("CAPA.jpg").
    QCOMPARE(r.imagem, arquivo("CAPA.jpg"));
    QCOMPARE(r.caminhoImagem, arquivo("CAPA.jpg"));
    QCOMPARE(r.legenda, QString());
    QCOMPARE(r.tituloPrevia, QStringLiteral("Relatório anual"));
    QCOMPARE(r.tituloEdicao, QStringLiteral("Relatório anual"));
    QVERIFY(!r.apresTitulo);
    QCOMPARE(r.textoPrevia, QStringLiteral("Rud Roror, Varad Rora"));
    QCOMPARE(r.conteudo, QStringList{QStringLiteral("Rud Roror, Varad Rora")});
    QCOMPARE(r.conteudoSomenteLeitura, true);
}

void TstCarregamento::exemploTransp1() {
    // Slide 1 of the example has type 1, a title, an image, a caption and two content lines.
    const TranspCarregada r = decidirCarregamento(exemplo(), 1, m_dir.path());
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.tipo, 1);
    QCOMPARE(r.tituloPrevia, QStringLiteral("Resultados"));
    QCOMPARE(r.tituloEdicao, QStringLiteral("Resultados"));
    QCOMPARE(r.imagem, arquivo("TRANSP1.png"));
    QCOMPARE(r.caminhoImagem, arquivo("TRANSP1.png"));
    QCOMPARE(r.legenda, QStringLiteral("Vendas por região"));
    const QStringList linhas{QStringLiteral("As vendas cresceram no segundo semestre."),
                             QStringLiteral("O Nordeste liderou o crescimento.")};
    QCOMPARE(r.conteudo, linhas);
    // The preview text is the content lines joined with '\n'.
    QCOMPARE(r.textoPrevia, linhas.join(u'\n'));
    QCOMPARE(r.conteudoSomenteLeitura, false);
    QVERIFY(!r.apresTitulo);
}

void TstCarregamento::exemploTranspVazia() {
    // Every field of slide 2 is "*.*". The previews get placeholder texts, while the edit title
    // and the content stay empty.
    const TranspCarregada r = decidirCarregamento(exemplo(), 2, m_dir.path());
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.tipo, 5);
    QCOMPARE(r.tituloPrevia, QStringLiteral("Digite o título da transparência"));
    QCOMPARE(r.tituloEdicao, QString());
    // "*.*" hides the image even though TRANSP2.png exists.
    QCOMPARE(r.imagem, QString());
    QCOMPARE(r.caminhoImagem, QString());
    QCOMPARE(r.legenda, QString());
    QCOMPARE(r.textoPrevia,
             QStringLiteral("Digite seu conteúdo de texto para esta transparência aqui."));
    QCOMPARE(r.conteudo, QStringList());
    QCOMPARE(r.conteudoSomenteLeitura, false);
}

void TstCarregamento::blocoAusente_data() {
    QTest::addColumn<QStringList>("roteiro");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("erro");

    // mid(0, 15) keeps the title line through the "!(FDT)" that closes TRANSP1. Appending
    // "$TRANSP2" then leaves a header with nothing after it, which counts as not found.
    QStringList ultima = exemplo().mid(0, 15);
    ultima.append(QStringLiteral("$TRANSP2"));
    QTest::newRow("transp inexistente") << exemplo() << 3 << kErroTransp;
    QTest::newRow("cabeçalho na última linha") << ultima << 2 << kErroTransp;
    QTest::newRow("capa na última linha")
        << QStringList{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("$CAPA")} << 0
        << kErroCapa;
    // An empty script reports the cover error even for the cover number.
    QTest::newRow("roteiro vazio") << QStringList() << 0 << kErroCapa;
}

void TstCarregamento::blocoAusente() {
    QFETCH(QStringList, roteiro);
    QFETCH(int, numero);
    QFETCH(QString, erro);

    const TranspCarregada r = decidirCarregamento(roteiro, numero, m_dir.path());
    QCOMPARE(r.erro, erro);
    // Whenever the block is not found, type, preview title and read-only flag all stay at their
    // defaults.
    QVERIFY(!r.tipo && !r.tituloPrevia && !r.conteudoSomenteLeitura);
}

void TstCarregamento::cabecalhoExato() {
    // Slide 10's block stands first: slide 1 must not stop at it.
    QStringList roteiro =
        comTransp(10, {QStringLiteral("2"), QStringLiteral("Dez"), QStringLiteral("*.*"),
                       QStringLiteral("*.*"), QStringLiteral("*.*"), QStringLiteral("!(FDT)")});
    roteiro << QStringLiteral("$TRANSP1") << QStringLiteral("3") << QStringLiteral("Um")
            << QStringLiteral("*.*") << QStringLiteral("*.*") << QStringLiteral("*.*")
            << QStringLiteral("!(FDT)");
    // Looking up slide 1 has to skip the earlier "$TRANSP10" block and read type 3 from the later
    // "$TRANSP1" block.
    const TranspCarregada um = decidirCarregamento(roteiro, 1, m_dir.path());
    QCOMPARE(um.tipo, 3);
    QCOMPARE(um.tituloEdicao, QStringLiteral("Um"));
    const TranspCarregada dez = decidirCarregamento(roteiro, 10, m_dir.path());
    QCOMPARE(dez.tipo, 2);
    QCOMPARE(dez.tituloEdicao, QStringLiteral("Dez"));
}

void TstCarregamento::imagemAusente() {
    // An empty folder, so no image file can be found.
    QTemporaryDir vazia;
    QVERIFY(vazia.isValid());

    // Slide: the fields before the image stay filled; the path field names the failure.
    const TranspCarregada transp = decidirCarregamento(exemplo(), 1, vazia.path());
    QCOMPARE(transp.erro, kErroImagem);
    QCOMPARE(transp.tipo, 1);
    QCOMPARE(transp.tituloEdicao, QStringLiteral("Resultados"));
    QVERIFY(!transp.imagem);
    // The image path field carries only the short error code, not the full message.
    QCOMPARE(transp.caminhoImagem, QStringLiteral("ERRO 000003"));
    QVERIFY(!transp.legenda && !transp.conteudo && !transp.conteudoSomenteLeitura);

    // Cover: the path field is left as it was, and title and authors are not reached.
    const TranspCarregada capa = decidirCarregamento(exemplo(), 0, vazia.path());
    QCOMPARE(capa.erro, kErroImagem);
    QCOMPARE(capa.tipo, 0);
    QVERIFY(!capa.imagem && !capa.caminhoImagem);
    QVERIFY(!capa.legenda && !capa.tituloPrevia && !capa.textoPrevia);

    // Without an image folder nothing can be found either.
    QCOMPARE(decidirCarregamento(exemplo(), 1, QString()).erro, kErroImagem);
}

void TstCarregamento::imagemPelaExtensaoDaLinha_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("esperado");  // file name found, empty for ERRO 000003

    // Only the extension counts: the file is named after the block.
    QTest::newRow("outro número") << "..\\IMG\\TRANSP4.png"
                                  << "TRANSP2.png";
    QTest::newRow("só a extensão") << ".png"
                                   << "TRANSP2.png";
    // Extensions longer than three letters are kept.
    QTest::newRow("extensão de quatro letras") << "..\\IMG\\TRANSP2.jpeg"
                                               << "TRANSP2.jpeg";
    // Only the text after the last full stop is taken as the extension.
    QTest::newRow("dois pontos") << "..\\IMG\\TRANSP2.final.png"
                                 << "TRANSP2.png";
    // A full stop before the last five characters is not seen: the name has no extension.
    QTest::newRow("extensão de cinco letras") << "..\\IMG\\TRANSP2.webpx"
                                              << "";
    QTest::newRow("sem ponto") << "..\\IMG\\TRANSP2"
                               << "";
}

void TstCarregamento::imagemPelaExtensaoDaLinha() {
    QFETCH(QString, linha);
    QFETCH(QString, esperado);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // These files are created empty. TRANSP2.webpx exists, yet the five-letter row still fails
    // because its extension is never seen.
    for (const char* nome : {"TRANSP2.png", "TRANSP2.jpeg", "TRANSP2.webpx", "TRANSP4.png"}) {
        QFile f(dir.filePath(QString::fromLatin1(nome)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder with the expected name is not an image file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TRANSP2")));

    // Slide 2 with type 6. Its title, caption and content are all "*.*", so only the image line
    // varies between rows.
    const QStringList roteiro =
        comTransp(2, {QStringLiteral("6"), QStringLiteral("*.*"), linha, QStringLiteral("*.*"),
                      QStringLiteral("*.*"), QStringLiteral("!(FDT)")});
    const TranspCarregada r = decidirCarregamento(roteiro, 2, dir.path());
    // An empty expected name selects the error path.
    if (esperado.isEmpty()) {
        QCOMPARE(r.erro, kErroImagem);
        QCOMPARE(r.caminhoImagem, QStringLiteral("ERRO 000003"));
    } else {
        QCOMPARE(r.erro, QString());
        QCOMPARE(r.imagem, dir.filePath(esperado));
    }
}

void TstCarregamento::blocoCurto_data() {
    QTest::addColumn<QStringList>("corpo");
    QTest::addColumn<int>("presentes");  // how many fields were read

    // presentes counts the fields read before the early "!(FDT)": type, title, image and caption
    // in that order.
    QTest::newRow("termina após o tipo") << QStringList{"4", "!(FDT)"} << 1;
    QTest::newRow("termina após o título") << QStringList{"4", "Só título", "!(FDT)"} << 2;
    // "// nota" is skipped as a comment, so the marker after it ends the block before any content
    // line.
    QTest::newRow("termina após a legenda")
        << QStringList{"4", "T", "*.*", "Leg", "// nota", "!(FDT)"} << 4;
}

// Fields after an early "!(FDT)" are absent, so the editor keeps what they showed before.
void TstCarregamento::blocoCurto() {
    QFETCH(QStringList, corpo);
    QFETCH(int, presentes);

    const TranspCarregada r = decidirCarregamento(comTransp(1, corpo), 1, m_dir.path());
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.tipo, 4);
    // The truth value tells whether a field was set at all. A reached "*.*" field counts as set
    // even though it is empty.
    QCOMPARE(bool(r.tituloPrevia), presentes >= 2);
    QCOMPARE(bool(r.tituloEdicao), presentes >= 2);
    QCOMPARE(bool(r.imagem), presentes >= 3);
    QCOMPARE(bool(r.caminhoImagem), presentes >= 3);
    QCOMPARE(bool(r.legenda), presentes >= 4);
    // Preview text and content stay untouched because no content line was reached.
    QVERIFY(!r.textoPrevia && !r.conteudo);
    QCOMPARE(r.conteudoSomenteLeitura, false);
}

void TstCarregamento::tipoInvalido_data() {
    QTest::addColumn<QStringList>("corpo");
    QTest::addColumn<QString>("erro");

    // Types 8 and 0 are out of range. Only types 1 to 6 appear as valid elsewhere in these tests.
    QTest::newRow("fora da faixa") << QStringList{"8", "T", "!(FDT)"} << kErroTipo;
    QTest::newRow("zero") << QStringList{"0", "T", "!(FDT)"} << kErroTipo;
    // A block with no type line before the marker gets the same type error as an out-of-range
    // number.
    QTest::newRow("sem linha de tipo") << QStringList{"// só comentário", "!(FDT)"} << kErroTipo;
    // A line that does not read as an integer is quoted in its own message rather than getting the
    // type error.
    QTest::newRow("não inteiro") << QStringList{"tipo 3", "T", "!(FDT)"}
                                 << QStringLiteral("'tipo 3' não é um número inteiro válido.");
    QTest::newRow("fracionário") << QStringList{"2.5", "T", "!(FDT)"}
                                 << QStringLiteral("'2.5' não é um número inteiro válido.");
}

void TstCarregamento::tipoInvalido() {
    QFETCH(QStringList, corpo);
    QFETCH(QString, erro);

    const TranspCarregada r = decidirCarregamento(comTransp(1, corpo), 1, m_dir.path());
    QCOMPARE(r.erro, erro);
    QVERIFY(!r.tipo && !r.tituloPrevia && !r.conteudoSomenteLeitura);
}

void TstCarregamento::comentariosIgnorados() {
    // Lines starting with "//", the bare "//" included, are skipped before the type, between
    // fields and inside the content.
    const QStringList roteiro = comTransp(
        1, {"// antes do tipo", "2", "// entre campos", "Título", "*.*", "// x", "Legenda",
            "Linha 1", "// comentário no meio", "Linha 2", "//", "*.*", "!(FDT)"});
    const TranspCarregada r = decidirCarregamento(roteiro, 1, m_dir.path());
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.tipo, 2);
    QCOMPARE(r.tituloEdicao, QStringLiteral("Título"));
    // The third field read is "*.*", so the image stays empty even though TRANSP1.png exists in
    // the folder.
    QCOMPARE(r.imagem, QString());
    QCOMPARE(r.legenda, QStringLiteral("Legenda"));
    // A later "*.*" is an ordinary content line.
    const QStringList linhas{"Linha 1", "Linha 2", "*.*"};
    QCOMPARE(r.conteudo, linhas);
    QCOMPARE(r.textoPrevia, QStringLiteral("Linha 1\nLinha 2\n*.*"));
}

// Lines after the last field and before "!(FDT)" are ignored, never walked forever.
void TstCarregamento::linhasSobrando() {
    const TranspCarregada transp = decidirCarregamento(
        comTransp(1, {"1", "T", "*.*", "*.*", "*.*", "mais", "outra", "!(FDT)"}), 1, m_dir.path());
    QCOMPARE(transp.erro, QString());
    // The only content line is "*.*", so the content is empty and the preview falls back to its
    // placeholder.
    QCOMPARE(transp.conteudo, QStringList());
    QCOMPARE(transp.textoPrevia,
             QStringLiteral("Digite seu conteúdo de texto para esta transparência aqui."));

    // Cover block with an empty image, the caption "Leg" and one extra line "sobra" before the
    // marker, which is ignored.
    const QStringList capa{"T", "A", kSeparador, "$CAPA", "*.*", "Leg", "sobra", "!(FDT)"};
    const TranspCarregada r = decidirCarregamento(capa, 0, m_dir.path());
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.legenda, QStringLiteral("Leg"));
    QCOMPARE(r.tituloPrevia, QStringLiteral("T"));
}

// Both rows run out of lines without a closing marker. The expected error then names "!(FDT)".
void TstCarregamento::semFimDeBloco_data() {
    QTest::addColumn<QStringList>("roteiro");
    QTest::addColumn<int>("numero");

    // A slide whose content runs to the end of the script without a marker.
    QTest::newRow("transp") << comTransp(1, {"1", "T", "*.*", "*.*", "conteúdo", "mais"}) << 1;
    QTest::newRow("capa") << QStringList{"T", "A", kSeparador, "$CAPA", "*.*", "*.*"} << 0;
}

void TstCarregamento::semFimDeBloco() {
    QFETCH(QStringList, roteiro);
    QFETCH(int, numero);

    const TranspCarregada r = decidirCarregamento(roteiro, numero, m_dir.path());
    QVERIFY(r.erro.contains(QStringLiteral("!(FDT)")));
    // No content is handed over when the block does not close.
    QVERIFY(!r.conteudo && !r.conteudoSomenteLeitura);
}

void TstCarregamento::capaSemTituloNemAutor() {
    // The new-presentation script, with the cover block ending right after its header.
    const QStringList roteiro{"Apresentação sem título", "Tramontela", kSeparador, "$CAPA",
                              "!(FDT)"};
    const TranspCarregada r = decidirCarregamento(roteiro, 0, m_dir.path());
    QCOMPARE(r.erro, QString());
    QCOMPARE(r.tipo, 0);
    QVERIFY(!r.imagem && !r.caminhoImagem && !r.legenda);
    QCOMPARE(r.apresTitulo, QStringLiteral("Apresentação sem título"));
    QCOMPARE(r.tituloPrevia, QStringLiteral("Digite o título da apresentação"));
    QVERIFY(!r.tituloEdicao);  // left as it was
    QCOMPARE(r.textoPrevia,
             QStringLiteral("Nome do Autor, Nome do Segundo Autor, Nome do Terceiro Autor, "
                            "Nome do Autor nºx."));
    QCOMPARE(r.conteudo, QStringList());
    QCOMPARE(r.conteudoSomenteLeitura, true);
}

// Runs the tests under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TstCarregamento)
#include "tst_carregamento.moc"
