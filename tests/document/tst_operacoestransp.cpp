/*
 * Tests the functions that edit slide blocks in a script held as a QStringList of lines. Each
 * block starts with a "$TRANSPn" header, holds a type line and its fields, and ends with the kFim
 * line. Each test copies a script, runs acrescentarTransp, mudarTipoBloco, gravarDadosBloco,
 * removerTransp or linhasDaMemo on it, and compares the whole list with the expected lines.
 * Failure rows check both the Erro text and that the list is left exactly as it was, so a failing
 * call must leave no partial edit behind.
 */
#include <QtTest>

#include "document/documento.h"
#include "document/erro.h"
#include "document/operacoestransp.h"
#include "support/roteiroteste.h"

namespace {
// Ends every block; a block with its kFim missing makes gravarDadosBloco and removerTransp throw.
const QString kFim = QStringLiteral("!(FDT)");
// Written in place of any empty field: an empty DadosTransp puts it on every field line, as the
// "tudo vazio" row shows.
const QString kV = QStringLiteral("*.*");

// The lines before the first block, so exemplo() puts $CAPA at index 3 and the indices used below
// count from there.
QStringList cabecalho() {
    return Documento::roteiroInicial().mid(0, 3);
}

// The worked example: a cover with an image and two slides (type 1 filled, type 5 empty).
QStringList exemplo() {
    // Indices relied on elsewhere: $TRANSP2 is at 15, its type at 16, its title, image, caption
    // and content at 17 to 20, and its kFim at 21.
    return cabecalho() + QStringList{"$CAPA",
                                     "..\\IMG\\CAPA.jpg",
                                     kV,
                                     kFim,
                                     "$TRANSP1",
                                     "1",
                                     "Resultados",
                                     "..\\IMG\\TRANSP1.png",
                                     "Vendas por região",
                                     "As vendas cresceram no segundo semestre.",
                                     "O Nordeste liderou o crescimento.",
                                     kFim,
                                     "$TRANSP2",
                                     "5",
                                     kV,
                                     kV,
                                     kV,
                                     kV,
                                     kFim};
}

// Layout callback that accepts any type, for tests that do not check it.
void naoFazNada(int) {}
}  // namespace

// Registers DadosTransp so it can serve as a QTest data column in gravar_data.
Q_DECLARE_METATYPE(DadosTransp)

class TstOperacoesTransp : public QObject {
    Q_OBJECT

private slots:
    void criar_data();
    void criar();
    void mudarTipo();
    void mudarTipoFalha_data();
    void mudarTipoFalha();
    void gravar_data();
    void gravar();
    void gravarComentariosNoConteudo();
    void gravarBlocoCurto();
    void gravarFalhaNaoEscreve_data();
    void gravarFalhaNaoEscreve();
    void excluir_data();
    void excluir();
    void excluirSemCabecalho();
    void memo_data();
    void memo();
};

void TstOperacoesTransp::criar_data() {
    QTest::addColumn<QStringList>("roteiro");
    QTest::addColumn<int>("numero");
    QTest::newRow("modelo") << Documento::roteiroInicial() << 1;
    QTest::newRow("exemplo") << exemplo() << 3;
    // With blocks 1 and 3 present the result is 2, so the new number is not the highest header
    // plus one.
    QTest::newRow("lacuna") << roteiroComBlocos({blocoTransp(1, 1, "a"), blocoTransp(3, 2, "c")})
                            << 2;
}

void TstOperacoesTransp::criar() {
    QFETCH(QStringList, roteiro);
    QFETCH(int, numero);
    QStringList r = roteiro;
    // Appends a type-4 block and returns its number: 1 on the template and 3 after the two slides
    // of exemplo().
    QCOMPARE(acrescentarTransp(r, 4), numero);
    // Appended after the last line, whatever number it gets.
    QCOMPARE(r.mid(0, roteiro.size()), roteiro);
    // The new block holds the header, the type and four empty fields before its kFim.
    QCOMPARE(r.mid(roteiro.size()),
             (QStringList{QStringLiteral("$TRANSP%1").arg(numero), "4", kV, kV, kV, kV, kFim}));
}

