/*
 * Exercises the encryption window through a scripted window environment. Each test fills the
 * original-mark and password fields, queues answers for the window's questions, clicks Button1,
 * and then checks the recorded errors, the encrypted files and that the document is unchanged. The
 * answer Sim leads to a zip package and Nao leads to a project folder. initTestCase runs once and
 * builds a BIN folder in a directory that lives for the whole run, then makes that directory
 * current. init and cleanup give every test its own output folder and environment, holding one
 * script line. The encrypted files are read back and decrypted with the same password, then
 * compared with the document's lists.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/pastas.h"
#include "document/arquivotexto.h"
#include "document/documento.h"
#include "platform/seladora.h"
#include "project/localprojeto.h"
#include "support/ambientejanelas.h"
#include "ui/botaoplano.h"
#include "ui/cript.h"
#include "ui/janelas.h"
#include "ui/principal.h"

namespace {
// Typed into edtOrig; the saved folder's code file must not contain it in clear.
const QString kOriginal = QStringLiteral("marca-do-autor");
// Used both in the window and in decifrar. Every test that writes checks that the ciphertext never
// holds these bytes.
const QString kSenha = QStringLiteral("s3nh@-Secreta");
// Expected as a substring of the single error when the package path is left empty;
// kCanceladoSalvar plays the same part for the folder path.
const QString kCanceladoExportar = QStringLiteral("ERRO 000102");
const QString kCanceladoSalvar = QStringLiteral("ERRO 000100");

// Gives an empty array when the file cannot be opened, so a missing output fails the later
// comparisons instead of crashing.
QByteArray lerBytes(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splits on '\n' and drops empty pieces, then removes '\r' so that CRLF and LF files give the same
// lines before they are decrypted in place with kSenha.
QStringList decifrar(const QByteArray& bytes) {
    QStringList linhas = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& l : linhas) l.remove(QLatin1Char('\r'));
    _Decript_BasicoM(kSenha, linhas);
    return linhas;
}

// Runs the external unzip with -p, which writes one member of the archive to standard output. If
// unzip is absent or the member is missing, the result is empty and the header checks fail.
QByteArray doPacote(const QString& pacote, const QString& nome) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), pacote, nome});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}
}  // namespace

class TstCript : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportarNaoSalvoCifraOPacote();
    void salvarEdicaoCifraAPasta();
    void cancelarNaoAlteraODocumento_data();
    void cancelarNaoAlteraODocumento();
    void senhaVaziaNaoGravaNada();
    void botaoDoPrincipalMostraAJanela();

private:
    void preencherChaves(const QString& senha = kSenha) {
        frmCript->edtOrig->setText(kOriginal);
        frmCript->edtSenha->setText(senha);
    }
    // Every output path lies in the per-test folder, so the isEmpty checks prove that nothing at
    // all was written.
    QString caminho(const QString& nome) const { return m_saida->filePath(nome); }

    // Made once in initTestCase and kept as the working folder for all tests; m_saida and m_amb
    // are rebuilt for each test.
    QTemporaryDir m_bin;
    std::unique_ptr<QTemporaryDir> m_saida;
    std::unique_ptr<AmbienteJanelas> m_amb;
};

void TstCript::initTestCase() {
    QVERIFY(m_bin.isValid());
    // The program's BIN folder is taken from the working folder when none is beside it.
    QVERIFY(QDir(m_bin.path()).mkpath(QStringLiteral("BIN")));
    QFile leia(m_bin.filePath(QStringLiteral("BIN/LEIA.txt")));
    QVERIFY(leia.open(QIODevice::WriteOnly));
    leia.write("bin");
    leia.close();
    // Done last, after BIN/LEIA.txt exists, so the program finds the folder when it first looks.
    QVERIFY(QDir::setCurrent(m_bin.path()));
}

void TstCript::init() {
    m_saida = std::make_unique<QTemporaryDir>();
    QVERIFY(m_saida->isValid());
    m_amb = std::make_unique<AmbienteJanelas>();
    // The environment's temporary folder must exist before the window works with files.
    QVERIFY(QDir().mkpath(pastasDe(m_amb->raiz()).dirTemp));
    // This title is what the save request shows and what must not appear in clear in the package.
    m_amb->doc.definirLinha(Lista::Roteiro, 0, QStringLiteral("Plano secreto"));
}

void TstCript::cleanup() {
    // The environment goes first, while its output folder still exists.
    m_amb.reset();
    m_saida.reset();
}

void TstCript::exportarNaoSalvoCifraOPacote() {
    const QStringList roteiro = m_amb->doc.roteiro();
    const QStringList estilo = m_amb->doc.estilo();
    preencherChaves();
    // Answers are consumed in order: Sim to the first question, then the package path to the file
    // request.
    m_amb->interacao.responder(Resposta::Sim);
    m_amb->interacao.responder(caminho(QStringLiteral("pacote.zip")));
    frmCript->Button1->click();

    QVERIFY(!frmCript->isVisible());
    QCOMPARE(m_amb->interacao.erros(), QStringList());
    // Request 0 is the question; request 1 is the path request, whose text is the script's title.
    QCOMPARE(m_amb->interacao.pedidos().at(1).texto, QStringLiteral("Plano secreto"));
    const QString pacote = caminho(QStringLiteral("pacote.zip"));
    const QByteArray codigo = doPacote(pacote, QStringLiteral("TLCA.fvs"));
    const QByteArray estiloCifrado = doPacote(pacote, QStringLiteral("TLST.stl"));
    // Both members carry the FVCRIPT1 header ahead of the ciphertext.
    QVERIFY(codigo.startsWith("FVCRIPT1"));
    QVERIFY(estiloCifrado.startsWith("FVCRIPT1"));
    QVERIFY(!codigo.contains(kSenha.toUtf8()) && !codigo.contains("Plano secreto"));
    QVERIFY(!estiloCifrado.contains(kSenha.toUtf8()));
    QCOMPARE(decifrar(codigo), roteiro);
    QCOMPARE(decifrar(estiloCifrado), estilo);
    QCOMPARE(m_amb->doc.roteiro(), roteiro);
    QCOMPARE(m_amb->doc.estilo(), estilo);
    // Exporting a package does not mark the project as saved.
    QVERIFY(!frmPrincipal->local().projetoSalvo());
}

void TstCript::salvarEdicaoCifraAPasta() {
    const QStringList roteiro = m_amb->doc.roteiro();
    const QStringList estilo = m_amb->doc.estilo();
    const QString pasta = caminho(QStringLiteral("Projeto"));
    preencherChaves();
    m_amb->interacao.responder(Resposta::Nao);
    m_amb->interacao.responder(pasta);
    frmCript->Button1->click();

    QCOMPARE(m_amb->interacao.erros(), QStringList());
    // Unlike export, saving to a folder marks the project saved.
    QVERIFY(frmPrincipal->local().projetoSalvo());
    const QByteArray codigo = lerBytes(pasta + QStringLiteral("/TLCA.fvs"));
    const QByteArray estiloCifrado = lerBytes(pasta + QStringLiteral("/TLST.stl"));
    QVERIFY(!codigo.contains(kSenha.toUtf8()) && !estiloCifrado.contains(kSenha.toUtf8()));
    QVERIFY(!codigo.contains(kOriginal.toUtf8()));
    QCOMPARE(decifrar(codigo), roteiro);
    QCOMPARE(decifrar(estiloCifrado), estilo);
    QCOMPARE(m_amb->doc.roteiro(), roteiro);
    QCOMPARE(m_amb->doc.estilo(), estilo);
    // The keys stay for the next use.
    QCOMPARE(frmCript->edtSenha->text(), kSenha);
}

void TstCript::cancelarNaoAlteraODocumento_data() {
    QTest::addColumn<bool>("exportar");
    QTest::addColumn<QString>("erro");
    QTest::newRow("pacote") << true << kCanceladoExportar;
    QTest::newRow("pasta") << false << kCanceladoSalvar;
}

void TstCript::cancelarNaoAlteraODocumento() {
    QFETCH(bool, exportar);
    QFETCH(QString, erro);
    const QStringList roteiro = m_amb->doc.roteiro();
    const QStringList estilo = m_amb->doc.estilo();
    preencherChaves();
    // An empty path answer cancels. Exactly one error with the matching code must result, and the
    // document, the saved flag and the output folder must stay untouched.
    m_amb->interacao.responder(exportar ? Resposta::Sim : Resposta::Nao);
    m_amb->interacao.responder(QString());
    frmCript->Button1->click();

    QCOMPARE(m_amb->interacao.erros().size(), 1);
    QVERIFY2(m_amb->interacao.erros().first().contains(erro),
             qPrintable(m_amb->interacao.erros().first()));
    QCOMPARE(m_amb->doc.roteiro(), roteiro);
    QCOMPARE(m_amb->doc.estilo(), estilo);
    QVERIFY(!frmPrincipal->local().projetoSalvo());
    QVERIFY(QDir(m_saida->path()).isEmpty());
}

void TstCript::senhaVaziaNaoGravaNada() {
    // With an empty password, the only request recorded is the error itself.
    preencherChaves(QString());
    frmCript->Button1->click();
    QCOMPARE(m_amb->interacao.erros().size(), 1);
    // No question was asked and nothing was written.
    QCOMPARE(m_amb->interacao.pedidos().size(), 1);
    QVERIFY(QDir(m_saida->path()).isEmpty());
}

void TstCript::botaoDoPrincipalMostraAJanela() {
    QVERIFY(!frmCript->isVisible());
    frmPrincipal->btSalvarCript->click();
    QVERIFY(frmCript->isVisible());
    // The encryption window opens non-modal, and btCancelar hides it again.
    QVERIFY(!frmCript->isModal());
    frmCript->btCancelar->click();
    QVERIFY(!frmCript->isVisible());
}

QTEST_MAIN(TstCript)
#include "tst_cript.moc"
