/*
 * Tests _Cript_BasicoM, _Decript_BasicoM and conferirChaveOriginal, which turn a list of text
 * lines into a header line followed by base64 lines and back, in place. initTestCase encrypts
 * kTexto once into m_cifradas. falhaDeixaLinhasIntactas_data, cadaCifragemEDiferente,
 * segredosNaoAparecem and chaveOriginalConferida all reuse that list, so they rely on QtTest
 * running initTestCase first. Round-trip rows check that the exact lines come back. Failure rows
 * check that the thrown Erro carries a fixed message and that the list passed in is left
 * unchanged. The remaining tests check that two encryptions of the same text differ and that no
 * secret shows up in the output.
 */
#include <QtTest>

#include "document/erro.h"
#include "platform/seladora.h"

namespace {
// One message is shared by every decryption failure row, so a wrong password and a damaged line
// must report the same text.
const QString kErroDecifrar =
    QStringLiteral("Senha incorreta ou arquivo criptografado danificado.");
// Expected instead when the list does not start with the header that _Cript_BasicoM writes.
const QString kErroNaoCifrado = QStringLiteral("O texto não está criptografado pelo Folhavista.");
const QString kChave1 = QStringLiteral("Original-Ação-7f3e");
const QString kSenha = QStringLiteral("Senha-Secreta-ç-91b2");
// The empty QString at the end checks that a trailing empty line survives the round trip.
// kTexto[2] is also one of the secrets searched for in segredosNaoAparecem.
const QStringList kTexto{QStringLiteral("Apresentação"), QStringLiteral("$TRANSP1"),
                         QStringLiteral("Conteúdo visível"), QString()};

// Skips the header, joins the remaining lines and decodes them as one base64 block. Byte offsets
// therefore count across line breaks: with 60-byte lines, byte 70 sits in the second line.
QByteArray mensagemDe(const QStringList& cifradas) {
    QByteArray b64;
    for (qsizetype i = 1; i < cifradas.size(); ++i) b64 += cifradas[i].toLatin1();
    return QByteArray::fromBase64(b64);
}

// Replaces one base64 character in the middle of a line by another one.
QStringList alterarCaractere(QStringList linhas, int linha) {
    QString& alvo = linhas[linha];
    // Uses the middle character of the line. For a 76-character line that is position 38.
    const int pos = int(alvo.size()) / 2;
    // Swapping A and B guarantees the character really changes, and the replacement is still a
    // base64 character.
    alvo[pos] = alvo[pos] == u'A' ? u'B' : u'A';
    return linhas;
}
}  // namespace

class TstSeladora : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void idaEVolta_data();
    void idaEVolta();
    void falhaDeixaLinhasIntactas_data();
    void falhaDeixaLinhasIntactas();
    void cadaCifragemEDiferente();
    void segredosNaoAparecem();
    void chaveOriginalConferida();

private:
    // Ciphertext of kTexto under kChave1 and kSenha. It is filled once and only copied afterwards.
    QStringList m_cifradas;
};

void TstSeladora::initTestCase() {
    m_cifradas = kTexto;
    _Cript_BasicoM(kChave1, kSenha, m_cifradas);
    QVERIFY(m_cifradas.size() >= 3);
}

void TstSeladora::idaEVolta_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("chave1");
    QTest::addColumn<QString>("senha");

    QTest::newRow("lista vazia") << QStringList() << kChave1 << kSenha;
    QTest::newRow("uma linha vazia") << QStringList{QString()} << kChave1 << kSenha;
    // Empty lines in the middle and at the end, blanks, accents, emoji, lone surrogates, a long
    // line.
    QTest::newRow("linhas variadas") << QStringList{"a",
                                                    "",
                                                    "  x  ",
                                                    "\tTab",
                                                    "ç",
                                                    "Título: Apresentação 😀",
                                                    QString(QChar(0xD800)) + "x",
                                                    QString(QChar(0xDFFF)),
                                                    QString(5000, u'é'),
                                                    "",
                                                    ""}
                                     << kChave1 << kSenha;
    QTest::newRow("chaves vazias") << kTexto << QString() << QString();
    QTest::newRow("chaves com acentos") << kTexto << "Ação"
                                        << "ãõç😀";
}

void TstSeladora::idaEVolta() {
    QFETCH(QStringList, linhas);
    QFETCH(QString, chave1);
    QFETCH(QString, senha);

    QStringList cifradas = linhas;
    _Cript_BasicoM(chave1, senha, cifradas);
    // The first line is the fixed header that lets decryption recognise its own output.
    QCOMPARE(cifradas.first(), QStringLiteral("FVCRIPT1"));
    QVERIFY(cifradas.size() >= 2);
    // Printable text lines that any text file holds.
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/=]{1,76}$"));
    // Every line after the header must match, which also caps each line at 76 characters.
    for (qsizetype i = 1; i < cifradas.size(); ++i)
        QVERIFY2(base64.match(cifradas[i]).hasMatch(), qPrintable(cifradas[i]));

    // Decrypts in place and needs only the password, not chave1.
    _Decript_BasicoM(senha, cifradas);
    QCOMPARE(cifradas, linhas);
}