void TstOperacoesTransp::mudarTipo() {
    QStringList r = roteiroComBlocos({blocoTransp(1, 1, "a"), blocoTransp(2, 3, "Título")});
    // A comment between header and type must be skipped, so the type is found at header + 2 and
    // not at header + 1.
    r.insert(r.indexOf("$TRANSP2") + 1, "// tipo abaixo");
    const QStringList antes = r;
    mudarTipoBloco(r, 2, 5);
    const int tipo = antes.indexOf("$TRANSP2") + 2;
    QCOMPARE(r.at(tipo), QStringLiteral("5"));
    // Putting the old type back must give the original list, which proves the comment and every
    // other line survived.
    r[tipo] = antes.at(tipo);
    QCOMPARE(r, antes);
}

void TstOperacoesTransp::mudarTipoFalha_data() {
    QTest::addColumn<QStringList>("roteiro");
    // Only $TRANSP1 exists, so block 2 has no header.
    QTest::newRow("sem cabeçalho") << roteiroComBlocos({blocoTransp(1, 1, "a")});
    // Every line that is exactly "1" becomes "x", which makes the type line of block 2
    // non-numeric.
    QTest::newRow("tipo não inteiro")
        << roteiroComBlocos({blocoTransp(1, 1, "a"), blocoTransp(2, 1, "b")})
               .replaceInStrings(QRegularExpression("^1$"), "x");
    // The header is found, but no type line follows it.
    QTest::newRow("cabeçalho na última linha")
        << Documento::roteiroInicial() + QStringList{"$TRANSP2"};
}

void TstOperacoesTransp::mudarTipoFalha() {
    QFETCH(QStringList, roteiro);
    QStringList r = roteiro;
    try {
        mudarTipoBloco(r, 2, 5);
        QFAIL("sem erro");
    } catch (const Erro& e) {
        // Every failure row expects the same kErroMudarTipo text.
        QCOMPARE(e.texto(), kErroMudarTipo);
    }
    // The script must be unchanged after the throw.
    QCOMPARE(r, roteiro);
}

void TstOperacoesTransp::gravar_data() {
    QTest::addColumn<DadosTransp>("dados");
    QTest::addColumn<QStringList>("bloco");
    // An empty memo still writes one kV content line.
    QTest::newRow("tudo vazio") << DadosTransp{}
                                << QStringList{"$TRANSP2", "5", kV, kV, kV, kV, kFim};
    // The image is written as a relative path named after the slide number and keeping the source
    // extension, so foto.png becomes ..\IMG\TRANSP2.png; each memo line gets its own line before
    // kFim.
    QTest::newRow("memo de duas linhas")
        << DadosTransp{"Mapa", "C:\\Meus.Dados\\foto.png", "Legenda", {"um", "dois"}}
        << QStringList{"$TRANSP2", "5",  "Mapa", "..\\IMG\\TRANSP2.png",
                       "Legenda",  "um", "dois", kFim};
    // A source in an IMG folder with the extension .jpeg gives ..\IMG\TRANSP2.jpeg.
    QTest::newRow("cópia na pasta IMG")
        << DadosTransp{{}, "/home/u/.local/share/IMG/TRANSP2.jpeg", {}, {"só"}}
        << QStringList{"$TRANSP2", "5", kV, "..\\IMG\\TRANSP2.jpeg", kV, "só", kFim};
    // With the fifth field set, the image text passed in is not written and the block's existing
    // image line, empty here, stays.
    QTest::newRow("imagem ausente mantida") << DadosTransp{"t", "ERRO 000003", {}, {}, true}
                                            << QStringList{"$TRANSP2", "5", "t", kV, kV, kV, kFim};
}

void TstOperacoesTransp::gravar() {
    QFETCH(DadosTransp, dados);
    QFETCH(QStringList, bloco);
    QStringList r = exemplo();
    QList<int> leiautes;
    // The callback receives the type read from the block, 5, exactly once.
    gravarDadosBloco(r, 2, dados, [&leiautes](int tipo) { leiautes << tipo; });
    QCOMPARE(leiautes, QList<int>{5});
    // Every line before $TRANSP2, at index 15, must stay as it was.
    QCOMPARE(r.mid(0, 15), exemplo().mid(0, 15));
    QCOMPARE(r.mid(15), bloco);
}

