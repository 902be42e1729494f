/*
 * Tests how the fifteen configuration lines are turned into settings and back. aplicarConfiguracao
 * applies the lines to three things: the window calls (recorded by AlvoGravador), a Documento's
 * style list and an EstadoInicio. gravarConfiguracao writes Preferencias as lines,
 * configuracaoEditor reads a few fields without applying anything, and caminhoConfiguracao builds
 * the file path. The locale is always passed explicitly, so both decimal separators are checked.
 * Round trips compare what applying the written lines records with chamadasPara, which works out
 * from a Preferencias the calls it should produce.
 */
#include <QtTest>

#include "alvogravador.h"
#include "app/configuracao.h"
#include "document/documento.h"
#include "document/erro.h"

// Lets QTest data columns hold a Preferencias, which idaEVolta_data needs.
Q_DECLARE_METATYPE(Preferencias)

namespace {
// Takes the list by value, so the caller's list is untouched and calls can be nested to change two
// lines.
QStringList comLinha(QStringList linhas, int indice, const QString& texto) {
    linhas[indice] = texto;
    return linhas;
}

// The text antes must be present in the initial style, because the index is used directly to
// replace the first match.
QStringList estiloCom(const QString& antes, const QString& depois) {
    QStringList estilo = Documento::estiloInicial();
    estilo[estilo.indexOf(antes)] = depois;
    return estilo;
}

// What applying the lines written for `p` must set on the windows.
QStringList chamadasPara(const Preferencias& p) {
    // Converts a boolean to "1" or "0", the same form AlvoGravador records.
    const auto b = [](bool v) { return QString::number(v ? 1 : 0); };
    QStringList c{"editor:" + b(p.ativarEditor),
                  "atualizacao:" + b(p.atualizarCodigo),
                  "fonte:" + QString::number(p.tamanhoFonte),
                  "transp:" + b(p.mostrarTransp),
                  "logo:" + b(p.mostrarLogo),
                  "data:" + b(p.mostrarData)};
    // The colour is only part of the call for style 3, the same rule as in AlvoGravador.
    c << QStringLiteral("estilo:%1").arg(p.estiloInterface) +
             (p.estiloInterface == 3 ? QStringLiteral(":%1").arg(p.corTema, 8, 16, QChar(u'0'))
                                     : QString());
    c << "salvarAuto:" + b(p.salvarAuto);
    // With the backup off, no interval, unsaved-copies or AppData call is expected, which matches
    // copiaDesligadaNaoLeLinhas9a12.
    if (p.salvarAuto) {
        // Entries 0 to 4 stand for 5, 10, 15, 30 and 40 minutes, and entry 5 is the custom value.
        // A negative entry counts as 0. For example, entry 4 gives 40 minutes, so 2400000 ms.
        const int minutos[] = {5, 10, 15, 30, 40};
        const int entrada = qMax(p.entradaIntervalo, 0);
        const int m = entrada == 5 ? p.minutosPersonalizados : minutos[entrada];
        c << QStringLiteral("intervalo:%1:%2:%3")
                 .arg(entrada)
                 .arg(entrada == 5 ? m : 0)
                 .arg(m * 60000);
        if (p.incluirNaoSalvas) c << "naoSalvas";
        c << "appData:" + b(p.usarAppData);
    }
    // The language call is always expected as 0, and "padrao" is always the last call.
    c << "nome:" + p.nomeUsuario << "idioma:0"
      << "padrao";
    return c;
}
}  // namespace

class TstConfiguracao : public QObject {
    Q_OBJECT

private slots:
    void aplicaTudoEmOrdem();
    void menosDe15LinhasNaoAplicaNada();
    void estiloInterface_data();
    void estiloInterface();
    void intervaloCopia_data();
    void intervaloCopia();
    void copiaDesligadaNaoLeLinhas9a12();
    void tamanhoFonte_data();
    void tamanhoFonte();
    void gravarPreferenciasFixas_data();
    void gravarPreferenciasFixas();
    void gravarValores();
    void idaEVolta_data();
    void idaEVolta();
    void configuracaoEditor_data();
    void configuracaoEditor();
    void caminho();
};

