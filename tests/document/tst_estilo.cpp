/*
 * Checks the stylesheet functions. localizarEstilo finds the line of a key inside its block or
 * throws Erro, and lerValorEstilo reads the number after "COR:" or "TAM:" as a quint32 in a given
 * locale. linhaCor, linhaTamanho and linhaOpcao write lines that must read back through both
 * functions. decidirEstilo fills an EstiloAplicado field by field and stops at the first failure,
 * keeping the error text. A block opens with a header such as "$TRANSP" or "$FNT" and ends at
 * "!(FDD)", and the helpers build sheets either from the template or from single blocks.
 */
#include <QtTest>

#include "document/documento.h"
#include "document/erro.h"
#include "document/estilo.h"

namespace {
// The stylesheet end marker. The script's "!(FDT)" does not end a block here.
const QString kFimTransp = QStringLiteral("!(FDD)");

// The template with some lines replaced (index -> new text).
QStringList modelo(const QMap<int, QString>& trocas = {}) {
    QStringList linhas = Documento::estiloInicial();
    // Keys must be valid indices of the template, which has 20 lines.
    for (auto it = trocas.cbegin(); it != trocas.cend(); ++it) linhas[it.key()] = it.value();
    return linhas;
}

// One block and the empty line that ends every stylesheet (the last line is never examined).
QStringList bloco(const QString& cabecalho, const QStringList& corpo) {
    // The trailing empty line keeps the end marker off the last line, so the marker is examined.
    return QStringList{cabecalho} + corpo + QStringList{kFimTransp, QString()};
}

// "-" marks a field that decidirEstilo never set.
QString opcional(const std::optional<quint32>& v) {
    return v ? QString::number(*v) : QStringLiteral("-");
}

QString opcional(const std::optional<bool>& v) {
    // A set bool is written as 0 or 1.
    return v ? QString::number(int(*v)) : QStringLiteral("-");
}

// The fields in the order they are applied, "-" for the ones not reached.
QString resumo(const EstiloAplicado& e) {
    return QStringList{opcional(e.corTransp),   opcional(e.borda),        opcional(e.fonte),
                       opcional(e.corFonte),    opcional(e.tamanhoFonte), opcional(e.mostrarTransp),
                       opcional(e.mostrarLogo), opcional(e.mostrarData)}
        .join(u' ');
}

QString ausente(const QString& chave, const QString& bloco, const QString& linha) {
    // The expected text names the key, the block header and the line prefix searched for.
    return QStringLiteral("A folha de estilos não contém a propriedade %1 (bloco %2, linha %3).")
        .arg(chave, bloco, linha);
}
}  // namespace

class TstEstilo : public QObject {
    Q_OBJECT

private slots:
    void chavesNoModelo_data();
    void chavesNoModelo();
    void chaveDesconhecida();
    void linhasIncomuns_data();
    void linhasIncomuns();
    void propriedadeAusente_data();
    void propriedadeAusente();
    void valor_data();
    void valor();
    void escrita_data();
    void escrita();
    void decisao_data();
    void decisao();
};

void TstEstilo::chavesNoModelo_data() {
    QTest::addColumn<QString>("chave");
    QTest::addColumn<int>("indice");
    // Each row gives the template line that localizarEstilo returns for the key.
    QTest::newRow("COR_TRANSP") << ChaveEstilo::CorTransp << 5;
    QTest::newRow("APL_BORDA") << ChaveEstilo::AplBorda << 2;
    QTest::newRow("APL_TODOS") << ChaveEstilo::AplTodos << 3;
    QTest::newRow("APL_FONTE") << ChaveEstilo::AplFonte << 4;
    QTest::newRow("TAM_FONTE") << ChaveEstilo::TamFonte << 9;
    QTest::newRow("COR_FONTE") << ChaveEstilo::CorFonte << 10;
    QTest::newRow("MSTR_DATA") << ChaveEstilo::MstrData << 14;
    QTest::newRow("MSTR_LOGO") << ChaveEstilo::MstrLogo << 15;
    QTest::newRow("MSTR_TRANSP") << ChaveEstilo::MstrTransp << 16;
}

