#include <QLabel>
#include <QSettings>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "document/documento.h"
#include "document/erro.h"
#include "support/interacaoroteirizada.h"
#include "support/servidorhttps.h"
#include "ui/aplicacao.h"
#include "ui/botaoplano.h"
#include "ui/carregar.h"
#include "ui/janelas.h"
#include "ui/sobre.h"

namespace {
// Texts the window is expected to show, compared word for word with what the scripted interaction
// recorded.
const QString kAtualizado = QStringLiteral("Seu Folhavista já encontra-se atualizado!");
const QString kAviso =
    QStringLiteral("Atenção: A aplicação será encerrada e o instalador será iniciado.");
const QString kErroConexao =
    QStringLiteral("Você está conectado à internet?\nHouve um erro de conexão com o servidor.");
const QString kErroInstalador = QStringLiteral(
    "Você está certo de que está conectado à internet?\nAlgum erro ocorreu enquanto baixavamos "
    "as atualizações..");
const QString kManifestoInvalido = QStringLiteral(
    "O arquivo de atualização recebido do servidor não é válido.\nTente novamente mais tarde.");
// The settings scope that ajustar writes to; the tests depend on the program reading its keys from
// this same scope.
const QString kOrganizacao = QStringLiteral("Tramontela");
const QString kAplicacao = QStringLiteral("Folhavista");

QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    // Gives an empty array when the file cannot be opened, which assinar's caller treats as
    // failure.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool gravar(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    // A short write counts as failure as well as a failed open.
    return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

void ajustar(const QString& chave, const QVariant& valor) {
    // The temporary QSettings writes the value out when it is destroyed at the end of this
    // statement.
    QSettings(kOrganizacao, kAplicacao).setValue(chave, valor);
}

// What the window looked like when it asked for the installer to be started.
struct Inicio {
    // Path that the window asked to be started.
    QString instalador;
    // The file's bytes as they were at the moment of the request.
    QByteArray conteudo;
    // Text of the status label at that moment.
    QString estado;
    // True only when Atualizar and both link buttons were all hidden.
    bool botoesOcultos = false;
};
}  // namespace

class TstAtualizacao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controleVerificaNoSegundoTique();
    void jaAtualizado();
    void instaladorAssinadoIniciado();
    void falhaVoltaAoRepouso_data();
    void falhaVoltaAoRepouso();
    void segundaVerificacaoAposFalha();

private:
    QString www(const QString& nome) const { return m_pasta.filePath("www/" + nome); }
    QString noServidor(const QString& caminho) const { return m_servidor->url(caminho).toString(); }
    // The update folder belongs to the global load window that init() prepares.
    QString dirAtualizacao() const { return frmCarregar->dirAtualizacao; }
    // Serves `conteudo` as the manifest, clicks "Atualizar" and waits for the check to end.
    void verificar(const QByteArray& conteudo);
    void verificarEm(const QString& enderecoManifesto);
    void conferirRepouso() const;
    QByteArray assinar(const QString& chave, const QString& arquivo);

    QTemporaryDir m_pasta;
    std::unique_ptr<ServidorHttps> m_servidor;
    // Serves the same files as m_servidor under a certificate for another host name, so its URLs
    // fail the host check.
    std::unique_ptr<ServidorHttps> m_outroNome;
    // Port taken from a listener that is closed when initTestCase() returns, so nothing answers
    // there.
    quint16 m_portaFechada = 0;
    // Bytes written to every installer copy; a launch must find exactly these.
    QByteArray m_instalador;

    std::unique_ptr<QTemporaryDir> m_dados;
    std::unique_ptr<InteracaoRoteirizada> m_interacao;
    std::unique_ptr<Documento> m_doc;
    std::unique_ptr<Janelas> m_janelas;
    QList<Inicio> m_inicios;
};

