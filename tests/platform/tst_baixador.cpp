/*
 * Checks the downloader Baixador against local HTTPS servers that initTestCase starts once and
 * every test then shares. Three servers read the same folder: one with a certificate from a
 * trusted test authority, one from an authority the process never trusts, and one whose
 * certificate names a different host. A port that was free when the setup ran stands for a server
 * that is down. Each failing case must throw Erro and leave neither the destination file nor any
 * "baixado*" leftover.
 */
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "document/erro.h"
#include "platform/baixador.h"
#include "support/servidorhttps.h"

namespace {
// The exact Accept and User-Agent values cabecalhosDoPrograma expects the echo to contain; they
// are compared as whole strings, so any change in what Baixador sends must be mirrored here.
const QString kAceitos =
    QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
const QString kAgente = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");

// Returns an empty array when the file cannot be opened, so a missing destination makes a
// comparison fail instead of stopping the test.
QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY inside a helper returns only from the helper, so a failed write is recorded but the
// calling test goes on.
void gravar(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(dados), dados.size());
}

// The headers the /eco path received, by name.
QMap<QString, QString> cabecalhos(const QByteArray& eco) {
    QMap<QString, QString> r;
    // Lines without ": ", or with it at the very start, are skipped; a repeated header name keeps
    // its last value because QMap::insert replaces.
    for (const QByteArray& linha : eco.split('\n')) {
        const qsizetype sep = linha.indexOf(": ");
        if (sep > 0)
            r.insert(QString::fromUtf8(linha.left(sep)), QString::fromUtf8(linha.mid(sep + 2)));
    }
    return r;
}
}  // namespace

class TstBaixador : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void baixaESubstituiArquivo();
    void cabecalhosDoPrograma();
    void segueRedirecionamento();
    void guardaCookies();
    void janelaAtendidaDuranteDownload();
    void falhaNaoDeixaArquivo_data();
    void falhaNaoDeixaArquivo();

private:
    // Every test writes or expects its result at this one path in the shared temporary folder, so
    // each test overwrites it first or expects it to be gone.
    QString destino() const { return m_pasta.filePath(QStringLiteral("baixado.bin")); }

    QTemporaryDir m_pasta;
    QByteArray m_dados;
    std::unique_ptr<ServidorHttps> m_servidor;
    // Serves a certificate from the authority that is not added to the trusted roots.
    std::unique_ptr<ServidorHttps> m_naoConfiavel;
    std::unique_ptr<ServidorHttps> m_outroNome;
    // Set from a listener that is released when initTestCase ends, so nothing should be listening
    // there afterwards.
    quint16 m_portaFechada = 0;
};

void TstBaixador::initTestCase() {
    QVERIFY(m_pasta.isValid());
    const QString pasta = m_pasta.path();
    const QString www = m_pasta.filePath(QStringLiteral("www"));
    QVERIFY(QDir().mkpath(www));
    // Bytes follow i*7 % 253, for example i=37 gives 259 % 253 = 6, so truncated, shifted or
    // reordered data does not compare equal.
    for (int i = 0; i < 300000; ++i) m_dados.append(char(i * 7 % 253));
    gravar(www + QStringLiteral("/dados.bin"), m_dados);

    // Each emitir(base, …) writes base.pem and base.key in pasta, which the servidor lambda below
    // reads by the same base name.
    const AutoridadeTeste confiavel(pasta, QStringLiteral("confiavel"));
    const AutoridadeTeste estranha(pasta, QStringLiteral("estranha"));
    QVERIFY(confiavel.valida() && estranha.valida());
    QVERIFY(confiavel.emitir(QStringLiteral("servidor"), QStringLiteral("IP:127.0.0.1")));
    QVERIFY(estranha.emitir(QStringLiteral("estranho"), QStringLiteral("IP:127.0.0.1")));
    QVERIFY(confiavel.emitir(QStringLiteral("outronome"), QStringLiteral("DNS:outro.invalid")));
    // Only the first authority joins the trusted roots.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(confiavel.certificado());
    // Replacing the process-wide default makes every SSL socket created afterwards, including the
    // ones inside Baixador, trust the test authority.
    QSslConfiguration::setDefaultConfiguration(tls);

    const auto servidor = [&](const QString& base) {
        return std::make_unique<ServidorHttps>(www, m_pasta.filePath(base + ".pem"),
                                               m_pasta.filePath(base + ".key"));
    };
    m_servidor = servidor(QStringLiteral("servidor"));
    m_naoConfiavel = servidor(QStringLiteral("estranho"));
    m_outroNome = servidor(QStringLiteral("outronome"));
    QVERIFY(m_servidor->iniciar() && m_naoConfiavel->iniciar() && m_outroNome->iniciar());

    QTcpServer livre;
    QVERIFY(livre.listen(QHostAddress::LocalHost));
    m_portaFechada = livre.serverPort();
}

void TstBaixador::baixaESubstituiArquivo() {
    // Old content already in place shows that baixar replaces the file rather than leaving or
    // appending to it.
    gravar(destino(), "versão antiga");
    Baixador baixador;
    QSignalSpy progresso(&baixador, &Baixador::progresso);
    baixador.baixar(m_servidor->url(QStringLiteral("/dados.bin")), destino());
    QCOMPARE(ler(destino()), m_dados);
    QVERIFY(!progresso.isEmpty());
    // The last progress report must count every byte of the body.
    QCOMPARE(progresso.last().at(0).toLongLong(), qint64(m_dados.size()));
}