void TstEstilo::chavesNoModelo() {
    QFETCH(QString, chave);
    QFETCH(int, indice);
    QCOMPARE(localizarEstilo(Documento::estiloInicial(), chave), indice);
}

void TstEstilo::chaveDesconhecida() {
    // Lookup is exact and case-sensitive. An unknown key, the empty one included, gets a message
    // naming no key.
    for (const QString& chave : {QStringLiteral("COR"), QStringLiteral("cor_transp"), QString()}) {
        try {
            localizarEstilo(Documento::estiloInicial(), chave);
            QFAIL(qPrintable(chave));
        } catch (const Erro& e) {
            QCOMPARE(e.texto(), QStringLiteral("O valor declarado está incorreto!"));
        }
    }
}

void TstEstilo::linhasIncomuns_data() {
    QTest::addColumn<QStringList>("estilo");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<int>("indice");
    const QString transp = QStringLiteral("$TRANSP");
    // One leading character before the option is accepted, whether a space or '0'.
    QTest::newRow("branco antes da opção")
        << bloco(transp, {" TLBD"}) << ChaveEstilo::AplBorda << 1;
    QTest::newRow("zero antes da opção") << bloco(transp, {"0TLBD"}) << ChaveEstilo::AplBorda << 1;
    QTest::newRow("zero antes, desligada")
        << bloco(transp, {"0!TLB", "0TLB", "!TLBD"}) << ChaveEstilo::AplBorda << 3;
    QTest::newRow("opção com seis caracteres")
        << bloco(transp, {"00TLBD", " !TLBD", "TLBD"}) << ChaveEstilo::AplBorda << 3;
    QTest::newRow("branco depois da opção")
        << bloco(transp, {"TLBD ", "tlbd", "TLBD"}) << ChaveEstilo::AplBorda << 3;
    QTest::newRow("COR: sozinho e com branco antes")
        << bloco(transp, {"COR:", " COR:1", "cor:1", "COR:7"}) << ChaveEstilo::CorTransp << 4;
    QTest::newRow("ordem livre") << bloco(transp, {"COR:3", "TLTT", "!TLBD"})
                                 << ChaveEstilo::AplBorda << 3;
    QTest::newRow("primeiro cabeçalho vale")
        << bloco(transp, {"COR:1"}) + bloco(transp, {"COR:2"}) << ChaveEstilo::CorTransp << 1;
    QTest::newRow("tamanho não é cor")
        << bloco(QStringLiteral("$FNT"), {"TAM:16", "COR:5"}) << ChaveEstilo::CorFonte << 2;
}

void TstEstilo::linhasIncomuns() {
    QFETCH(QStringList, estilo);
    QFETCH(QString, chave);
    QFETCH(int, indice);
    QCOMPARE(localizarEstilo(estilo, chave), indice);
}