QByteArray TstAtualizacao::assinar(const QString& chave, const QString& arquivo) {
    const QString assinatura = arquivo + ".bin";
    // pkeyutl with -rawin signs the whole file with the ed25519 key; it runs in m_pasta so the
    // relative key and www paths resolve there, and an empty result means openssl failed.
    if (!executarOpenssl({"pkeyutl", "-sign", "-rawin", "-inkey", chave + ".pem", "-in",
                          "www/" + arquivo, "-out", assinatura},
                         m_pasta.path()))
        return {};
    // The signature is stored as base64 followed by a newline, the form the .sig files take on the
    // server.
    return ler(m_pasta.filePath(assinatura)).toBase64() + "\n";
}

void TstAtualizacao::initTestCase() {
    QVERIFY(m_pasta.isValid());
    const QString pasta = m_pasta.path();
    // The program's settings live in the test's folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta + "/config");
    QVERIFY(QDir().mkpath(pasta + "/www"));

    const AutoridadeTeste ca(pasta, QStringLiteral("ca"));
    QVERIFY(ca.valida());
    QVERIFY(ca.emitir(QStringLiteral("servidor"), QStringLiteral("IP:127.0.0.1")));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(ca.certificado());
    // Changing the default configuration makes the program's own HTTPS requests trust the test
    // authority.
    QSslConfiguration::setDefaultConfiguration(tls);
    m_servidor = std::make_unique<ServidorHttps>(pasta + "/www", pasta + "/servidor.pem",
                                                 pasta + "/servidor.key");
    QVERIFY(m_servidor->iniciar());

    // The maker's key signs IFVS.exe; another key signs intruso.exe.
    for (const QString nome : {"fabricante", "intruso"})
        QVERIFY(
            executarOpenssl({"genpkey", "-algorithm", "ed25519", "-out", nome + ".pem"}, pasta));
    QVERIFY(executarOpenssl(
        {"pkey", "-in", "fabricante.pem", "-pubout", "-outform", "DER", "-out", "fabricante.der"},
        pasta));
    // An ed25519 public key in DER is 44 bytes, of which the last 32 are the raw key; the setting
    // receives those 32 bytes in base64.
    ajustar("chavePublicaAtualizacao", ler(pasta + "/fabricante.der").right(32).toBase64());
    for (int i = 0; i < 50000; ++i) m_instalador.append(char(i % 241));
    // Three identical copies; only IFVS.exe gets the maker's signature, and semassinatura.exe gets
    // no .sig file at all.
    for (const QString nome : {"IFVS.exe", "intruso.exe", "semassinatura.exe"})
        QVERIFY(gravar(www(nome), m_instalador));
    const QByteArray bom = assinar("fabricante", "IFVS.exe");
    const QByteArray mau = assinar("intruso", "intruso.exe");
    QVERIFY(!bom.isEmpty() && !mau.isEmpty());
    QVERIFY(gravar(www("IFVS.exe.sig"), bom));
    QVERIFY(gravar(www("intruso.exe.sig"), mau));
    // The maker's signature of IFVS.exe beside a changed copy of it, and beside another file.
    QByteArray adulterado = m_instalador;
    // Flips the lowest bit of the middle byte, so the size stays the same but the maker's
    // signature no longer matches.
    adulterado[adulterado.size() / 2] = char(adulterado.at(adulterado.size() / 2) ^ 1);
    QVERIFY(gravar(www("adulterado.exe"), adulterado));
    QVERIFY(gravar(www("adulterado.exe.sig"), bom));
    QVERIFY(gravar(www("outro.exe"), QByteArray("outro programa")));
    QVERIFY(gravar(www("outro.exe.sig"), bom));
    // The same files behind a certificate issued for another host name.
    QVERIFY(ca.emitir(QStringLiteral("outronome"), QStringLiteral("DNS:outro.invalid")));
    m_outroNome = std::make_unique<ServidorHttps>(pasta + "/www", pasta + "/outronome.pem",
                                                  pasta + "/outronome.key");
    QVERIFY(m_outroNome->iniciar());

    QTcpServer livre;
    QVERIFY(livre.listen(QHostAddress::LocalHost));
    m_portaFechada = livre.serverPort();
}

