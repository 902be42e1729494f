/*
 * Checks with Qt Test how line-based text files are read and written. carregarLinhas returns the
 * lines and the encoding it detected from a byte-order mark or from the bytes themselves.
 * gravarLinhas writes the lines back with CR LF after each one and returns the encoding it
 * actually used. The rows pin down four things: detection, how CR, LF and final breaks split
 * lines, the switch to UTF-8 with BOM when Windows-1252 cannot hold a line, and the Erro messages
 * on failed reads and writes. LimiteDeArquivo caps file size so that a write can fail partway.
 */
#include <sys/resource.h>

#include <QtTest>
#include <csignal>

#include "document/arquivotexto.h"
#include "document/erro.h"
#include "support/arquivosteste.h"

// Registers the enum with Qt's metatype system so it can be a QTest column and be read with
// QFETCH.
Q_DECLARE_METATYPE(Codificacao)

namespace {
const QByteArray kBom8("\xEF\xBB\xBF");

// Writes the byte-order mark, then each UTF-16 code unit in the chosen byte order. A character
// outside the BMP, such as the emoji below, is already two code units in QString and so yields
// four bytes.
QByteArray utf16(const QString& texto, QSysInfo::Endian ordem) {
    QByteArray bytes =
        ordem == QSysInfo::LittleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : texto) {
        const char alto = char(c.unicode() >> 8);
        const char baixo = char(c.unicode() & 0xFF);
        bytes.append(ordem == QSysInfo::LittleEndian ? baixo : alto);
        bytes.append(ordem == QSysInfo::LittleEndian ? alto : baixo);
    }
    return bytes;
}

// Makes writes past `bytes` fail with EFBIG instead of killing the process; root ignores
// permissions, but not this limit.
class LimiteDeArquivo {
public:
    explicit LimiteDeArquivo(rlim_t bytes) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG, which gravarLinhas can
        // see, instead of ending the process.
        m_sinal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_anterior);
        rlimit novo = m_anterior;
        // Only the soft limit is lowered; the hard limit stays, so the destructor can raise it
        // back.
        novo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~LimiteDeArquivo() {
        // Undoes the constructor in reverse order.
        setrlimit(RLIMIT_FSIZE, &m_anterior);
        std::signal(SIGXFSZ, m_sinal);
    }

private:
    rlimit m_anterior{};
    void (*m_sinal)(int) = nullptr;
};
}  // namespace

class TstArquivoTexto : public QObject {
    Q_OBJECT

private slots:
    void idaEVolta_data();
    void idaEVolta();
    void semWindows1252_data();
    void semWindows1252();
    void modelos();
    void falhaAoGravar_data();
    void falhaAoGravar();
    void falhaAoLer();

private:
    // One folder serves the whole class; idaEVolta reuses the same file name, so each row
    // overwrites the last.
    QTemporaryDir m_pasta;
};