void TstConfiguracao::aplicaTudoEmOrdem() {
    Documento doc;
    EstadoInicio estado;
    AlvoGravador alvo;
    // Lines after line 14 are ignored.
    aplicarConfiguracao(linhasExemplo() << "lixo"
                                        << "!TLEDT",
                        doc, estado, alvo, QLocale::c());

    QCOMPARE(alvo.chamadas, chamadasExemplo());
    // Only three style entries are expected to change: the size becomes 20 and the TLFN and TLDT
    // entries flip.
    QStringList estilo = estiloCom("TAM:16", "TAM:20");
    estilo[estilo.indexOf("TLFN")] = "!TLFN";
    estilo[estilo.indexOf("!TLDT")] = "TLDT";
    QCOMPARE(doc.estilo(), estilo);
    // Style 2 gives the system border but not the default command style, as the table in
    // estiloInterface_data also shows.
    QVERIFY(estado.bordaSistema);
    QVERIFY(!estado.estiloComandosPadrao);
    QVERIFY(estado.copiaNaoSalvas);
    QVERIFY(!estado.copiaAppData);
    // Applying the lines does not set configEncontrada.
    QVERIFY(!estado.configEncontrada);
}

// With fourteen lines the error is thrown before any call or style change, so nothing is partly
// applied.
void TstConfiguracao::menosDe15LinhasNaoAplicaNada() {
    Documento doc;
    EstadoInicio estado;
    AlvoGravador alvo;
    try {
        aplicarConfiguracao(linhasExemplo().mid(0, 14), doc, estado, alvo, QLocale::c());
        QFAIL("no error");
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), kErroConfigAplicar);
    }
    QVERIFY(alvo.chamadas.isEmpty());
    QCOMPARE(doc.estilo(), Documento::estiloInicial());
}

void TstConfiguracao::estiloInterface_data() {
    QTest::addColumn<QString>("estilo");
    QTest::addColumn<QString>("cor");
    QTest::addColumn<QString>("chamada");
    QTest::addColumn<bool>("comandosPadrao");
    QTest::addColumn<bool>("bordaSistema");
    // Style 0 sets both flags; style 1 sets neither and doesn't read the colour, so "lixo" causes
    // no error. The colour is a signed 32-bit number: -16776961 is 0xFF0000FF and -1 is
    // 0xFFFFFFFF.
    QTest::newRow("0") << "0"
                       << "-29696"
                       << "estilo:0" << true << true;
    QTest::newRow("1, cor nao lida") << "1"
                                     << "lixo"
                                     << "estilo:1" << false << false;
    QTest::newRow("2") << "2"
                       << "-29696"
                       << "estilo:2" << false << true;
    QTest::newRow("3 azul") << "3"
                            << "-16776961"
                            << "estilo:3:ff0000ff" << false << false;
    QTest::newRow("3 branco") << "3"
                              << "-1"
                              << "estilo:3:ffffffff" << false << false;
}

void TstConfiguracao::estiloInterface() {
    QFETCH(QString, estilo);
    QFETCH(QString, cor);
    QFETCH(QString, chamada);
    QFETCH(bool, comandosPadrao);
    QFETCH(bool, bordaSistema);
    Documento doc;
    EstadoInicio estadoInicio;
    AlvoGravador alvo;
    aplicarConfiguracao(comLinha(comLinha(linhasExemplo(), 6, estilo), 7, cor), doc, estadoInicio,
                        alvo, QLocale::c());
    QCOMPARE(alvo.chamadas.at(6), chamada);
    QCOMPARE(estadoInicio.estiloComandosPadrao, comandosPadrao);
    QCOMPARE(estadoInicio.bordaSistema, bordaSistema);
}