void TstAtualizacao::init() {
    m_dados = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dados->isValid());
    // A fresh data root for each test, so the update folder starts empty.
    qputenv("XDG_DATA_HOME", m_dados->path().toUtf8());
    m_interacao = std::make_unique<InteracaoRoteirizada>();
    m_doc = std::make_unique<Documento>();
    m_janelas = std::make_unique<Janelas>(*m_doc);
    // Creates the user folders, including the update folder checked next.
    frmCarregar->prepararPastasUsuario();
    QVERIFY(QDir(dirAtualizacao()).exists());
    // The pauses and ticks are the timers' business; the test does not wait for them.
    for (QTimer* t : {frmSobre->pausaInicial, frmSobre->Controle, frmSobre->pausaAquisicao})
        t->setInterval(0);
    m_inicios.clear();
    // Replaces the real launch, so no process starts, and records the window as it was when the
    // launch was asked for.
    frmSobre->iniciarInstalador = [this](const QString& instalador) {
        m_inicios.append({instalador, ler(instalador), frmSobre->lblEstado->text(),
                          frmSobre->btAtualizar->isHidden() && frmSobre->btSite->isHidden() &&
                              frmSobre->btFacebook->isHidden()});
    };
    frmSobre->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmSobre));
}

void TstAtualizacao::cleanup() {
    // The windows go first because they refer to the document.
    m_janelas.reset();
    m_doc.reset();
    m_interacao.reset();
    m_dados.reset();
}

void TstAtualizacao::verificarEm(const QString& enderecoManifesto) {
    ajustar("enderecoManifesto", enderecoManifesto);
    // The launch count before the click tells a new launch apart from earlier ones.
    const qsizetype antes = m_inicios.size();
    QTest::mouseClick(frmSobre->btAtualizar, Qt::LeftButton);
    // The click must hide the button at once; its return is one of the two end states awaited
    // below.
    QVERIFY(frmSobre->btAtualizar->isHidden());
    // Waits up to 60 s for the button to come back (the check ended) or for a new launch to be
    // recorded.
    QTRY_VERIFY_WITH_TIMEOUT(frmSobre->btAtualizar->isVisible() || m_inicios.size() > antes, 60000);
}

void TstAtualizacao::verificar(const QByteArray& conteudo) {
    QVERIFY(gravar(www("manifesto.txt"), conteudo));
    verificarEm(noServidor("/manifesto.txt"));
}

void TstAtualizacao::conferirRepouso() const {
    QVERIFY(frmSobre->btAtualizar->isVisible());
    QVERIFY(frmSobre->btSite->isVisible());
    QVERIFY(frmSobre->btFacebook->isVisible());
    QVERIFY(frmSobre->lblEstado->isHidden());
    QVERIFY(frmSobre->Indicador->isHidden());
    QVERIFY(!frmSobre->Controle->isActive());
    // The check leaves no TLATL.txt behind in the update folder.
    QVERIFY(!QFile::exists(dirAtualizacao() + "/TLATL.txt"));
}

void TstAtualizacao::controleVerificaNoSegundoTique() {
    // Name, URL and build are separated by '='; the query adds two more, giving the four that a
    // valid line needs, and build 7 yields "already up to date" as jaAtualizado shows.
    QVERIFY(gravar(www("manifesto.txt"),
                   "Folhavista=" + noServidor("/IFVS.exe").toUtf8() + "?a=1&b=2=7"));
    ajustar("enderecoManifesto", noServidor("/manifesto.txt"));
    // Keeps the initial pause from firing, so the test drives the control ticks by hand.
    frmSobre->pausaInicial->setInterval(3600000);
    frmSobre->btAtualizarClick();
    QVERIFY(frmSobre->btAtualizar->isHidden() && frmSobre->btSite->isHidden() &&
            frmSobre->btFacebook->isHidden());
    QVERIFY(frmSobre->lblEstado->isVisible() && frmSobre->Indicador->isVisible());
    QCOMPARE(frmSobre->lblEstado->text(), QStringLiteral("Verificando atualizações..."));
    QVERIFY(frmSobre->pausaInicial->isActive());
    frmSobre->pausaInicial->stop();

    // The first tick only counts; nothing is asked and the button stays hidden.
    frmSobre->ControleTimer();
    QCOMPARE(frmSobre->ciclosControle, 1);
    QVERIFY(m_interacao->pedidos().isEmpty());
    QVERIFY(frmSobre->btAtualizar->isHidden());

    // The second tick runs the check and resets the counter to 0.
    frmSobre->ControleTimer();
    QCOMPARE(frmSobre->ciclosControle, 0);
    QCOMPARE(m_interacao->mensagens(), QStringList{kAtualizado});
    conferirRepouso();
}