void TstOperacoesTransp::gravarComentariosNoConteudo() {
    QStringList r =
        cabecalho() + QStringList{"$CAPA",   kV,      kV,          kFim, "$TRANSP1", "// tipo",
                                  "2",       "velho", "// título", kV,   "leg",      "a",
                                  "// meio", "b",     "// fim",    kFim, "$TRANSP2", "1",
                                  kV,        kV,      kV,          kV,   kFim};
    // Block 1 keeps its type and every comment line. The comments among the old content lines move
    // ahead of the new memo lines, and the old caption "leg" becomes kV because the new caption is
    // empty.
    gravarDadosBloco(r, 1, DadosTransp{"novo", {}, {}, {"x", "y", "z"}}, naoFazNada);
    const QStringList esperado =
        cabecalho() + QStringList{"$CAPA",  kV,     kV,          kFim, "$TRANSP1", "// tipo",
                                  "2",      "novo", "// título", kV,   kV,         "// meio",
                                  "// fim", "x",    "y",         "z",  kFim,       "$TRANSP2",
                                  "1",      kV,     kV,          kV,   kV,         kFim};
    QCOMPARE(r, esperado);
}

void TstOperacoesTransp::gravarBlocoCurto() {
    // A block that ends after its title gets only its type checked and its title written.
    QStringList r =
        cabecalho() + QStringList{"$TRANSP1", "3", "velho", kFim, "$TRANSP2", "1", kFim};
    // The next block is untouched, so no lines are inserted to make room for the dropped fields.
    gravarDadosBloco(r, 1, DadosTransp{"novo", "x.png", "leg", {"c"}}, naoFazNada);
    QCOMPARE(r, cabecalho() + QStringList({"$TRANSP1", "3", "novo", kFim, "$TRANSP2", "1", kFim}));
}

void TstOperacoesTransp::gravarFalhaNaoEscreve_data() {
    QTest::addColumn<QStringList>("roteiro");
    QTest::addColumn<bool>("leiauteFalha");
    QTest::addColumn<QString>("mensagem");
    QStringList tipoTexto = exemplo();
    // Index 16 is the type line of $TRANSP2.
    tipoTexto[16] = "cinco";
    // Drops index 21, the kFim of $TRANSP2.
    QStringList semFim = exemplo().mid(0, 21);
    // An unreadable type is reported with the layout error text.
    QTest::newRow("tipo não inteiro") << tipoTexto << false << kErroLeiauteTransp;
    // When the callback throws, its own Erro is replaced by kErroLeiauteTransp.
    QTest::newRow("leiaute falha") << exemplo() << true << kErroLeiauteTransp;
    // The cut falls before index 15, so $TRANSP2 is absent.
    QTest::newRow("sem cabeçalho") << exemplo().mid(0, 15) << false << kErroTranspAusente.arg(2);
    const QString semFimTexto = QStringLiteral("O bloco $TRANSP2 do roteiro não termina com !(FDT).");
    QTest::newRow("sem !(FDT)") << semFim << false << semFimTexto;
    // The script ends right after a field that is written in place.
    QTest::newRow("termina no título") << exemplo().mid(0, 18) << false << semFimTexto;
    // Keeps indices up to 19, the caption, so the content line and kFim are missing.
    QTest::newRow("termina na legenda") << exemplo().mid(0, 20) << false << semFimTexto;
}

void TstOperacoesTransp::gravarFalhaNaoEscreve() {
    QFETCH(QStringList, roteiro);
    QFETCH(bool, leiauteFalha);
    QFETCH(QString, mensagem);
    QStringList r = roteiro;
    try {
        // The callback throws only when the row asks; since the script must still match
        // afterwards, the layout check happens before any line is written.
        gravarDadosBloco(r, 2, DadosTransp{"t", "a.png", "l", {"c"}}, [leiauteFalha](int) {
            if (leiauteFalha) throw Erro(QStringLiteral("ERRO 00009"));
        });
        QFAIL("sem erro");
    } catch (const Erro& e) {
        QCOMPARE(e.texto(), mensagem);
    }
    // Every failure leaves the script exactly as it was.
    QCOMPARE(r, roteiro);
}

