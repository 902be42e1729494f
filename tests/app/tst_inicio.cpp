/*
 * Checks the start-up configuration step and the saving of the configuration file with Qt Test.
 * The step cases build an Etapa, which gives etapaConfiguracao a fresh configuration folder, a
 * Documento, start-up flags, a call recorder and a scripted interaction. They then check the
 * returned interval, the flags, the recorded calls, the messages shown and whether the file was
 * kept or removed. The save cases write lines from gravarConfiguracao through salvarConfiguracao
 * and check one of three things: the bytes on disk, a re-read by the step, or the error text.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "alvogravador.h"
#include "app/configuracao.h"
#include "app/inicio.h"
#include "app/pastas.h"
#include "document/documento.h"
#include "document/erro.h"
#include "support/arquivosteste.h"
#include "support/interacaoroteirizada.h"

namespace {
const QLocale kPtBr(QLocale::Portuguese, QLocale::Brazil);

// Ends every line with CR LF, the last one included, which is the form salvarConfiguracao writes,
// as salvarEReler compares.
QByteArray emLatin1(const QStringList& linhas) {
    QByteArray b;
    for (const QString& l : linhas) b += l.toLatin1() + "\r\n";
    return b;
}

// One start-up configuration step on a fresh configuration folder.
struct Etapa {
    QTemporaryDir tmp;
    // Built from tmp, which works only because tmp is declared first and members are initialised
    // in declaration order.
    QString dirConfig = tmp.filePath("Config");
    // Fixed at construction: reassigning dirConfig afterwards, as salvarEReler does, leaves this
    // path naming the old folder.
    QString arquivo = dirConfig + "/CONF.conf";
    Documento doc;
    EstadoInicio estado;
    AlvoGravador alvo;
    QStringList mmConfig;
    Codificacao cod = Codificacao::Utf16BeBom;  // anything the step must overwrite
    InteracaoRoteirizada interacao;

    // The folder exists up front, so each case controls only whether the configuration file itself
    // is there.
    Etapa() { QDir().mkpath(dirConfig); }
    // The C locale is the default; salvarEReler passes pt_BR because it wrote with that locale,
    // and a decimal comma is rejected under en_US.
    int rodar(const QLocale& locale = QLocale::c()) {
        return etapaConfiguracao(dirConfig, doc, estado, alvo, mmConfig, cod, locale);
    }
};
}  // namespace

// Qt Test runs each private slot as a case; a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name.
class TstInicio : public QObject {
    Q_OBJECT

private slots:
    void semArquivo();
    void arquivoValido_data();
    void arquivoValido();
    void arquivoCurto_data();
    void arquivoCurto();
    void arquivoComErro_data();
    void arquivoComErro();
    void salvarEReler();
    void salvarSubstitui();
    void salvarFalha_data();
    void salvarFalha();
};

void TstInicio::semArquivo() {
    Etapa e;
    // A missing file is not an error: no message, no calls, and the system border is switched on.
    QCOMPARE(e.rodar(), kIntervaloSemConfig);
    QVERIFY(e.estado.bordaSistema);
    QVERIFY(!e.estado.configEncontrada);
    QVERIFY(e.alvo.chamadas.isEmpty());
    QVERIFY(e.interacao.pedidos().isEmpty());
}

void TstInicio::arquivoValido_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("codificacao");
    QStringList linhas = linhasExemplo();
    linhas[13] = "José";
    QTest::newRow("windows-1252") << emLatin1(linhas) << static_cast<int>(Codificacao::Windows1252);
    // The << appends to linhas after the first row was built, so only this row carries the extra
    // "sobra" line. join leaves no break after that line, and the step must still accept the file.
    QTest::newRow("utf-8 com bom, 16 linhas")
        << "\xEF\xBB\xBF" + (linhas << "sobra").join("\r\n").toUtf8()
        << static_cast<int>(Codificacao::Utf8Bom);
}

void TstInicio::arquivoValido() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, codificacao);
    Etapa e;
    escrever(e.arquivo, bytes);

    QCOMPARE(e.rodar(), kIntervaloComConfig);
    QVERIFY(e.estado.configEncontrada);
    // Only the first 14 lines are compared, so the extra line of the UTF-8 row does not matter
    // here.
    QCOMPARE(e.mmConfig.mid(0, 14), linhasExemplo().mid(0, 13) << "José");
    // cod starts as UTF-16 BE, so a match proves the step stored the encoding it detected.
    QCOMPARE(static_cast<int>(e.cod), codificacao);
    QStringList esperado = chamadasExemplo();
    esperado[11] = "nome:José";
    QCOMPARE(e.alvo.chamadas, esperado);
    QVERIFY(e.interacao.pedidos().isEmpty());
    // A valid file is left byte for byte as it was.
    QCOMPARE(ler(e.arquivo), bytes);
}

void TstInicio::arquivoCurto_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("14 linhas") << emLatin1(linhasExemplo().mid(0, 14));
    QTest::newRow("vazio") << QByteArray();
}

void TstInicio::arquivoCurto() {
    QFETCH(QByteArray, bytes);
    Etapa e;
    escrever(e.arquivo, bytes);

    QCOMPARE(e.rodar(), kIntervaloComConfig);
    QCOMPARE(e.interacao.mensagens(), QStringList{kErroConfigCurta});
    QVERIFY(!QFileInfo::exists(e.arquivo));
    QVERIFY(e.alvo.chamadas.isEmpty());
    // Nothing was applied, so the stylesheet is still the document's initial one.
    QCOMPARE(e.doc.estilo(), Documento::estiloInicial());
    // Found, though damaged: no system border, so the design-time look stays.
    QVERIFY(e.estado.configEncontrada);
    QVERIFY(!e.estado.bordaSistema);
}

void TstInicio::arquivoComErro_data() {
    QTest::addColumn<QStringList>("alteracoes");  // "line=text"
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("aplicadas");  // calls made before the bad line
    QTest::newRow("0 com espaco final") << QStringList{"0=TLEDT "} << "C" << 0;
    QTest::newRow("0 minusculas") << QStringList{"0=tledt"} << "C" << 0;
    QTest::newRow("1") << QStringList{"1=TLATC!"} << "C" << 1;
    QTest::newRow("2 texto") << QStringList{"2=grande"} << "C" << 2;
    QTest::newRow("2 virgula em en_US") << QStringList{"2=16,5"} << "en_US" << 2;
    QTest::newRow("3 token trocado") << QStringList{"3=TLMSLG"} << "C" << 3;
    QTest::newRow("4") << QStringList{"4=!TLMSTR"} << "C" << 4;
    QTest::newRow("5 vazia") << QStringList{"5="} << "C" << 5;
    QTest::newRow("6 = 4") << QStringList{"6=4"} << "C" << 6;
    QTest::newRow("6 = -1") << QStringList{"6=-1"} << "C" << 6;
    QTest::newRow("6 texto") << QStringList{"6=dois"} << "C" << 6;
    QTest::newRow("7 texto com estilo 3") << QStringList{"6=3", "7=azul"} << "C" << 6;
    QTest::newRow("7 acima de 32 bits com estilo 3")
        << QStringList{"6=3", "7=4294967295"} << "C" << 6;
    QTest::newRow("8") << QStringList{"8=TLSVSA "} << "C" << 7;
    QTest::newRow("10 = 6") << QStringList{"10=6"} << "C" << 8;
    QTest::newRow("10 = -1") << QStringList{"10=-1"} << "C" << 8;
    QTest::newRow("11 texto com entrada 5") << QStringList{"10=5", "11=cinco"} << "C" << 8;
    QTest::newRow("9") << QStringList{"9=!TLSVAT!"} << "C" << 9;
    QTest::newRow("12") << QStringList{"12=tlsvad"} << "C" << 10;
    QTest::newRow("14 = 1") << QStringList{"14=1"} << "C" << 12;
    QTest::newRow("14 texto") << QStringList{"14=pt"} << "C" << 12;
}

void TstInicio::arquivoComErro() {
    QFETCH(QStringList, alteracoes);
    QFETCH(QString, locale);
    QFETCH(int, aplicadas);
    QStringList linhas = linhasExemplo();
    for (const QString& a : alteracoes) {
        const qsizetype igual = a.indexOf(u'=');
        linhas[a.left(igual).toInt()] = a.mid(igual + 1);
    }
    Etapa e;
    escrever(e.arquivo, emLatin1(linhas));

    // Same interval as for a valid file; the failure shows only as the message and the deleted
    // file.
    QCOMPARE(e.rodar(QLocale(locale)), kIntervaloComConfig);
    QCOMPARE(e.interacao.mensagens(), QStringList{kErroConfigAplicar});
    QVERIFY(!QFileInfo::exists(e.arquivo));
    QCOMPARE(e.alvo.chamadas, chamadasExemplo().mid(0, aplicadas));
    // Flags and stylesheet lines set before the bad line stay set.
    QCOMPARE(e.estado.bordaSistema, aplicadas > 6);
    QCOMPARE(e.estado.copiaNaoSalvas, aplicadas > 9);
    QCOMPARE(e.doc.estilo().contains("TAM:20"), aplicadas > 2);
    QCOMPARE(e.doc.estilo().contains("!TLFN"), aplicadas > 3);
    QVERIFY(e.estado.configEncontrada);
}

void TstInicio::salvarEReler() {
    QTemporaryDir tmp;
    const QString raiz = tmp.filePath("raiz");
    const QStringList linhas = gravarConfiguracao(Preferencias::padroes(), kPtBr);

    // salvarConfiguracao returns the encoding it used; these lines fit Windows-1252, so that
    // encoding is kept.
    QCOMPARE(salvarConfiguracao(raiz, linhas, Codificacao::Windows1252), Codificacao::Windows1252);
    // salvarConfiguracao builds Tramontela/Folhavista/Config under the root, the same folder that
    // pastasDe reports.
    const QString arquivo = raiz + "/Tramontela/Folhavista/Config/CONF.conf";
    QCOMPARE(ler(arquivo), emLatin1(linhas));

    Etapa e;
    // Points the step at the saved folder; e.arquivo still names the unused temporary one.
    e.dirConfig = pastasDe(raiz).dirConfig;
    QCOMPARE(e.rodar(kPtBr), kIntervaloComConfig);
    // The defaults come back as these eleven calls, ending with padrao, and no question is asked.
    QCOMPARE(e.alvo.chamadas,
             QStringList({"editor:0", "atualizacao:0", "fonte:16", "transp:1", "logo:1", "data:0",
                          "estilo:1", "salvarAuto:0", "nome:Equipe de desenvolvimento Tramontela",
                          "idioma:0", "padrao"}));
    QVERIFY(e.interacao.pedidos().isEmpty());
}

void TstInicio::salvarSubstitui() {
    QTemporaryDir tmp;
    const QString arquivo = caminhoConfiguracao(tmp.path());
    // An older, longer file with an extra line is already there.
    escrever(arquivo, emLatin1(linhasExemplo() << "linha antiga mais longa"));
    const QStringList linhas = gravarConfiguracao(Preferencias::iniciais());
    salvarConfiguracao(tmp.path(), linhas, Codificacao::Windows1252);
    // Exact equality shows the old file is replaced, with no leftover tail from the longer
    // content.
    QCOMPARE(ler(arquivo), emLatin1(linhas));
}

void TstInicio::salvarFalha_data() {
    QTest::addColumn<QString>("raiz");      // relative to the temporary folder; "-": empty root
    QTest::addColumn<QString>("bloqueio");  // a regular file placed here first
    QTest::addColumn<QString>("citado");    // what the message must name ("": exact ERRO 001002)
    QTest::newRow("raiz vazia") << "-"
                                << ""
                                << "";
    QTest::newRow("pasta impossivel") << "r"
                                      << "r/Tramontela"
                                      << "r/Tramontela/Folhavista/Config";
    QTest::newRow("arquivo e uma pasta") << "r"
                                         << ""
                                         << "r/Tramontela/Folhavista/Config/CONF.conf";
}

void TstInicio::salvarFalha() {
    QFETCH(QString, raiz);
    QFETCH(QString, bloqueio);
    QFETCH(QString, citado);
    QTemporaryDir tmp;
    // A plain file at this path makes every folder beneath it impossible to create.
    if (!bloqueio.isEmpty()) escrever(tmp.filePath(bloqueio), "x");
    // Without a blocking file, a folder made at the cited path takes the configuration file's own
    // name.
    if (!citado.isEmpty() && bloqueio.isEmpty()) QDir().mkpath(tmp.filePath(citado));
    // "-" becomes a null QString, the empty-root case, which reports the fixed kErroConfigSalvar
    // text rather than a path.
    const QString caminhoRaiz = raiz == "-" ? QString() : tmp.filePath(raiz);

    try {
        salvarConfiguracao(caminhoRaiz, gravarConfiguracao(Preferencias::padroes()),
                           Codificacao::Windows1252);
        // Reached only if no Erro was thrown.
        QFAIL("no error");
    } catch (const Erro& e) {
        // Paths named in the message use native separators.
        if (citado.isEmpty())
            QCOMPARE(e.texto(), kErroConfigSalvar);
        else
            QVERIFY2(e.texto().contains(QDir::toNativeSeparators(tmp.filePath(citado))),
                     qPrintable(e.texto()));
    }
}

QTEST_GUILESS_MAIN(TstInicio)
#include "tst_inicio.moc"
