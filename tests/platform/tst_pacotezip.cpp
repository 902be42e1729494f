/*
 * Checks empacotarPasta, which packs a folder into a zip file and returns false when the progress
 * callback cancels or throws Erro on failure. Packages are checked by two outside readers: a
 * Python zipfile script run through python3, which reports every entry's method, flags, DOS date,
 * sizes and content, and unzip -t. Cases cover names and dates, replacing an existing package,
 * packages inside the source folder, symbolic links, progress, cancellation, refusals, files split
 * into 1 MiB blocks, read and write failures, memory use and sizes above 4 GiB. After each failure
 * the previous package must be intact, no temporary file may remain, and the thread count read
 * from /proc must return to its earlier value. Tests needing a file-size limit or a clean memory
 * peak run in a child process through emFilhoComLimite.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "document/erro.h"
#include "platform/pacotezip.h"
#include "support/arquivosteste.h"
#include "support/limitearquivo.h"

namespace {
// An independent reader: Python's zipfile decodes names as UTF-8 only under bit 11.
const char* const kLerPacote = R"(
import base64, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps({
        'corrompida': z.testzip(),
        'entradas': [{
            'nome': i.filename,
            'metodo': i.compress_type,
            'flags': i.flag_bits,
            'data': list(i.date_time),
            'tamanho': i.file_size,
            'comprimido': i.compress_size,
            'conteudo': base64.b64encode(z.read(i)).decode() if i.file_size < 2**24 else '',
        } for i in z.infolist()],
    }))
)";

// One entry as the Python script reports it: metodo is the zip compression method, flags the
// general-purpose bits, data the six DOS date fields, and conteudo stays empty for files of 2^24
// bytes or more.
struct EntradaLida {
    int metodo;
    int flags;
    QList<int> data;
    qint64 tamanho;
    qint64 comprimido;
    QByteArray conteudo;
};

void mudarData(const QString& caminho, const QDateTime& quando) {
    QFile f(caminho);
    // Opened only because setFileTime needs an open file; nothing is written.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(quando, QFileDevice::FileModificationTime));
}

void ligar(const QString& alvo, const QString& link) {
    // The target is stored as given, so a relative target resolves against the link's own folder.
    QVERIFY(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(link).constData()) ==
            0);
}

QByteArray aleatorio(int n) {
    QByteArray b(n, Qt::Uninitialized);
    // Uniform random bytes are practically incompressible, which the size checks below rely on.
    for (char& c : b) c = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// Name -> entry, as the independent reader sees the package; fails the test on a bad package.
// `ordem` gets the names in the order the package holds them.
QMap<QString, EntradaLida> lerPacote(const QString& pacote, QStringList* ordem = nullptr) {
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"), QString::fromUtf8(kLerPacote), pacote});
    // Waits up to 120 s; qFatal then aborts the whole test run, not just the current test, on a
    // timeout or a Python error such as an unreadable archive.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qFatal("zipfile could not read the package: %s", p.readAllStandardError().constData());
    const QJsonObject raiz = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // testzip returns the name of the first entry whose CRC fails, or None, which becomes JSON
    // null.
    if (!raiz.value("corrompida").isNull()) qFatal("zipfile found a bad entry");
    QMap<QString, EntradaLida> r;
    for (const QJsonValue& v : raiz.value("entradas").toArray()) {
        const QJsonObject o = v.toObject();
        QList<int> data;
        for (const QJsonValue& d : o.value("data").toArray()) data.append(d.toInt());
        r.insert(o.value("nome").toString(),
                 {o.value("metodo").toInt(), o.value("flags").toInt(), data,
                  qint64(o.value("tamanho").toDouble()), qint64(o.value("comprimido").toDouble()),
                  QByteArray::fromBase64(o.value("conteudo").toString().toLatin1())});
        if (ordem) ordem->append(o.value("nome").toString());
    }
    return r;
}

bool unzipAprova(const QString& pacote) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-tqq"), pacote});
    // A crash or a timeout counts as a rejection, just like a non-zero exit status from unzip.
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The DOS fields of a modification time: local time, seconds rounded down to even.
QList<int> camposDos(const QDateTime& quando) {
    // DOS fields carry no time zone, so they are compared in local time; for example 07:08:09
    // becomes seconds 8 while 23:59:58 stays as it is.
    const QDateTime local = quando.toLocalTime();
    return {local.date().year(), local.date().month(),  local.date().day(),
            local.time().hour(), local.time().minute(), local.time().second() / 2 * 2};
}

QStringList conteudoDaPasta(const QString& pasta) {
    // Sorted by name and including hidden entries, so any leftover temporary file shows up in
    // comparisons.
    return QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                 QDir::Name);
}

constexpr qint64 kMiB = 1024 * 1024;

// Words from a small vocabulary: compresses well, with matches across every block edge.
QByteArray texto(qint64 n) {
    // Includes multi-byte UTF-8 words and CRLF endings so blocks can split inside a character or a
    // line ending.
    static const QByteArrayList palavras{"slide ",  "transição ", "roteiro\n", "imagem ",
                                         "fundo ",  "legenda ",   "tempo ",    "áudio ",
                                         "efeito ", "cor\r\n",    "fonte ",    "quadro "};
    QByteArray b;
    // The last word may overshoot n; the longest word is 12 bytes in UTF-8, so 16 spare bytes
    // avoid a reallocation before the truncation.
    b.reserve(n + 16);
    while (b.size() < n) b += palavras[QRandomGenerator::global()->bounded(palavras.size())];
    b.truncate(n);
    return b;
}

// Threads of this process: workers left running after a pack would stay in the count.
int fiosDoProcesso() {
    // Counts entries of /proc/self/task, one per thread, so this only works on Linux.
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Makes every further read of the open file `arquivo` fail, as a disk error would: its
// descriptor is pointed at a folder, which cannot be read. False when no descriptor has it open.
bool estragarLeitura(const QString& arquivo) {
    // The /proc/self/fd links resolve to canonical paths, so the file's path must be canonical too
    // for the comparison to match.
    const QString alvo = QFileInfo(arquivo).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd :
         fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() != alvo) continue;
        const int pasta =
            ::open(QFile::encodeName(QFileInfo(alvo).absolutePath()).constData(), O_RDONLY);
        // dup2 swaps what the packer's existing descriptor refers to without closing it from its
        // side; reads on a folder descriptor fail, while the file on disk stays untouched.
        const bool trocou = pasta >= 0 && ::dup2(pasta, fd.toInt()) >= 0;
        // dup2 made its own copy, so the extra descriptor is closed in both outcomes.
        if (pasta >= 0) ::close(pasta);
        return trocou;
    }
    return false;
}

}  // namespace

class TstPacoteZip : public QObject {
    Q_OBJECT

private slots:
    void pacoteCompleto();
    void substituiPacoteExistente();
    void pacoteDentroDaOrigem_data();
    void pacoteDentroDaOrigem();
    void linksNaOrigem();
    void progressoChegaAoTotal();
    void cancelarMantemAnterior_data();
    void cancelarMantemAnterior();
    void falhaDeGravacaoMantemAnterior();
    void recusas_data();
    void recusas();
    void arquivosEmBlocos_data();
    void arquivosEmBlocos();
    void falhaDeLeituraMantemAnterior_data();
    void falhaDeLeituraMantemAnterior();
    void memoriaLimitada();
    void arquivoMaiorQue4GiB();
};

void TstPacoteZip::pacoteCompleto() {
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("W");
    // Covers a non-ASCII name in a subfolder, random and highly repetitive content, a hidden file
    // and an empty file.
    const QMap<QString, QByteArray> arquivos{
        {"TLCA.fvs", "Apresentação\r\n"},
        {"TLST.stl", "$TRANSP\r\n"},
        {"IMG/foto ç.png", aleatorio(300 * 1024)},
        {"IMG/fundo/repetido.png", QByteArray(200 * 1024, 'x')},
        {"BIN/leia.txt", "BIN"},
        {".oculto", "oculto"},
        {"vazio.txt", QByteArray()},
    };
    for (auto it = arquivos.begin(); it != arquivos.end(); ++it)
        escrever(origem + u'/' + it.key(), it.value());
    QVERIFY(QDir().mkpath(origem + "/pasta vazia/funda"));
    mudarData(origem + "/TLCA.fvs", QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)));
    // An even number of seconds, so the DOS date must keep it unchanged.
    mudarData(origem + "/IMG/foto ç.png", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)));
    const QString pacote = tmp.filePath("saída/Apresentação.zip");
    QVERIFY(QDir().mkpath(tmp.filePath("saída")));

    QVERIFY(empacotarPasta(origem, pacote));

    const QMap<QString, EntradaLida> lidas = lerPacote(pacote);
    QCOMPARE(lidas.keys(), arquivos.keys());  // no folder entries, empty folders leave none
    for (auto it = lidas.begin(); it != lidas.end(); ++it) {
        const EntradaLida& e = it.value();
        // Deflate (method 8) is expected for every entry, including the empty and the random ones.
        QCOMPARE(e.metodo, 8);
        // Bit 11 must be set on every entry, including names that are plain ASCII.
        QVERIFY2(e.flags & (1 << 11), qPrintable(it.key()));
        QCOMPARE(e.conteudo, arquivos.value(it.key()));
        QCOMPARE(e.data, camposDos(QFileInfo(origem + u'/' + it.key()).lastModified()));
    }
    QCOMPARE(lidas.value("TLCA.fvs").data, (QList<int>{2023, 5, 6, 7, 8, 8}));
    QVERIFY(unzipAprova(pacote));
    // The output folder must hold only the finished package, with no temporary file beside it.
    QCOMPARE(conteudoDaPasta(tmp.filePath("saída")), QStringList{"Apresentação.zip"});
}

void TstPacoteZip::substituiPacoteExistente() {
    QTemporaryDir tmp;
    escrever(tmp.filePath("W/TLCA.fvs"), "novo");
    const QString pacote = tmp.filePath("pacote.zip");
    escrever(pacote, QByteArray(100000, 'v'));  // longer than the new package
    QVERIFY(QFile::setPermissions(
        pacote, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const auto permissoes = QFileInfo(pacote).permissions();

    QVERIFY(empacotarPasta(tmp.filePath("W"), pacote));

    const auto lidas = lerPacote(pacote);
    QCOMPARE(lidas.keys(), QStringList{"TLCA.fvs"});
    QCOMPARE(lidas.value("TLCA.fvs").conteudo, QByteArray("novo"));
    QCOMPARE(QFileInfo(pacote).permissions(), permissoes);
    QCOMPARE(conteudoDaPasta(tmp.path()), (QStringList{"W", "pacote.zip"}));
}

void TstPacoteZip::pacoteDentroDaOrigem_data() {
    QTest::addColumn<QString>("pacote");
    QTest::newRow("na raiz da origem") << "pacote.zip";
    QTest::newRow("numa subpasta") << "IMG/pacote.zip";
}

void TstPacoteZip::pacoteDentroDaOrigem() {
    // Packed twice: the second time the first package lies in the folder being packed.
    QFETCH(QString, pacote);
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("W");
    escrever(origem + "/TLCA.fvs", "roteiro");
    escrever(origem + "/IMG/a.png", "a");
    // On the second pass the first package lies inside origem, so it must be left out of the
    // listing just like the temporary file being written.
    const QString caminho = origem + u'/' + pacote;

    for (int vez = 0; vez < 2; ++vez) {
        QVERIFY(empacotarPasta(origem, caminho));
        QCOMPARE(lerPacote(caminho).keys(), (QStringList{"IMG/a.png", "TLCA.fvs"}));
    }
    // filter matches any name containing ".tmp", so no temporary file may survive in the package's
    // folder.
    QCOMPARE(conteudoDaPasta(QFileInfo(caminho).absolutePath()).filter(".tmp"), QStringList());
}

void TstPacoteZip::linksNaOrigem() {
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("W");
    escrever(origem + "/IMG/a.png", "imagem de dentro");
    escrever(tmp.filePath("fora/segredo.txt"), "não pode sair");
    // Relative link to a file inside origem; it is packed under the link's name with the target's
    // content.
    ligar("IMG/a.png", origem + "/capa.png");
    // These links point outside origem, form a loop, alias a folder already packed or lead
    // nowhere; none of them may add entries, which the key list below enforces.
    ligar(tmp.filePath("fora/segredo.txt"), origem + "/segredo.txt");
    ligar(tmp.filePath("fora"), origem + "/pastafora");
    ligar(origem + "/IMG", origem + "/IMG2");
    ligar("..", origem + "/IMG/laco");
    ligar(tmp.filePath("nada"), origem + "/quebrado");
    const QString pacote = tmp.filePath("pacote.zip");

    QVERIFY(empacotarPasta(origem, pacote));

    const auto lidas = lerPacote(pacote);
    QCOMPARE(lidas.keys(), (QStringList{"IMG/a.png", "capa.png"}));
    QCOMPARE(lidas.value("capa.png").conteudo, QByteArray("imagem de dentro"));
}

void TstPacoteZip::progressoChegaAoTotal() {
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("W");
    escrever(origem + "/IMG/grande.png", aleatorio(3 * 1024 * 1024 + 17));
    escrever(origem + "/TLCA.fvs", "roteiro");
    escrever(origem + "/vazio", QByteArray());
    // Sum of file sizes: 3 MiB + 17 for the image, 7 for "roteiro" and 0 for the empty file.
    const qint64 esperado = 3 * 1024 * 1024 + 17 + 7;
    QList<std::pair<qint64, qint64>> chamadas;

    QVERIFY(empacotarPasta(origem, tmp.filePath("p.zip"), [&](qint64 feito, qint64 total) {
        chamadas.append({feito, total});
        return true;
    }));

    // 3 MiB + 17 bytes span four 1 MiB blocks, so at least four calls are expected.
    QVERIFY2(chamadas.size() >= 4, "one call per block");
    QCOMPARE(chamadas.first(), std::make_pair(qint64(0), esperado));
    QCOMPARE(chamadas.last(), std::make_pair(esperado, esperado));
    for (qsizetype i = 1; i < chamadas.size(); ++i) {
        QCOMPARE(chamadas[i].second, esperado);
        // Progress may repeat a value but never go backwards, and the total never changes.
        QVERIFY(chamadas[i].first >= chamadas[i - 1].first);
    }
}

void TstPacoteZip::cancelarMantemAnterior_data() {
    QTest::addColumn<int>("cancelarNa");  // the call that answers false
    QTest::addColumn<bool>("haviaPacote");
    QTest::newRow("antes de começar") << 0 << true;
    QTest::newRow("no meio") << 2 << true;
    QTest::newRow("no meio, sem pacote anterior") << 2 << false;
    QTest::newRow("no primeiro bloco") << 1 << true;
    // The 4 MiB random file fills four 1 MiB blocks; by the row names, call 0 comes before any
    // data and calls 1 to 4 follow the blocks.
    QTest::newRow("no último bloco") << 4 << true;
}

void TstPacoteZip::cancelarMantemAnterior() {
    QFETCH(int, cancelarNa);
    QFETCH(bool, haviaPacote);
    QTemporaryDir tmp;
    escrever(tmp.filePath("W/grande.png"), aleatorio(4 * 1024 * 1024));
    const QString pacote = tmp.filePath("pacote.zip");
    const QByteArray anterior = aleatorio(5000);
    if (haviaPacote) escrever(pacote, anterior);
    int chamada = 0;
    const int fios = fiosDoProcesso();

    QVERIFY(!empacotarPasta(tmp.filePath("W"), pacote,
                            [&](qint64, qint64) { return chamada++ != cancelarNa; }));

    // Ending at cancelarNa + 1 proves the callback is not called again after it cancels.
    QCOMPARE(chamada, cancelarNa + 1);
    // QTRY_COMPARE retries for a while, because worker threads may finish shortly after the call
    // returns.
    QTRY_COMPARE(fiosDoProcesso(), fios);
    if (haviaPacote)
        QCOMPARE(ler(pacote), anterior);
    else
        QVERIFY(!QFileInfo::exists(pacote));
    const QStringList esperado = haviaPacote ? QStringList{"W", "pacote.zip"} : QStringList{"W"};
    QCOMPARE(conteudoDaPasta(tmp.path()), esperado);
}

void TstPacoteZip::falhaDeGravacaoMantemAnterior() {
    // The child cannot write files past 256 KiB, so the incompressible 1 MiB cannot be packed.
    QTemporaryDir tmp;
    escrever(tmp.filePath("W/grande.png"), aleatorio(1024 * 1024));
    const QString pacote = tmp.filePath("pacote.zip");
    const QByteArray anterior = aleatorio(5000);
    escrever(pacote, anterior);

    // The child's exit code says what happened: 0 the expected write error, 1 no error at all, 2
    // an error with another text.
    const int codigo = emFilhoComLimite(256 * 1024, [&] {
        try {
            empacotarPasta(tmp.filePath("W"), pacote);
            return 1;
        } catch (const Erro& e) {
            const QString inicio = QStringLiteral("Não foi possível gravar o pacote \"%1\": ")
                                       .arg(QDir::toNativeSeparators(pacote));
            return e.texto().startsWith(inicio) ? 0 : 2;
        }
    });

    QCOMPARE(codigo, 0);
    QCOMPARE(ler(pacote), anterior);
    QCOMPARE(conteudoDaPasta(tmp.path()), (QStringList{"W", "pacote.zip"}));
}

void TstPacoteZip::recusas_data() {
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QString>("pacote");
    QTest::addColumn<QString>("citado");
    // The third column is the path that the error message must quote.
    QTest::newRow("origem ausente") << "nada"
                                    << "p.zip"
                                    << "nada";
    QTest::newRow("origem e arquivo") << "W/TLCA.fvs"
                                      << "p.zip"
                                      << "W/TLCA.fvs";
    QTest::newRow("pacote e pasta") << "W"
                                    << "pasta"
                                    << "pasta";
    QTest::newRow("pasta do pacote ausente") << "W"
                                             << "nada/p.zip"
                                             << "nada/p.zip";
    QTest::newRow("pasta do pacote e arquivo") << "W"
                                               << "W/TLCA.fvs/p.zip"
                                               << "W/TLCA.fvs/p.zip";
}

void TstPacoteZip::recusas() {
    QFETCH(QString, origem);
    QFETCH(QString, pacote);
    QFETCH(QString, citado);
    QTemporaryDir tmp;
    escrever(tmp.filePath("W/TLCA.fvs"), "roteiro");
    QVERIFY(QDir().mkpath(tmp.filePath("pasta")));
    try {
        empacotarPasta(tmp.filePath(origem), tmp.filePath(pacote));
        QFAIL("no error");
    } catch (const Erro& e) {
        QVERIFY2(e.texto().contains(u'"' + QDir::toNativeSeparators(tmp.filePath(citado)) + u'"'),
                 qPrintable(e.texto()));
    }
    // Nothing may be created by a refused call, and the folder given as package path stays empty.
    QCOMPARE(conteudoDaPasta(tmp.path()), (QStringList{"W", "pasta"}));
    QCOMPARE(conteudoDaPasta(tmp.filePath("pasta")), QStringList());
}

void TstPacoteZip::arquivosEmBlocos_data() {
    // Files are read in blocks of 1 MiB that are compressed apart and joined again.
    QTest::addColumn<QList<qint64>>("tamanhos");
    QTest::addColumn<QString>("tipos");  // one letter a file: 't' text, 'a' random bytes
    QTest::newRow("texto em vários blocos") << QList<qint64>{5 * kMiB + 321} << "t";
    QTest::newRow("aleatório em vários blocos") << QList<qint64>{5 * kMiB + 321} << "a";
    // The first file ends exactly on a block boundary.
    QTest::newRow("na divisa de blocos") << QList<qint64>{2 * kMiB, kMiB} << "ta";
    QTest::newRow("um byte aquém e além")
        << QList<qint64>{kMiB - 1, kMiB + 1, kMiB + 1, kMiB - 1} << "ttaa";
    QTest::newRow("vazio") << QList<qint64>{0} << "a";
    QTest::newRow("grandes e pequenos alternados")
        << QList<qint64>{3 * kMiB + 5, 10, 2 * kMiB, 0, kMiB + 1, 7, 300 * 1024, 0} << "atatataa";
    // Sixty files of 50 KiB, each fitting in one block, alternating text and random bytes.
    QList<qint64> pequenos(60, 50 * 1024);
    QTest::newRow("muitos arquivos de um bloco") << pequenos << QString("ta").repeated(30);
}

void TstPacoteZip::arquivosEmBlocos() {
    QFETCH(QList<qint64>, tamanhos);
    QFETCH(QString, tipos);
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("W");
    QMap<QString, QByteArray> arquivos;
    for (qsizetype i = 0; i < tamanhos.size(); ++i) {
        const bool ehTexto = tipos.at(i) == u't';
        // Names sort apart from the order the files are made in.
        const QString nome = QStringLiteral("%1/%2.%3")
                                 .arg(i % 2 ? "b" : "a")
                                 .arg(tamanhos.size() - i, 3, 10, QChar(u'0'))
                                 .arg(ehTexto ? "txt" : "jpg");
        // aleatorio takes an int, so random files here stay far below 2^31 bytes.
        arquivos.insert(nome, ehTexto ? texto(tamanhos[i]) : aleatorio(int(tamanhos[i])));
        escrever(origem + u'/' + nome, arquivos.value(nome));
    }
    const QString pacote = tmp.filePath("p.zip");

    QVERIFY(empacotarPasta(origem, pacote));

    QStringList ordem;
    const auto lidas = lerPacote(pacote, &ordem);
    // Entries must be stored in the same sorted path order as the QMap keys.
    QCOMPARE(ordem, arquivos.keys());
    for (auto it = arquivos.begin(); it != arquivos.end(); ++it) {
        const EntradaLida e = lidas.value(it.key());
        QCOMPARE(e.metodo, 8);
        QCOMPARE(e.tamanho, it.value().size());
        QVERIFY2(e.conteudo == it.value(), qPrintable(it.key()));
        // Text from the small vocabulary must compress to less than half, which fails if blocks
        // lose their matches.
        if (it.key().endsWith(".txt") && e.tamanho > 4096)
            QVERIFY2(e.comprimido < e.tamanho / 2, qPrintable(it.key()));
        // Random bytes cost deflate a little; splitting into blocks adds a few bytes a block.
        QVERIFY2(e.comprimido <= e.tamanho + e.tamanho / 1000 + 64, qPrintable(it.key()));
    }
    QVERIFY(unzipAprova(pacote));
}

void TstPacoteZip::falhaDeLeituraMantemAnterior_data() {
    QTest::addColumn<QString>("falho");  // the file that cannot be read
    QTest::addColumn<bool>("some");      // removed before it is opened, else failing mid-read
    QTest::newRow("no meio de um arquivo de vários blocos") << "b/meio.jpg" << false;
    QTest::newRow("arquivo que some com blocos em curso") << "c/depois.txt" << true;
}

void TstPacoteZip::falhaDeLeituraMantemAnterior() {
    QFETCH(QString, falho);
    QFETCH(bool, some);
    QTemporaryDir tmp;
    const QString origem = tmp.filePath("W");
    // Progress passes 5 MiB two MiB into b/meio.jpg (3 MiB from a/antes.jpg plus 2 MiB); at that
    // point c/depois.txt has not been opened yet.
    escrever(origem + "/a/antes.jpg", aleatorio(int(3 * kMiB)));
    escrever(origem + "/b/meio.jpg", aleatorio(int(5 * kMiB)));
    escrever(origem + "/c/depois.txt", texto(1000));
    const QString pacote = tmp.filePath("pacote.zip");
    const QByteArray anterior = aleatorio(5000);
    escrever(pacote, anterior);
    const QString caminhoFalho = origem + u'/' + falho;
    bool estragado = false;
    const int fios = fiosDoProcesso();

    try {
        // Two blocks into b/meio.jpg, while the blocks read before are being compressed.
        empacotarPasta(origem, pacote, [&](qint64 feito, qint64) {
            if (feito >= 5 * kMiB && !estragado)
                estragado = some ? QFile::remove(caminhoFalho) : estragarLeitura(caminhoFalho);
            return true;
        });
        QFAIL("no error");
    } catch (const Erro& e) {
        QVERIFY2(e.texto().startsWith(QStringLiteral("Não foi possível ler o arquivo \"%1\"")
                                          .arg(QDir::toNativeSeparators(caminhoFalho))),
                 qPrintable(e.texto()));
    }

    QVERIFY(estragado);
    // Worker threads must stop after a read error as well as after cancellation.
    QTRY_COMPARE(fiosDoProcesso(), fios);
    QCOMPARE(ler(pacote), anterior);
    QCOMPARE(conteudoDaPasta(tmp.path()), (QStringList{"W", "pacote.zip"}));
}

void TstPacoteZip::memoriaLimitada() {
    // 256 MiB of one file pass through a few blocks at a time: the child's peak memory grows
    // by far less than the file.
    QTemporaryDir tmp;
    const QString grande = tmp.filePath("W/video.bin");
    // escrever creates the file and its folder; resize then extends it with zeros without writing
    // data.
    escrever(grande, QByteArray());
    {
        QFile f(grande);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(256 * kMiB));  // sparse: costs no disk
    }
    const QString pacote = tmp.filePath("p.zip");

    // No file-size limit here; a fresh child makes the peak memory reflect only this packing, not
    // earlier tests.
    const int codigo = emFilhoComLimite(RLIM_INFINITY, [&] {
        const auto pico = [] {
            rusage uso{};
            ::getrusage(RUSAGE_SELF, &uso);
            // On Linux ru_maxrss is in kilobytes, hence the multiplication by 1024 to get bytes.
            return qint64(uso.ru_maxrss) * 1024;
        };
        const qint64 antes = pico();
        if (!empacotarPasta(tmp.filePath("W"), pacote)) return 1;
        // Growth of the peak must stay under 64 MiB for a 256 MiB file; code 1 means the call
        // returned false.
        return pico() - antes < 64 * kMiB ? 0 : 2;
    });

    QCOMPARE(codigo, 0);
    const auto lidas = lerPacote(pacote);
    // The zeros compress to a small package, but the reported uncompressed size must be the full
    // 256 MiB.
    QCOMPARE(lidas.value("video.bin").tamanho, 256 * kMiB);
    QVERIFY(unzipAprova(pacote));
}

void TstPacoteZip::arquivoMaiorQue4GiB() {
    // A sparse file costs no disk; its size needs the zip64 fields. Compressing and checking
    // 4 GiB takes about a minute, so it runs on request only.
    if (qEnvironmentVariableIntValue("FOLHAVISTA_TESTES_LONGOS") != 1)
        QSKIP("set FOLHAVISTA_TESTES_LONGOS=1 to pack a file above 4 GiB");
    QTemporaryDir tmp;
    const QString grande = tmp.filePath("W/video.bin");
    // 2^32 + 10 = 4294967306 bytes, just past what a 32-bit size field can hold.
    const qint64 tamanho = (qint64(1) << 32) + 10;
    escrever(grande, QByteArray());
    {
        QFile f(grande);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(tamanho));
    }
    // A small file packed alongside the large one must still be read back intact.
    escrever(tmp.filePath("W/depois.txt"), "depois do grande");
    const QString pacote = tmp.filePath("p.zip");

    QVERIFY(empacotarPasta(tmp.filePath("W"), pacote));

    const auto lidas = lerPacote(pacote);
    QCOMPARE(lidas.keys(), (QStringList{"depois.txt", "video.bin"}));
    QCOMPARE(lidas.value("video.bin").tamanho, tamanho);
    QCOMPARE(lidas.value("depois.txt").conteudo, QByteArray("depois do grande"));
    QVERIFY(unzipAprova(pacote));
}

QTEST_GUILESS_MAIN(TstPacoteZip)
#include "tst_pacotezip.moc"