void TstEstilo::propriedadeAusente_data() {
    QTest::addColumn<QStringList>("estilo");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("erro");
    const QString transp = QStringLiteral("$TRANSP");
    const QString corTransp = ausente(ChaveEstilo::CorTransp, transp, "COR:");
    // Replacing the template's colour line with "//" leaves "$TRANSP" without one.
    QTest::newRow("linha ausente") << modelo({{5, "//"}}) << ChaveEstilo::CorTransp << corTransp;
    QTest::newRow("linha depois do fim do bloco")
        << bloco(transp, {"TLTT"}) + QStringList{"COR:1", ""} << ChaveEstilo::CorTransp
        << corTransp;
    QTest::newRow("só com opções inválidas") << bloco(transp, {"00TLBD"}) << ChaveEstilo::AplBorda
                                             << ausente(ChaveEstilo::AplBorda, transp, "TLBD");
    // The font colour lives in "$FNT" only; the slide colour line does not stand in for it.
    QTest::newRow("cor só em outro bloco")
        << bloco(transp, {"COR:1"}) + bloco("$FNT", {"TAM:16"}) << ChaveEstilo::CorFonte
        << ausente(ChaveEstilo::CorFonte, "$FNT", "COR:");
    // The header "$OP0", written with a zero, does not match "$OPO", so the logo key's block is
    // missing.
    QTest::newRow("bloco ausente") << modelo({{13, "$OP0"}}) << ChaveEstilo::MstrLogo
                                   << ausente(ChaveEstilo::MstrLogo, "$OPO", "TLLG");
    // "!(FDT)" is not an end marker and the next line is emptied, so the "$OPO" block never closes
    // and the key is reported missing.
    QTest::newRow("fim ausente") << modelo({{17, "!(FDT)"}, {18, ""}}) << ChaveEstilo::MstrLogo
                                 << ausente(ChaveEstilo::MstrLogo, "$OPO", "TLLG");
    QTest::newRow("fim na última linha")
        << QStringList{transp, "COR:1", kFimTransp} << ChaveEstilo::CorTransp << corTransp;
    QTest::newRow("cabeçalho na última linha")
        << QStringList{"//", transp} << ChaveEstilo::CorTransp << corTransp;
    QTest::newRow("folha vazia") << QStringList() << ChaveEstilo::TamFonte
                                 << ausente(ChaveEstilo::TamFonte, "$FNT", "TAM:");
}

void TstEstilo::propriedadeAusente() {
    QFETCH(QStringList, estilo);
    QFETCH(QString, chave);
    QFETCH(QString, erro);
    try {
        const int indice = localizarEstilo(estilo, chave);
        QFAIL(qPrintable(QStringLiteral("encontrou a linha %1").arg(indice)));
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), erro);
    }
}

void TstEstilo::valor_data() {
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("linha");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<quint32>("esperado");
    const QString pt = QStringLiteral("pt_BR");
    const QString en = QStringLiteral("en_US");
    // The text reads as a signed 64-bit integer and keeps the low 32 bits, so -1 gives 0xFFFFFFFF.
    // 4294967296, which is 2^32, wraps to 0.
    QTest::newRow("branco com sinal") << pt << "COR:-1" << true << 0xFFFFFFFFu;
    QTest::newRow("branco sem sinal") << pt << "COR:4294967295" << true << 0xFFFFFFFFu;
    QTest::newRow("branco depois dos dois pontos") << pt << "COR: -1" << true << 0xFFFFFFFFu;
    // White space is removed everywhere after the colon: "- 1 6" reads as -16, which is
    // 0xFFFFFFF0.
    QTest::newRow("brancos no meio") << pt << "COR:- 1 6" << true << 0xFFFFFFF0u;
    QTest::newRow("preto") << pt << "COR:-16777216" << true << 0xFF000000u;
    QTest::newRow("bits acima de 32 caem") << pt << "COR:4294967296" << true << 0u;
    // Decimals are cut toward zero in the locale's own format: "20,5" gives 20, and "-20,5" gives
    // -20, which is 2^32 - 20 = 0xFFFFFFEC.
    QTest::newRow("vírgula em pt_BR") << pt << "TAM:20,5" << true << 20u;
    QTest::newRow("negativo trunca para zero") << pt << "TAM:-20,5" << true << 0xFFFFFFECu;
    QTest::newRow("expoente") << pt << "TAM:1e1" << true << 10u;
    // In pt_BR "." groups thousands; group separators are refused, so neither reads.
    QTest::newRow("ponto em pt_BR") << pt << "TAM:20.5" << false << 0u;
    QTest::newRow("milhar em pt_BR") << pt << "TAM:1.500" << false << 0u;
    QTest::newRow("ponto em en_US") << en << "TAM:20.5" << true << 20u;
    QTest::newRow("vírgula em en_US") << en << "TAM:20,5" << false << 0u;
    QTest::newRow("milhar em en_US") << en << "TAM:1,500" << false << 0u;
    QTest::newRow("texto") << pt << "COR:abc" << false << 0u;
    QTest::newRow("vazio") << pt << "COR:" << false << 0u;
    QTest::newRow("só brancos") << pt << "COR:  " << false << 0u;
    QTest::newRow("sem dois pontos") << pt << "COR16" << false << 0u;
    QTest::newRow("segundos dois pontos") << pt << "COR:1:2" << false << 0u;
    QTest::newRow("infinito") << en << "COR:inf" << false << 0u;
    QTest::newRow("não número") << en << "COR:nan" << false << 0u;
    // 1e19 is above the signed 64-bit maximum and is refused, while -2^63 is accepted and its low
    // 32 bits are 0.
    QTest::newRow("acima de 64 bits") << en << "COR:1e19" << false << 0u;
    QTest::newRow("menor valor de 64 bits") << en << "COR:-9223372036854775808" << true << 0u;
}