void TstConfiguracao::intervaloCopia_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("minutos");
    QTest::addColumn<QString>("chamada");
    QTest::newRow("entrada 0, linha 11 nao lida") << "0"
                                                  << "lixo"
                                                  << "intervalo:0:0:300000";
    QTest::newRow("entrada 2") << "2"
                               << "5"
                               << "intervalo:2:0:900000";
    QTest::newRow("entrada 4") << "4"
                               << "5"
                               << "intervalo:4:0:2400000";
    // The custom minutes are held to 5 to 120: 3 and -7 become 5, 100000 becomes 120, and 7 gives
    // 7 × 60000 = 420000 ms.
    QTest::newRow("personalizado 3") << "5"
                                     << "3"
                                     << "intervalo:5:5:300000";
    QTest::newRow("personalizado 5") << "5"
                                     << "5"
                                     << "intervalo:5:5:300000";
    QTest::newRow("personalizado 7") << "5"
                                     << "7"
                                     << "intervalo:5:7:420000";
    QTest::newRow("personalizado 120") << "5"
                                       << "120"
                                       << "intervalo:5:120:7200000";
    QTest::newRow("personalizado acima da caixa") << "5"
                                                  << "100000"
                                                  << "intervalo:5:120:7200000";
    QTest::newRow("personalizado negativo") << "5"
                                            << "-7"
                                            << "intervalo:5:5:300000";
}

void TstConfiguracao::intervaloCopia() {
    QFETCH(QString, entrada);
    QFETCH(QString, minutos);
    QFETCH(QString, chamada);
    Documento doc;
    EstadoInicio estado;
    AlvoGravador alvo;
    aplicarConfiguracao(comLinha(comLinha(linhasExemplo(), 10, entrada), 11, minutos), doc, estado,
                        alvo, QLocale::c());
    QCOMPARE(alvo.chamadas.at(8), chamada);
    // Checking the count too makes sure no call is added or lost when the interval changes.
    QCOMPARE(alvo.chamadas.size(), chamadasExemplo().size());
}

void TstConfiguracao::copiaDesligadaNaoLeLinhas9a12() {
    QStringList linhas = linhasExemplo();
    linhas[8] = "!TLSVSA";
    linhas[9] = linhas[10] = linhas[11] = "lixo";
    linhas[12] = "!TLSVAD";
    Documento doc;
    EstadoInicio estado;
    AlvoGravador alvo;
    aplicarConfiguracao(linhas, doc, estado, alvo, QLocale::c());

    QStringList esperado = chamadasExemplo();
    esperado[7] = "salvarAuto:0";
    esperado.remove(8, 3);
    QCOMPARE(alvo.chamadas, esperado);
    QVERIFY(estado.copiaAppData);
    QVERIFY(!estado.copiaNaoSalvas);
}

// The locale decides the separator: "16,5" works in pt_BR, "1,000" fails in en_US, and sizes are
// held to 8 to 64. An infinite value, NaN, an empty line or text fails.
void TstConfiguracao::tamanhoFonte_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("linhaEstilo");  // empty: ERRO 001001
    QTest::newRow("virgula em pt_BR") << "16,5"
                                      << "pt_BR"
                                      << "TAM:16,5";
    QTest::newRow("ponto em en_US") << "16.5"
                                    << "en_US"
                                    << "TAM:16.5";
    QTest::newRow("virgula em en_US") << "16,5"
                                      << "en_US"
                                      << "";
    QTest::newRow("separador de milhar") << "1,000"
                                         << "en_US"
                                         << "";
    QTest::newRow("ponto em pt_BR") << "16.5"
                                    << "pt_BR"
                                    << "";
    QTest::newRow("minimo") << "8"
                            << "C"
                            << "TAM:8";
    QTest::newRow("maximo") << "64"
                            << "C"
                            << "TAM:64";
    QTest::newRow("acima da caixa") << "100"
                                    << "C"
                                    << "TAM:64";
    QTest::newRow("abaixo da caixa") << "0"
                                     << "C"
                                     << "TAM:8";
    QTest::newRow("infinito") << "inf"
                              << "C"
                              << "";
    QTest::newRow("nan") << "nan"
                         << "C"
                         << "";
    QTest::newRow("vazia") << ""
                           << "C"
                           << "";
    QTest::newRow("texto") << "dezesseis"
                           << "C"
                           << "";
}

