/*
 * Checks with Qt Test how the update manifest line is read; its fields are separated by '=', and
 * the installer address kUrl holds two '=' of its own. versaoEmDia compares the build after the
 * fourth '=' with the installed number. It throws Erro with kInvalido on any malformed line.
 * lerManifesto builds the "Adquirindo" label from the text before the first '=' and takes the
 * address after it.
 */
#include <QtTest>

#include "app/manifesto.h"
#include "document/erro.h"

namespace {
const QString kInvalido = QStringLiteral(
    "O arquivo de atualização recebido do servidor não é válido.\nTente novamente mais tarde.");
const QString kUrl = QStringLiteral("https://exemplo.com.br/baixar?arquivo=IFVS.exe&canal=beta");
}  // namespace

class TstManifesto : public QObject {
    Q_OBJECT

private slots:
    void versao_data();
    void versao();
    void manifestoInvalido_data();
    void manifestoInvalido();
    void leitura_data();
    void leitura();
    void leituraRecomecaACadaChamada();
};

void TstManifesto::versao_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<int>("numeroVersao");
    QTest::addColumn<bool>("emDia");

    // kUrl holds two '=', so each line has four and the build is the fifth field. The line counts
    // as up to date when that build is not above the installed number: 8 against 7 is not, -3
    // against 7 is.
    QTest::newRow("mesma build") << "Folhavista 0.9.6=" + kUrl + "=7" << 7 << true;
    QTest::newRow("build maior") << "Folhavista 0.9.6=" + kUrl + "=8" << 7 << false;
    QTest::newRow("build menor") << "Folhavista 0.9.6=" + kUrl + "=6" << 7 << true;
    QTest::newRow("build de vários dígitos") << "x=" + kUrl + "=120" << 7 << false;
    QTest::newRow("negativa") << "x=" + kUrl + "=-3" << 7 << true;
    // Empty label and address still pass; only the build is read.
    QTest::newRow("campos vazios") << "====7" << 7 << true;
    QTest::newRow("outra versão instalada") << "x=" + kUrl + "=8" << 8 << true;
}

void TstManifesto::versao() {
    QFETCH(QString, linha);
    QFETCH(int, numeroVersao);
    QFETCH(bool, emDia);
    QCOMPARE(versaoEmDia(linha, numeroVersao), emDia);
}

void TstManifesto::manifestoInvalido_data() {
    QTest::addColumn<QString>("linha");

    QTest::newRow("linha vazia") << "";
    QTest::newRow("sem =") << "Folhavista";
    // Fewer than four '=' leave no build field, even when the address carries '=' of its own.
    QTest::newRow("três =") << "Folhavista=https://a/b?c=1&d=2";
    QTest::newRow("endereço sem =") << "Folhavista=https://a/IFVS.exe=8";
    QTest::newRow("build vazia") << "x=" + kUrl + "=";
    QTest::newRow("build com letra") << "x=" + kUrl + "=8a";
    QTest::newRow("build fracionária") << "x=" + kUrl + "=8.5";
    // A fifth '=' is rejected here, though lerManifesto ignores anything after the fourth.
    QTest::newRow("quinto =") << "x=" + kUrl + "=8=9";
    // A build too large to parse as an integer is rejected as malformed.
    QTest::newRow("fora do intervalo") << "x=" + kUrl + "=99999999999";
}

void TstManifesto::manifestoInvalido() {
    QFETCH(QString, linha);
    try {
        versaoEmDia(linha, 7);
        // Reached only if the line was accepted.
        QFAIL("accepted");
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), kInvalido);
    }
}

void TstManifesto::leitura_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("url");

    QTest::newRow("endereço com dois =") << "Folhavista 0.9.6 Beta=" + kUrl + "=8"
                                         << "Adquirindo Folhavista 0.9.6 Beta" << kUrl;
    // The address runs from the first '=' up to the fourth; the rest of the line is dropped.
    QTest::newRow("depois do quarto = ignorado") << "Nova=" + kUrl + "=8=lixo=mais"
                                                 << "Adquirindo Nova" << kUrl;
    QTest::newRow("rótulo vazio") << "=" + kUrl + "=8"
                                  << "Adquirindo " << kUrl;
    QTest::newRow("acentos") << "Versão ação=" + kUrl + "=9"
                             << "Adquirindo Versão ação" << kUrl;
    // With only two '=', the address runs to the end of the line.
    QTest::newRow("só dois =") << "Rótulo=https://a?b=c"
                               << "Adquirindo Rótulo"
                               << "https://a?b=c";
}

void TstManifesto::leitura() {
    QFETCH(QString, linha);
    QFETCH(QString, texto);
    QFETCH(QString, url);
    const Manifesto m = lerManifesto(linha);
    QCOMPARE(m.textoAquisicao, texto);
    QCOMPARE(m.urlInstalador, url);
}

void TstManifesto::leituraRecomecaACadaChamada() {
    // A second call on the same line gives the same result, so nothing from the first call carries
    // over.
    const QString linha = "Folhavista=" + kUrl + "=8";
    lerManifesto(linha);
    const Manifesto segunda = lerManifesto(linha);
    QCOMPARE(segunda.textoAquisicao, QStringLiteral("Adquirindo Folhavista"));
    QCOMPARE(segunda.urlInstalador, kUrl);
}

// QTEST_APPLESS_MAIN runs the cases without creating a QCoreApplication.
QTEST_APPLESS_MAIN(TstManifesto)
#include "tst_manifesto.moc"