void TstEstilo::valor() {
    QFETCH(QString, local);
    QFETCH(QString, linha);
    QFETCH(bool, valido);
    QFETCH(quint32, esperado);
    try {
        // If the reader throws, the catch branch requires that the row was marked invalid.
        QCOMPARE(lerValorEstilo(linha, QLocale(local)), esperado);
        QVERIFY(valido);
    } catch (const Erro& e) {
        QVERIFY2(!valido, qPrintable(e.texto()));
        QVERIFY2(e.texto().endsWith(QStringLiteral("' não é um número válido.")),
                 qPrintable(e.texto()));
    }
}

void TstEstilo::escrita_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<quint32>("lido");
    const QLocale pt(QStringLiteral("pt_BR"));
    const QLocale en(QStringLiteral("en_US"));
    // Colours are written as signed 32-bit decimals, so 0xFFFFFFFF becomes "COR:-1".
    QTest::newRow("branco") << linhaCor(0xFFFFFFFF) << "COR:-1" << pt << 0xFFFFFFFFu;
    QTest::newRow("preto") << linhaCor(0xFF000000) << "COR:-16777216" << pt << 0xFF000000u;
    QTest::newRow("transparente") << linhaCor(0) << "COR:0" << pt << 0u;
    QTest::newRow("maior positivo")
        << linhaCor(0x7FFFFFFF) << "COR:2147483647" << pt << 0x7FFFFFFFu;
    // Sizes use the locale's decimal separator and no thousands separator. Reading them back cuts
    // 20.5 to 20 and 0.1 to 0.
    QTest::newRow("tamanho inteiro") << linhaTamanho(16, pt) << "TAM:16" << pt << 16u;
    QTest::newRow("tamanho pt_BR") << linhaTamanho(20.5, pt) << "TAM:20,5" << pt << 20u;
    QTest::newRow("tamanho en_US") << linhaTamanho(20.5, en) << "TAM:20.5" << en << 20u;
    QTest::newRow("sem separador de milhar")
        << linhaTamanho(12345678, pt) << "TAM:12345678" << pt << 12345678u;
    QTest::newRow("decimal curto") << linhaTamanho(0.1, pt) << "TAM:0,1" << pt << 0u;
    QTest::newRow("opção ligada") << linhaOpcao("TLBD", true) << "TLBD" << pt << 0u;
    // A disabled option is written with a leading '!'.
    QTest::newRow("opção desligada") << linhaOpcao("TLBD", false) << "!TLBD" << pt << 0u;
}

void TstEstilo::escrita() {
    QFETCH(QString, linha);
    QFETCH(QString, esperado);
    QFETCH(QLocale, local);
    QFETCH(quint32, lido);
    QCOMPARE(linha, esperado);
    // What is written reads back through the lookup and the value reader.
    QString chave = ChaveEstilo::AplBorda;
    // The prefix picks the key, and every colour line is checked as the font colour in a "$FNT"
    // block.
    if (linha.startsWith(QStringLiteral("TAM:"))) chave = ChaveEstilo::TamFonte;
    if (linha.startsWith(QStringLiteral("COR:"))) chave = ChaveEstilo::CorFonte;
    const bool opcao = chave == ChaveEstilo::AplBorda;
    QCOMPARE(localizarEstilo(bloco(opcao ? "$TRANSP" : "$FNT", {linha}), chave), 1);
    if (!opcao) QCOMPARE(lerValorEstilo(linha, local), lido);
}