void TstConfiguracao::tamanhoFonte() {
    QFETCH(QString, linha);
    QFETCH(QString, locale);
    QFETCH(QString, linhaEstilo);
    Documento doc;
    EstadoInicio estado;
    AlvoGravador alvo;
    bool falhou = false;
    try {
        aplicarConfiguracao(comLinha(linhasExemplo(), 2, linha), doc, estado, alvo,
                            QLocale(locale));
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), kErroConfigAplicar);
        falhou = true;
    }
    // An empty expected style line means an error is expected.
    QCOMPARE(falhou, linhaEstilo.isEmpty());
    if (falhou) {
        // A failed size leaves only the editor and update calls recorded and the style list as it
        // started.
        QCOMPARE(alvo.chamadas, chamadasExemplo().mid(0, 2));
        QCOMPARE(doc.estilo(), Documento::estiloInicial());
    } else {
        // The box, the preview and the stylesheet all get the same size.
        const QString tamanho = linhaEstilo.mid(4).replace(u',', u'.');
        QCOMPARE(alvo.chamadas.at(2), "fonte:" + tamanho);
        // The style line keeps the locale's separator, so pt_BR writes "TAM:16,5".
        QCOMPARE(doc.estilo().at(Documento::estiloInicial().indexOf("TAM:16")), linhaEstilo);
    }
}

void TstConfiguracao::gravarPreferenciasFixas_data() {
    QTest::addColumn<bool>("restaurar");
    QTest::addColumn<QStringList>("esperado");
    const QString nome = "Equipe de desenvolvimento Tramontela";
    // The two lists differ only in the style line (1 against 0) and the interval entry (2 against
    // 0).
    QTest::newRow("Restaurar") << true
                               << QStringList{"!TLEDT",  "!TLATC", "16",     "TLMSTR",  "TLMSLG",
                                              "!TLMSDT", "1",      "-29696", "!TLSVSA", "!TLSVAT",
                                              "2",       "5",      "TLSVAD", nome,      "0"};
    QTest::newRow("janela como projetada")
        << false
        << QStringList{"!TLEDT",  "!TLATC",  "16", "TLMSTR", "TLMSLG", "!TLMSDT", "0", "-29696",
                       "!TLSVSA", "!TLSVAT", "0",  "5",      "TLSVAD", nome,      "0"};
}

void TstConfiguracao::gravarPreferenciasFixas() {
    QFETCH(bool, restaurar);
    QFETCH(QStringList, esperado);
    const Preferencias p = restaurar ? Preferencias::padroes() : Preferencias::iniciais();
    QCOMPARE(gravarConfiguracao(p, QLocale(QLocale::Portuguese, QLocale::Brazil)), esperado);
}

// With pt_BR, 16.5 is written "16,5" and with C it is "16.5". The colour 0xFFFFFFFF is written
// signed as "-1", entry -1 as "0", and the custom 42 minutes are kept even though the entry isn't
// 5.
void TstConfiguracao::gravarValores() {
    Preferencias p = Preferencias::padroes();
    p.ativarEditor = p.atualizarCodigo = p.mostrarData = p.salvarAuto = true;
    p.incluirNaoSalvas = true;
    p.mostrarTransp = p.mostrarLogo = p.usarAppData = false;
    p.tamanhoFonte = 16.5;
    p.corTema = 0xFFFFFFFF;
    p.entradaIntervalo = -1;
    p.minutosPersonalizados = 42;
    p.estiloInterface = 3;
    p.nomeUsuario = "Zé";
    const QStringList esperado{"TLEDT",  "TLATC", "16,5",    "!TLMSTR", "!TLMSLG",
                               "TLMSDT", "3",     "-1",      "TLSVSA",  "TLSVAT",
                               "0",      "42",    "!TLSVAD", "Zé",      "0"};
    QCOMPARE(gravarConfiguracao(p, QLocale(QLocale::Portuguese, QLocale::Brazil)), esperado);
    QCOMPARE(gravarConfiguracao(p, QLocale::c()).at(2), QString("16.5"));
}