void TstAtualizacao::jaAtualizado() {
    // Lines after the first one do not count.
    verificar("Folhavista 0.9.6=" + noServidor("/IFVS.exe").toUtf8() +
              "?canal=beta&arq=1=7\r\nOutra=" + noServidor("/IFVS.exe").toUtf8() +
              "?a=1&b=2=99\r\n");
    QCOMPARE(m_interacao->mensagens(), QStringList{kAtualizado});
    QVERIFY(m_interacao->erros().isEmpty());
    QCOMPARE(frmSobre->lblEstado->text(), QStringLiteral("Já está atualizado!"));
    // With no update, the acquisition text keeps only its prefix, without a name appended.
    QCOMPARE(frmSobre->textoAquisicao, QStringLiteral("Adquirindo "));
    QVERIFY(m_inicios.isEmpty());
    QVERIFY(!QFile::exists(dirAtualizacao() + "/IFVS.exe"));
    conferirRepouso();
}

void TstAtualizacao::instaladorAssinadoIniciado() {
    const QString url = noServidor("/IFVS.exe") + "?canal=beta&arq=1";
    // A check without an update first: the next status still starts with one "Adquirindo ".
    verificar("Folhavista 0.9.6 Beta=" + url.toUtf8() + "=7");
    m_interacao->limpar();
    // Build 8 leads to a download; the status must read the prefix once followed by the name,
    // showing the earlier check left nothing appended.
    verificar("Folhavista 0.9.6 Beta=" + url.toUtf8() + "=8");

    QVERIFY(m_interacao->erros().isEmpty());
    QCOMPARE(m_interacao->mensagens(), QStringList{kAviso});
    QCOMPARE(m_inicios.size(), 1);
    const Inicio& inicio = m_inicios.first();
    QCOMPARE(inicio.instalador, dirAtualizacao() + "/IFVS.exe");
    QCOMPARE(inicio.conteudo, m_instalador);
    QCOMPARE(inicio.estado, QStringLiteral("Adquirindo Folhavista 0.9.6 Beta"));
    QVERIFY(inicio.botoesOcultos);
    // The stored URL keeps its query string; only the name before the first '=' and the build
    // after the last are stripped off.
    QCOMPARE(frmSobre->urlInstalador, url);
    QVERIFY(!QFile::exists(dirAtualizacao() + "/TLATL.txt"));
}