void TstEstilo::decisao_data() {
    QTest::addColumn<QStringList>("estilo");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("erro");
    const QString kDocWiki =
        QStringLiteral("Para maiores informações sobre este erro visite nossa DocWiki.");

    // corTransp borda fonte corFonte tamanho transp logo data
    QTest::newRow("modelo") << modelo() << "0 0 0 - 16 1 1 0"
                            << "";
    // corFonte and the font field are set only when both "TLTT" and "TLFT" are on. "TAM:20,5" is
    // applied as 20.
    QTest::newRow("tudo ligado") << modelo({{2, "TLBD"},
                                            {3, "TLTT"},
                                            {4, "TLFT"},
                                            {5, "COR:-1"},
                                            {9, "TAM:20,5"},
                                            {10, "COR:-16777216"},
                                            {14, "TLDT"},
                                            {15, "!TLLG"},
                                            {16, "!TLFN"}})
                                 << "4294967295 1 1 4278190080 20 0 0 1"
                                 << "";
    QTest::newRow("borda com branco antes") << modelo({{2, " TLBD"}}) << "0 0 0 - 16 1 1 0"
                                            << "";
    // With only one of "TLTT" and "TLFT" on, the invalid "COR:x" is never read as a number.
    QTest::newRow("todos sem fonte") << modelo({{3, "TLTT"}, {10, "COR:x"}}) << "0 0 0 - 16 1 1 0"
                                     << "";
    QTest::newRow("fonte sem todos") << modelo({{4, "TLFT"}}) << "0 0 0 - 16 1 1 0"
                                     << "";
    // With both on, an invalid font colour leaves the font field unset as well, and every later
    // field stays unset.
    QTest::newRow("cor da fonte inválida")
        << modelo({{3, "TLTT"}, {4, "TLFT"}, {10, "COR:x"}}) << "0 0 - - - - - -"
        << "'x' não é um número válido.";
    // The font colour line is looked up even when the font colour is off.
    QTest::newRow("cor da fonte ausente") << modelo({{10, "//"}}) << "0 0 - - - - - -"
                                          << ausente(ChaveEstilo::CorFonte, "$FNT", "COR:");
    // The slide colour is applied first, so its absence leaves every field unset.
    QTest::newRow("cor da transparência ausente")
        << modelo({{5, "//"}}) << "- - - - - - - -"
        << ausente(ChaveEstilo::CorTransp, "$TRANSP", "COR:");
    // The message quotes only the text after the colon.
    QTest::newRow("tamanho inválido") << modelo({{9, "TAM:16px"}}) << "0 0 0 - - - - -"
                                      << "'16px' não é um número válido.";
    // decidirEstilo refuses the leading '0' that localizarEstilo accepts and reports the
    // special-setting error, with the same holding for a leading space in the rows below.
    QTest::newRow("última transparência")
        << modelo({{16, "0TLFN"}}) << "0 0 0 - 16 - - -"
        << "ERRO 000010: Falha nas configurações especiais (Última transparência).\n" + kDocWiki;
    QTest::newRow("logo") << modelo({{15, " TLLG"}}) << "0 0 0 - 16 1 - -"
                          << "ERRO 000011: Falha nas configurações especiais (Logo TL).\n" +
                                 kDocWiki;
    QTest::newRow("data") << modelo({{14, "0TLDT"}}) << "0 0 0 - 16 1 1 -"
                          << "ERRO 000012: Falha nas configurações especiais (Data).\n" + kDocWiki;
}

void TstEstilo::decisao() {
    QFETCH(QStringList, estilo);
    QFETCH(QString, campos);
    QFETCH(QString, erro);
    // pt_BR makes ',' the decimal separator, as the template's size lines expect.
    const EstiloAplicado e = decidirEstilo(estilo, QLocale(QStringLiteral("pt_BR")));
    QCOMPARE(resumo(e), campos);
    QCOMPARE(e.erro, erro);
}

QTEST_GUILESS_MAIN(TstEstilo)
#include "tst_estilo.moc"
