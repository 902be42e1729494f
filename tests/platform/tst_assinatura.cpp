/*
 * Checks Ed25519 signature verification and the decoding of a signature from text. Keys and
 * signatures come from the openssl command, run in a temporary folder. initTestCase runs first: it
 * creates two key pairs, writes a 70000-byte file and a one-byte file, signs both with the first
 * key, and stores everything in members the data functions read. Each verification row runs twice,
 * on bytes through assinaturaConfere and on a written file through verificarArquivoAssinado, and
 * the two results must agree. The file form throws Erro with a fixed message instead of returning
 * false.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "document/erro.h"
#include "platform/assinatura.h"
#include "support/servidorhttps.h"

namespace {
QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    // Returns an empty array when the file cannot be opened; the size checks in initTestCase catch
    // that.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void gravar(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(dados), dados.size());
}

QByteArray trocarByte(QByteArray dados, qsizetype pos) {
    // Flips the lowest bit of one byte, giving data of the same length that differs only at that
    // position.
    dados[pos] = char(dados[pos] ^ 0x01);
    return dados;
}
}  // namespace

// Keys and signatures come from the openssl command line, not from the code under test.
class TstAssinatura : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void verificacao_data();
    void verificacao();
    void arquivoAusente();
    void textoDaAssinatura_data();
    void textoDaAssinatura();

private:
    QString caminho(const QString& nome) const { return m_pasta.filePath(nome); }
    QByteArray gerarChave(const QString& nome);
    QByteArray assinar(const QString& chave, const QString& arquivo);

    QTemporaryDir m_pasta;
    QByteArray m_publica;
    QByteArray m_outraPublica;
    QByteArray m_conteudo;
    QByteArray m_assinatura;
    QByteArray m_assinaturaPequeno;
};

QByteArray TstAssinatura::gerarChave(const QString& nome) {
    // Writes nome.pem (private) and nome.der (public) into the temporary folder. Returns empty if
    // either openssl step fails.
    if (!executarOpenssl({"genpkey", "-algorithm", "ed25519", "-out", nome + ".pem"},
                         m_pasta.path()) ||
        !executarOpenssl(
            {"pkey", "-in", nome + ".pem", "-pubout", "-outform", "DER", "-out", nome + ".der"},
            m_pasta.path()))
        return {};
    // The last 32 bytes of the DER public key are the raw key.
    return ler(caminho(nome + ".der")).right(32);
}

QByteArray TstAssinatura::assinar(const QString& chave, const QString& arquivo) {
    // -rawin signs the file bytes themselves, giving a 64-byte signature in arquivo.sig. Returns
    // empty on failure.
    if (!executarOpenssl({"pkeyutl", "-sign", "-rawin", "-inkey", chave + ".pem", "-in", arquivo,
                          "-out", arquivo + ".sig"},
                         m_pasta.path()))
        return {};
    return ler(caminho(arquivo + ".sig"));
}

void TstAssinatura::initTestCase() {
    QVERIFY(m_pasta.isValid());
    m_publica = gerarChave(QStringLiteral("fabricante"));
    m_outraPublica = gerarChave(QStringLiteral("outro"));
    QCOMPARE(m_publica.size(), 32);
    QCOMPARE(m_outraPublica.size(), 32);
    // Fixed pattern of 70000 bytes, which is larger than 64 KiB.
    for (int i = 0; i < 70000; ++i) m_conteudo.append(char(i * 31 % 251));
    gravar(caminho(QStringLiteral("IFVS.exe")), m_conteudo);
    gravar(caminho(QStringLiteral("pequeno.exe")), QByteArray("a"));
    m_assinatura = assinar(QStringLiteral("fabricante"), QStringLiteral("IFVS.exe"));
    m_assinaturaPequeno = assinar(QStringLiteral("fabricante"), QStringLiteral("pequeno.exe"));
    QCOMPARE(m_assinatura.size(), 64);
    QCOMPARE(m_assinaturaPequeno.size(), 64);
}

void TstAssinatura::verificacao_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QByteArray>("assinatura");
    QTest::addColumn<QByteArray>("chave");
    QTest::addColumn<bool>("valida");

    QTest::newRow("válida") << m_conteudo << m_assinatura << m_publica << true;
    QTest::newRow("arquivo de um byte")
        << QByteArray("a") << m_assinaturaPequeno << m_publica << true;
    QTest::newRow("primeiro byte do arquivo")
        << trocarByte(m_conteudo, 0) << m_assinatura << m_publica << false;
    QTest::newRow("último byte do arquivo")
        << trocarByte(m_conteudo, m_conteudo.size() - 1) << m_assinatura << m_publica << false;
    // Appending one byte must also fail, so the whole length is covered and not just a prefix.
    QTest::newRow("byte a mais no arquivo")
        << m_conteudo + '\0' << m_assinatura << m_publica << false;
    QTest::newRow("byte da assinatura")
        << m_conteudo << trocarByte(m_assinatura, 40) << m_publica << false;
    QTest::newRow("outra chave") << m_conteudo << m_assinatura << m_outraPublica << false;
    QTest::newRow("assinatura de outro arquivo")
        << m_conteudo << m_assinaturaPequeno << m_publica << false;
    // Signatures and keys of the wrong length, including empty ones, must give false, not an
    // exception, from assinaturaConfere.
    QTest::newRow("assinatura curta") << m_conteudo << m_assinatura.left(63) << m_publica << false;
    QTest::newRow("assinatura vazia") << m_conteudo << QByteArray() << m_publica << false;
    QTest::newRow("chave vazia") << m_conteudo << m_assinatura << QByteArray() << false;
    QTest::newRow("chave curta") << m_conteudo << m_assinatura << m_publica.left(31) << false;
}

void TstAssinatura::verificacao() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QByteArray, assinatura);
    QFETCH(QByteArray, chave);
    QFETCH(bool, valida);

    const QString arquivo = caminho(QStringLiteral("alvo.exe"));
    gravar(arquivo, conteudo);
    QCOMPARE(assinaturaConfere(conteudo, assinatura, chave), valida);
    try {
        verificarArquivoAssinado(arquivo, assinatura, chave);
        QVERIFY(valida);
    } catch (const Erro& e) {
        QVERIFY2(!valida, qPrintable(e.texto()));
        // The message quotes the path as given, without converting it to native separators.
        QCOMPARE(
            e.texto(),
            QStringLiteral("A assinatura digital do arquivo \"%1\" não é válida.").arg(arquivo));
    }
}

void TstAssinatura::arquivoAusente() {
    const QString arquivo = caminho(QStringLiteral("nao-existe.exe"));
    // A missing file throws Erro; its text is not checked here.
    QVERIFY_THROWS_EXCEPTION(Erro, verificarArquivoAssinado(arquivo, m_assinatura, m_publica));
}

void TstAssinatura::textoDaAssinatura_data() {
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QByteArray>("assinatura");

    // A base64 signature with or without a trailing line break decodes to the 64 bytes. Text that
    // does not decode to exactly 64 bytes, holds a non-base64 character, is the raw signature or
    // is empty gives an empty array.
    QTest::newRow("base64") << m_assinatura.toBase64() << m_assinatura;
    QTest::newRow("com quebra de linha") << m_assinatura.toBase64() + "\r\n" << m_assinatura;
    QTest::newRow("base64 de 63 bytes") << m_assinatura.left(63).toBase64() << QByteArray();
    QTest::newRow("caractere inválido") << "*" + m_assinatura.toBase64().mid(1) << QByteArray();
    QTest::newRow("bytes crus") << m_assinatura << QByteArray();
    QTest::newRow("vazio") << QByteArray() << QByteArray();
}

void TstAssinatura::textoDaAssinatura() {
    QFETCH(QByteArray, texto);
    QFETCH(QByteArray, assinatura);
    QCOMPARE(assinaturaDeTexto(texto), assinatura);
}

QTEST_GUILESS_MAIN(TstAssinatura)
#include "tst_assinatura.moc"