void TstBaixador::cabecalhosDoPrograma() {
    Baixador baixador;
    // The second argument caps the body size; the echo of the request headers fits well within
    // 65536 bytes.
    const auto recebidos = cabecalhos(baixador.baixarDados(m_servidor->url("/eco"), 65536));
    QCOMPARE(recebidos.value(QStringLiteral("Accept")), kAceitos);
    QCOMPARE(recebidos.value(QStringLiteral("User-Agent")), kAgente);
}

void TstBaixador::segueRedirecionamento() {
    Baixador baixador;
    const QUrl url = m_servidor->url(QStringLiteral("/redirecionar?para=/dados.bin"));
    baixador.baixar(url, destino());
    QCOMPARE(ler(destino()), m_dados);
}

void TstBaixador::guardaCookies() {
    Baixador baixador;
    QCOMPARE(baixador.baixarDados(m_servidor->url(QStringLiteral("/cookie")), 100), "ok");
    const auto depois = cabecalhos(baixador.baixarDados(m_servidor->url("/eco"), 65536));
    QCOMPARE(depois.value(QStringLiteral("Cookie")), QStringLiteral("sessao=f0lh4"));
    // The cookies belong to the downloader that received them.
    Baixador outro;
    QVERIFY(!cabecalhos(outro.baixarDados(m_servidor->url("/eco"), 65536)).contains("Cookie"));
}

void TstBaixador::janelaAtendidaDuranteDownload() {
    Baixador baixador;
    bool terminou = false;
    bool atendido = false;
    bool agendado = false;
    // Something queued while the transfer is under way runs before it ends.
    connect(&baixador, &Baixador::progresso, this, [&](qint64 recebidos, qint64 total) {
        // Only the first report with bytes still pending schedules the check; an unknown total of
        // -1 also returns here, since any count is >= -1.
        if (agendado || recebidos >= total) return;
        agendado = true;
        // A zero-delay timer runs only when the event loop turns; if baixarDados blocked without
        // serving events, it would run after terminou is set and leave atendido false.
        QTimer::singleShot(0, this, [&] { atendido = !terminou; });
    });
    const QByteArray corpo = baixador.baixarDados(m_servidor->url(QStringLiteral("/lento")), -1);
    terminou = true;
    QCOMPARE(corpo.size(), 5 * 4096);
    QVERIFY(agendado);
    QVERIFY(atendido);
}

void TstBaixador::falhaNaoDeixaArquivo_data() {
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<qint64>("limite");
    QTest::addColumn<QString>("mensagem");  // empty: any download failure

    const QString somenteHttps =
        QStringLiteral("Somente endereços https:// podem ser baixados: \"%1\".");
    const QString dados = QStringLiteral("/dados.bin");
    QTest::newRow("certificado não confiável") << m_naoConfiavel->url(dados) << qint64(-1) << "";
    QTest::newRow("nome do servidor não confere") << m_outroNome->url(dados) << qint64(-1) << "";
    QTest::newRow("arquivo inexistente") << m_servidor->url("/nao-existe.exe") << qint64(-1) << "";
    // Plain-http URL on the HTTPS server's port, used both as a redirect target and as a direct
    // request.
    const QString http = QStringLiteral("http://127.0.0.1:%1/dados.bin").arg(m_servidor->porta());
    QTest::newRow("redirecionamento para http")
        << m_servidor->url("/redirecionar?para=" + http) << qint64(-1) << "";
    QTest::newRow("servidor fora do ar")
        << QUrl(QStringLiteral("https://127.0.0.1:%1/dados.bin").arg(m_portaFechada)) << qint64(-1)
        << "";
    QTest::newRow("maior que o limite") << m_servidor->url(dados) << qint64(1000) << "";
    QTest::newRow("http") << QUrl(http) << qint64(-1) << somenteHttps.arg(http);
    QTest::newRow("ftp") << QUrl("ftp://127.0.0.1/dados.bin") << qint64(-1)
                         << somenteHttps.arg("ftp://127.0.0.1/dados.bin");
    // Has a scheme but no host part.
    QTest::newRow("sem servidor") << QUrl("https:dados.bin") << qint64(-1)
                                  << somenteHttps.arg("https:dados.bin");
}

void TstBaixador::falhaNaoDeixaArquivo() {
    QFETCH(QUrl, url);
    QFETCH(qint64, limite);
    QFETCH(QString, mensagem);

    // Old content shows that a failed download removes the destination instead of keeping the
    // previous version.
    gravar(destino(), "versão antiga");
    Baixador baixador;
    try {
        baixador.baixar(url, destino(), limite);
        QFAIL("downloaded");
    } catch (const Erro& e) {
        // Rows with an empty message accept any "could not download" error; the others must match
        // the exact text.
        if (mensagem.isEmpty())
            QVERIFY2(e.texto().startsWith(QStringLiteral("Não foi possível baixar \"")),
                     qPrintable(e.texto()));
        else
            QCOMPARE(e.texto(), mensagem);
    }
    QVERIFY(!QFile::exists(destino()));
    // The pattern and the Hidden flag also catch hidden or suffixed temporary files left beside
    // the destination.
    QCOMPARE(QDir(m_pasta.path()).entryList({"baixado*"}, QDir::Files | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(TstBaixador)
#include "tst_baixador.moc"