void TstOperacoesTransp::excluir_data() {
    QTest::addColumn<QStringList>("roteiro");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("esperado");
    QTest::addColumn<int>("renumeradas");
    const QStringList b1 = blocoTransp(1, 1, "um", "..\\IMG\\TRANSP1.png");
    QStringList b2 = blocoTransp(2, 2, "dois", "..\\IMG\\TRANSP2.jpg");
    // The comment inside block 2 is removed along with the block.
    b2.insert(3, "// comentário do bloco");
    const QStringList b3 = blocoTransp(3, 3, "três", "..\\IMG\\TRANSP3.jpeg");
    const QStringList b4 = blocoTransp(4, 4, "quatro");
    // Blocks 3 and 4 move down to 2 and 3, and the image of the old block 3 becomes
    // ..\IMG\TRANSP2.jpeg with its extension kept; the 2 counts the renumbered blocks.
    QTest::newRow("2 de 4") << roteiroComBlocos({b1, b2, b3, b4}) << 2
                            << roteiroComBlocos({b1,
                                                 blocoTransp(2, 3, "três", "..\\IMG\\TRANSP2.jpeg"),
                                                 blocoTransp(3, 4, "quatro")})
                            << 2;
    // Nothing follows the last block, so nothing is renumbered and 0 is returned.
    QTest::newRow("a última") << roteiroComBlocos({b1, b2, b3, b4}) << 4
                              << roteiroComBlocos({b1, b2, b3}) << 0;
    // Removing the only slide gives back the template script.
    QTest::newRow("a única") << roteiroComBlocos({b1}) << 1 << Documento::roteiroInicial() << 0;
    // A line that only looks like another slide's image is left as it is.
    QTest::newRow("imagem de outro número")
        << roteiroComBlocos({b1, blocoTransp(2, 1, "d", "..\\IMG\\TRANSP22.png")}) << 1
        << roteiroComBlocos({blocoTransp(1, 1, "d", "..\\IMG\\TRANSP22.png")}) << 1;
}

void TstOperacoesTransp::excluir() {
    QFETCH(QStringList, roteiro);
    QFETCH(int, n);
    QFETCH(QStringList, esperado);
    QFETCH(int, renumeradas);
    // The list is edited in place, and the return value is the number of later blocks renumbered.
    QCOMPARE(removerTransp(roteiro, n), renumeradas);
    QCOMPARE(roteiro, esperado);
}

void TstOperacoesTransp::excluirSemCabecalho() {
    QStringList r = exemplo();
    // A block that does not exist gives -1 and leaves the script alone.
    QCOMPARE(removerTransp(r, 3), -1);
    QCOMPARE(r, exemplo());
    // The cover is not a slide: removing "slide 0" would also turn slide 1 into a cover.
    QCOMPARE(removerTransp(r, 0), -1);
    QCOMPARE(r, exemplo());
    // A later block without its end stops the delete before anything changes.
    QStringList semFim = exemplo().mid(0, 21);
    r = semFim;
    // Block 1 is intact, but $TRANSP2 has lost its kFim, so the delete throws.
    QVERIFY_THROWS_EXCEPTION(Erro, removerTransp(r, 1));
    QCOMPARE(r, semFim);
}

void TstOperacoesTransp::memo_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("linhas");
    // An empty text gives no lines, not one empty line.
    QTest::newRow("vazio") << "" << QStringList{};
    QTest::newRow("uma") << "a" << QStringList{"a"};
    QTest::newRow("duas") << "a\nb" << QStringList{"a", "b"};
    // A trailing newline adds no empty last line.
    QTest::newRow("quebra final") << "a\n" << QStringList{"a"};
    // Empty lines between text lines are kept.
    QTest::newRow("linha vazia no meio") << "a\n\nb" << QStringList{"a", "", "b"};
}

void TstOperacoesTransp::memo() {
    QFETCH(QString, texto);
    QFETCH(QStringList, linhas);
    QCOMPARE(::linhasDaMemo(texto), linhas);
}

QTEST_GUILESS_MAIN(TstOperacoesTransp)
#include "tst_operacoestransp.moc"