void TstArquivoTexto::idaEVolta_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<Codificacao>("codificacao");
    QTest::addColumn<QByteArray>("gravado");  // what writing the lines back gives

    const QString acao = QStringLiteral("ação €");
    const QByteArray cp1252("a\xE7\xE3o \x80\r\nfim\r\n");
    QTest::newRow("windows-1252") << cp1252 << QStringList{acao, "fim"} << Codificacao::Windows1252
                                  << cp1252;
    // Bytes the code page leaves undefined still come back as they were.
    const QByteArray indefinidos("\x81\x8D\x8F\x90\x9D\r\n");
    // Read as the Latin-1 code points of the same bytes, they are written back unchanged.
    QTest::newRow("windows-1252 indefinidos")
        << indefinidos << QStringList{QString::fromLatin1(indefinidos.chopped(2))}
        << Codificacao::Windows1252 << indefinidos;
    // A multi-byte UTF-8 sequence cut short is not valid UTF-8, so the bytes are read as the code
    // page, one character per byte.
    QTest::newRow("utf-8 truncado é windows-1252")
        << QByteArray("abc\xC3\r\n") << QStringList{QStringLiteral("abcÃ")}
        << Codificacao::Windows1252 << QByteArray("abc\xC3\r\n");
    const QByteArray utf8 = (acao + QStringLiteral("\r\nfim\r\n")).toUtf8();
    // Valid UTF-8 without a mark is detected as Utf8 and written back without one.
    QTest::newRow("utf-8") << utf8 << QStringList{acao, "fim"} << Codificacao::Utf8 << utf8;
    QTest::newRow("utf-8 com marca")
        << kBom8 + utf8 << QStringList{acao, "fim"} << Codificacao::Utf8Bom << kBom8 + utf8;
    const QString texto16 = acao + QStringLiteral(" ł😀\r\nfim\r\n");
    const QStringList linhas16{acao + QStringLiteral(" ł😀"), "fim"};
    QTest::newRow("utf-16 le") << utf16(texto16, QSysInfo::LittleEndian) << linhas16
                               << Codificacao::Utf16LeBom << utf16(texto16, QSysInfo::LittleEndian);
    QTest::newRow("utf-16 be") << utf16(texto16, QSysInfo::BigEndian) << linhas16
                               << Codificacao::Utf16BeBom << utf16(texto16, QSysInfo::BigEndian);
    // A mark alone gives no lines, and writing no lines in that encoding gives the mark alone.
    QTest::newRow("só a marca") << kBom8 << QStringList() << Codificacao::Utf8Bom << kBom8;
    // Plain ASCII gives no sign of UTF-8 and keeps the default code page.
    QTest::newRow("ascii") << QByteArray("a\r\n") << QStringList{"a"} << Codificacao::Windows1252
                           << QByteArray("a\r\n");

    // An empty file reads as no lines in the default code page and is written back empty.
    QTest::newRow("vazio") << QByteArray() << QStringList() << Codificacao::Windows1252
                           << QByteArray();
    // A missing final break is added on writing.
    QTest::newRow("sem quebra final") << QByteArray("a\r\nb") << QStringList{"a", "b"}
                                      << Codificacao::Windows1252 << QByteArray("a\r\nb\r\n");
    // Only the last break ends a line, so the break before it yields an empty final line.
    QTest::newRow("linha vazia no fim") << QByteArray("a\r\n\r\n") << QStringList{"a", ""}
                                        << Codificacao::Windows1252 << QByteArray("a\r\n\r\n");
    QTest::newRow("só uma quebra")
        << QByteArray("\r\n") << QStringList{""} << Codificacao::Windows1252 << QByteArray("\r\n");
    // Any CR, LF or CR LF ends a line, and every break is written back as CR LF.
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"} << Codificacao::Windows1252
                        << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"} << Codificacao::Windows1252
                        << QByteArray("a\r\nb\r\n");
    // LF followed by CR is two breaks, not one pair, so an empty line appears between them.
    QTest::newRow("LF CR são duas quebras")
        << QByteArray("a\n\rb") << QStringList{"a", "", "b"} << Codificacao::Windows1252
        << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("utf-16 com LF")
        << utf16(QStringLiteral("ç\nx"), QSysInfo::LittleEndian) << QStringList{"ç", "x"}
        << Codificacao::Utf16LeBom << utf16(QStringLiteral("ç\r\nx\r\n"), QSysInfo::LittleEndian);
}

void TstArquivoTexto::idaEVolta() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, linhas);
    QFETCH(Codificacao, codificacao);
    QFETCH(QByteArray, gravado);

    const QString caminho = m_pasta.filePath(QStringLiteral("TLCA.fvs"));
    escrever(caminho, bytes);
    const TextoCarregado lido = carregarLinhas(caminho);
    QCOMPARE(lido.linhas, linhas);
    QCOMPARE(lido.codificacao, codificacao);

    // For every row, the write must return the encoding that the read detected.
    QCOMPARE(gravarLinhas(caminho, lido.linhas, lido.codificacao), codificacao);
    QCOMPARE(ler(caminho), gravado);
}

void TstArquivoTexto::semWindows1252_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<Codificacao>("usada");
    QTest::newRow("cabe na página") << QStringLiteral("ação €") << Codificacao::Windows1252;
    QTest::newRow("l com traço") << QStringLiteral("Łódź") << Codificacao::Utf8Bom;
    QTest::newRow("emoji") << QStringLiteral("fim 😀") << Codificacao::Utf8Bom;
}