// Each row is written and applied in the same locale, so "12,5" or "63.25" must come back
// unchanged; 63.25 is inside the 8 to 64 range, so it isn't held to a limit.
void TstConfiguracao::idaEVolta_data() {
    QTest::addColumn<Preferencias>("p");
    QTest::addColumn<QString>("locale");
    QTest::newRow("Restaurar") << Preferencias::padroes() << "pt_BR";

    Preferencias azul = Preferencias::padroes();
    azul.ativarEditor = azul.atualizarCodigo = azul.mostrarData = true;
    azul.mostrarLogo = false;
    azul.tamanhoFonte = 12.5;
    azul.estiloInterface = 3;
    azul.corTema = 0xFF0000FF;
    azul.salvarAuto = azul.incluirNaoSalvas = true;
    azul.entradaIntervalo = 5;
    azul.minutosPersonalizados = 30;
    azul.usarAppData = false;
    azul.nomeUsuario = "Zé Ninguém";
    QTest::newRow("estilo 3, copia personalizada") << azul << "pt_BR";

    Preferencias copia = Preferencias::iniciais();
    copia.tamanhoFonte = 63.25;
    copia.salvarAuto = true;
    copia.entradaIntervalo = 4;
    QTest::newRow("estilo 0, copia 40 min") << copia << "en_US";
}

void TstConfiguracao::idaEVolta() {
    QFETCH(Preferencias, p);
    QFETCH(QString, locale);
    Documento doc;
    EstadoInicio estado;
    AlvoGravador alvo;
    aplicarConfiguracao(gravarConfiguracao(p, QLocale(locale)), doc, estado, alvo, QLocale(locale));
    QCOMPARE(alvo.chamadas, chamadasPara(p));
    // Unsaved copies need the backup on and the option set; AppData is used when the backup is off
    // or when its option is set.
    QCOMPARE(estado.copiaNaoSalvas, p.salvarAuto && p.incluirNaoSalvas);
    QCOMPARE(estado.copiaAppData, !p.salvarAuto || p.usarAppData);
}

void TstConfiguracao::configuracaoEditor_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("atualizacao");
    QTest::addColumn<QString>("nome");
    const QStringList padrao = gravarConfiguracao(Preferencias::padroes());
    QTest::newRow("Restaurar") << padrao << false << false
                               << "Equipe de desenvolvimento Tramontela";
    QTest::newRow("ligados") << linhasExemplo() << true << false << "Fulano de Tal";
    QTest::newRow("atualizacao") << comLinha(comLinha(padrao, 1, "TLATC"), 13, "Ana") << false
                                 << true << "Ana";
    QTest::newRow("espaco final nao conta")
        << comLinha(linhasExemplo(), 0, "TLEDT ") << false << false << "Fulano de Tal";
    QTest::newRow("vazia") << QStringList() << false << false << "";
}

void TstConfiguracao::configuracaoEditor() {
    QFETCH(QStringList, linhas);
    QFETCH(bool, editor);
    QFETCH(bool, atualizacao);
    QFETCH(QString, nome);
    const ConfiguracaoEditor c = ::configuracaoEditor(linhas);
    QCOMPARE(c.editorAtivo, editor);
    QCOMPARE(c.atualizacaoCodigo, atualizacao);
    QCOMPARE(c.nomeUsuario, nome);
}

// A root of "/r" gets the fixed folders and file name added; an empty root throws the save error
// instead of returning a path.
void TstConfiguracao::caminho() {
    QCOMPARE(caminhoConfiguracao("/r"), QString("/r/Tramontela/Folhavista/Config/CONF.conf"));
    try {
        caminhoConfiguracao(QString());
        QFAIL("no error");
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), kErroConfigSalvar);
    }
}

// No QApplication with widgets is needed, since AlvoGravador replaces the windows.
QTEST_GUILESS_MAIN(TstConfiguracao)
#include "tst_configuracao.moc"