void TstAtualizacao::falhaVoltaAoRepouso_data() {
    QTest::addColumn<QString>("endereco");   // of the manifest; %1 is the test server
    QTest::addColumn<QString>("manifesto");  // %1 is the test server
    QTest::addColumn<QString>("mensagem");

    // Base URL with an empty path; the rows append their own paths to it.
    const QString servidor = m_servidor->url("").toString();
    const QString manifesto = servidor + "/manifesto.txt";
    // Three groups of outcomes: failing to fetch the manifest gives the connection error, a bad
    // manifest gives the invalid-file error, and any download or signature failure gives the
    // installer error.
    QTest::newRow("manifesto inexistente") << servidor + "/nao-existe.txt"
                                           << "" << kErroConexao;
    QTest::newRow("servidor fora do ar")
        << QStringLiteral("https://127.0.0.1:%1/manifesto.txt").arg(m_portaFechada) << ""
        << kErroConexao;
    // Plain http against the HTTPS port cannot fetch the manifest.
    QTest::newRow("manifesto por http")
        << QStringLiteral("http://127.0.0.1:%1/manifesto.txt").arg(m_servidor->porta()) << ""
        << kErroConexao;
    QTest::newRow("manifesto vazio") << manifesto << "" << kManifestoInvalido;
    // Only three '=' in the line, one fewer than required.
    QTest::newRow("menos de quatro =")
        << manifesto << "Folhavista=" + servidor + "/IFVS.exe=8" << kManifestoInvalido;
    // The part after the last '=' must be a number.
    QTest::newRow("build não numérica")
        << manifesto << "Folhavista=" + servidor + "/IFVS.exe?a=1&b=2=oito" << kManifestoInvalido;
    QTest::newRow("assinado por outra chave")
        << manifesto << "Folhavista=" + servidor + "/intruso.exe?a=1&b=2=8" << kErroInstalador;
    QTest::newRow("sem assinatura")
        << manifesto << "Folhavista=" + servidor + "/semassinatura.exe?a=1&b=2=8"
        << kErroInstalador;
    QTest::newRow("instalador adulterado")
        << manifesto << "Folhavista=" + servidor + "/adulterado.exe?a=1&b=2=8" << kErroInstalador;
    QTest::newRow("assinatura de outro arquivo")
        << manifesto << "Folhavista=" + servidor + "/outro.exe?a=1&b=2=8" << kErroInstalador;
    // The installer's host check fails even though the manifest came from the trusted server.
    QTest::newRow("instalador com certificado de outro nome")
        << manifesto
        << "Folhavista=" + m_outroNome->url("/IFVS.exe").toString() + "?a=1&b=2=8"
        << kErroInstalador;
    QTest::newRow("instalador inexistente")
        << manifesto << "Folhavista=" + servidor + "/nao-existe.exe?a=1&b=2=8" << kErroInstalador;
    // An installer URL over plain http is rejected even when the manifest is valid.
    QTest::newRow("instalador por http")
        << manifesto
        << QStringLiteral("Folhavista=http://127.0.0.1:%1/IFVS.exe?a=1&b=2=8")
               .arg(m_servidor->porta())
        << kErroInstalador;
}

void TstAtualizacao::falhaVoltaAoRepouso() {
    QFETCH(QString, endereco);
    QFETCH(QString, manifesto);
    QFETCH(QString, mensagem);

    QVERIFY(gravar(www("manifesto.txt"), manifesto.toUtf8()));
    verificarEm(endereco);

    QCOMPARE(m_interacao->erros(), QStringList{textoComPonto(mensagem)});
    QVERIFY(m_interacao->mensagens().isEmpty());
    QVERIFY(m_inicios.isEmpty());
    // On failure the status label ends on "Erro" and no installer is left in the update folder.
    QCOMPARE(frmSobre->lblEstado->text(), QStringLiteral("Erro"));
    QVERIFY(!QFile::exists(dirAtualizacao() + "/IFVS.exe"));
    conferirRepouso();
}

void TstAtualizacao::segundaVerificacaoAposFalha() {
    const QString url = noServidor("/intruso.exe") + "?canal=beta&arq=1";
    // The first check fails on signature verification, since intruso.exe is signed by the other
    // key.
    verificar("Nova versão=" + url.toUtf8() + "=8");
    QCOMPARE(m_interacao->erros(), QStringList{kErroInstalador});
    m_interacao->limpar();

    // Repeats the same manifest to show that a failed check leaves the window ready for another
    // one.
    verificarEm(noServidor("/manifesto.txt"));
    QCOMPARE(m_interacao->erros(), QStringList{kErroInstalador});
    // The acquisition text carries the name only once after two checks.
    QCOMPARE(frmSobre->textoAquisicao, QStringLiteral("Adquirindo Nova versão"));
    QCOMPARE(frmSobre->urlInstalador, url);
    QVERIFY(m_inicios.isEmpty());
    conferirRepouso();
}

int main(int argc, char** argv) {
    // The program's own application class is built here, in place of the one QTEST_MAIN would
    // create, before the test object.
    AplicacaoFolhavista app(argc, argv);
    TstAtualizacao teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_atualizacao.moc"