void TstArquivoTexto::semWindows1252() {
    QFETCH(QString, linha);
    QFETCH(Codificacao, usada);
    // "título" fits the code page, so the second line alone decides the encoding of the whole
    // file.
    const QStringList linhas{QStringLiteral("título"), linha};
    const QString caminho = m_pasta.filePath(QStringLiteral("TLST.stl"));

    // The caller asks for Windows-1252; a line it cannot hold makes the whole file UTF-8 with BOM
    // instead.
    QCOMPARE(gravarLinhas(caminho, linhas, Codificacao::Windows1252), usada);
    const TextoCarregado lido = carregarLinhas(caminho);
    QCOMPARE(lido.linhas, linhas);
    QCOMPARE(lido.codificacao, usada);
    // The exact bytes are checked: the mark, the UTF-8 lines joined by CR LF, and a final CR LF.
    if (usada == Codificacao::Utf8Bom)
        QCOMPARE(ler(caminho), kBom8 + linhas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

void TstArquivoTexto::modelos() {
    const QString caminho = m_pasta.filePath(QStringLiteral("modelo"));
    // Both initial lists survive a write and a read unchanged; the stylesheet goes last, so the
    // file checked below holds it.
    for (const QStringList& linhas : {Documento::roteiroInicial(), Documento::estiloInicial()}) {
        gravarLinhas(caminho, linhas, Codificacao::Windows1252);
        QCOMPARE(carregarLinhas(caminho).linhas, linhas);
    }
    // The stylesheet's last line is empty: the file ends with two line breaks.
    QVERIFY(ler(caminho).endsWith("-\r\n\r\n"));
    // Twenty lines, the last of them empty.
    QCOMPARE(Documento::estiloInicial().size(), 20);
}

void TstArquivoTexto::falhaAoGravar_data() {
    QTest::addColumn<QString>("alvo");
    QTest::addColumn<int>("limite");  // bytes a file may grow to; 0 for no limit
    QTest::newRow("pasta pai é um arquivo") << "arquivo/TLCA.fvs" << 0;
    QTest::newRow("alvo é uma pasta") << "pasta" << 0;
    // 200 lines of 26 characters plus CR LF come to 5600 bytes, far past the 64-byte cap, so the
    // write fails partway.
    QTest::newRow("disco cheio no meio") << "arquivo" << 64;
}

void TstArquivoTexto::falhaAoGravar() {
    QFETCH(QString, alvo);
    QFETCH(int, limite);
    QTemporaryDir pasta;
    const QByteArray anterior("anterior\r\n");
    escrever(pasta.filePath(QStringLiteral("arquivo")), anterior);
    QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("pasta")));
    escrever(pasta.filePath(QStringLiteral("pasta/dentro")), anterior);
    // Listed before the attempt, so that any entry added by the write shows up in the final
    // comparison.
    const QStringList antes = QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden);

    const QString caminho = pasta.filePath(alvo);
    const QStringList linhas(200, QStringLiteral("uma linha longa o bastante"));
    QString erro;
    try {
        // Declared inside the try block, so the limit is lifted when the block is left, normally
        // or by exception, before the checks read any file.
        std::optional<LimiteDeArquivo> limitar;
        if (limite > 0) limitar.emplace(limite);
        gravarLinhas(caminho, linhas, Codificacao::Windows1252);
    } catch (const Erro& e) {
        erro = e.texto();
    }
    // If nothing was thrown, erro stays empty and the prefix check fails. The path is quoted as
    // given, followed by the reason.
    QVERIFY2(
        erro.startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1\": ").arg(caminho)),
        qPrintable(erro));
    // A failed write leaves the earlier contents of both files as they were.
    QCOMPARE(ler(pasta.filePath(QStringLiteral("arquivo"))), anterior);
    QCOMPARE(ler(pasta.filePath(QStringLiteral("pasta/dentro"))), anterior);
    // No half-written temporary file is left behind.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden), antes);
}

void TstArquivoTexto::falhaAoLer() {
    // A missing file and a folder.
    for (const QString& caminho :
         {m_pasta.filePath(QStringLiteral("nao-existe.fvs")), m_pasta.path()}) {
        // m_pasta.path() is the folder itself, which cannot be read as a file.
        try {
            carregarLinhas(caminho);
            // Reached only if the read did not throw.
            QFAIL(qPrintable(caminho));
        } catch (const Erro& e) {
            QVERIFY2(e.texto().startsWith(
                         QStringLiteral("Não foi possível ler o arquivo \"%1\": ").arg(caminho)),
                     qPrintable(e.texto()));
        }
    }
}

QTEST_GUILESS_MAIN(TstArquivoTexto)
#include "tst_arquivotexto.moc"