void TstSeladora::falhaDeixaLinhasIntactas_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("senha");
    QTest::addColumn<QString>("mensagem");

    // The wrong password differs from kSenha only in its last character.
    QTest::newRow("senha errada") << m_cifradas << "Senha-Secreta-ç-91b3" << kErroDecifrar;
    QTest::newRow("caractere alterado")
        << alterarCaractere(m_cifradas, 1) << kSenha << kErroDecifrar;
    QTest::newRow("última linha alterada")
        << alterarCaractere(m_cifradas, int(m_cifradas.size()) - 1) << kSenha << kErroDecifrar;
    QStringList semLinha = m_cifradas;
    semLinha.removeAt(1);
    QTest::newRow("linha removida") << semLinha << kSenha << kErroDecifrar;
    QStringList trocadas = m_cifradas;
    trocadas.swapItemsAt(1, 2);
    QTest::newRow("linhas trocadas") << trocadas << kSenha << kErroDecifrar;
    // Appends a well-formed base64 line, so the refusal cannot come from the alphabet alone.
    QTest::newRow("linha a mais") << m_cifradas + QStringList{"QUJD"} << kSenha << kErroDecifrar;
    QStringList invalida = m_cifradas;
    // Puts a character outside the base64 alphabet at index 3 of the first data line.
    invalida[1][3] = u'*';
    QTest::newRow("caractere fora do base64") << invalida << kSenha << kErroDecifrar;
    // The header with no payload still counts as damaged ciphertext, not as plain text.
    QTest::newRow("só o cabeçalho") << QStringList{"FVCRIPT1"} << kSenha << kErroDecifrar;
    QStringList outroCabecalho = m_cifradas;
    outroCabecalho[0] = QStringLiteral("FVCRIPT2");
    // This row and the next two fail on the header check instead: a different header, ordinary
    // text, and an empty list.
    QTest::newRow("outro cabeçalho") << outroCabecalho << kSenha << kErroNaoCifrado;
    QTest::newRow("texto comum") << kTexto << kSenha << kErroNaoCifrado;
    QTest::newRow("lista vazia") << QStringList() << kSenha << kErroNaoCifrado;
}

void TstSeladora::falhaDeixaLinhasIntactas() {
    QFETCH(QStringList, linhas);
    QFETCH(QString, senha);
    QFETCH(QString, mensagem);

    // Decrypts a copy, so the row can be compared afterwards to prove that a failure wrote
    // nothing.
    QStringList alvo = linhas;
    try {
        _Decript_BasicoM(senha, alvo);
        QFAIL("decrypted");
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), mensagem);
        // The message must not echo the password. The empty-password clause is there because
        // contains() with an empty string is always true.
        QVERIFY(!e.texto().contains(senha) || senha.isEmpty());
    }
    QCOMPARE(alvo, linhas);
}

void TstSeladora::cadaCifragemEDiferente() {
    QStringList outra = kTexto;
    _Cript_BasicoM(kChave1, kSenha, outra);
    // Compares the first 16 bytes and the following 12 bytes of the two decoded messages
    // separately.
    QVERIFY(outra != m_cifradas);
    const QByteArray a = mensagemDe(m_cifradas);
    const QByteArray b = mensagemDe(outra);
    // Salt and nonce are drawn anew.
    QVERIFY(a.left(16) != b.left(16));
    QVERIFY(a.mid(16, 12) != b.mid(16, 12));
    _Decript_BasicoM(kSenha, outra);
    QCOMPARE(outra, kTexto);
}

void TstSeladora::segredosNaoAparecem() {
    // Searches the joined text case-insensitively, so a secret in any letter case counts.
    const QString texto = m_cifradas.join(u'\n');
    const QByteArray mensagem = mensagemDe(m_cifradas);
    for (const QString& segredo : {kChave1, kSenha, kTexto[2]}) {
        QVERIFY(!texto.contains(segredo, Qt::CaseInsensitive));
        QVERIFY(!mensagem.contains(segredo.toUtf8()));
        // Builds the secret's raw UTF-16 bytes in host order, to catch it being stored without any
        // encoding step.
        const QByteArray utf16(reinterpret_cast<const char*>(segredo.utf16()), segredo.size() * 2);
        QVERIFY(!mensagem.contains(utf16));
        // The secret must not appear encoded as base64 of its UTF-8 either.
        QVERIFY(!texto.contains(QString::fromLatin1(segredo.toUtf8().toBase64())));
    }
}

void TstSeladora::chaveOriginalConferida() {
    // Succeeds only for the exact chave1 used in encryption. An extra character or an empty key
    // returns false.
    QVERIFY(conferirChaveOriginal(kChave1, kSenha, m_cifradas));
    QVERIFY(!conferirChaveOriginal(kChave1 + u'x', kSenha, m_cifradas));
    QVERIFY(!conferirChaveOriginal(QString(), kSenha, m_cifradas));
    // Passing kChave1 as the password makes decryption fail, and that failure surfaces as a thrown
    // Erro, not as false.
    QVERIFY_THROWS_EXCEPTION(Erro, conferirChaveOriginal(kChave1, kChave1, m_cifradas));
}

QTEST_APPLESS_MAIN(TstSeladora)
#include "tst_seladora.moc"
