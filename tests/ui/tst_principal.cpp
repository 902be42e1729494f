/*
 * Qt Test suite for the main window and the widgets it is built from. `initTestCase` points the
 * per-user data folder at a temporary directory once, and before every slot `init` builds a fresh
 * scripted interaction, document and window, which `cleanup` tears down in reverse order.
 * `cleanup` fails any slot that left a question recorded, so slots that expect one must clear the
 * interaction themselves. Most slots go through `janelaExibida`, which performs the first show
 * (which only prepares) and then the real one at a requested size and border. The expected numbers
 * are layout, colour and step values read back from the live window, so several rows depend on the
 * primary screen's size.
 */
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "document/documento.h"
#include "document/estilo.h"
#include "project/textosprojeto.h"
#include "support/interacaoroteirizada.h"
#include "ui/botaoplano.h"
#include "ui/faixa.h"
#include "ui/listacores.h"
#include "ui/previatransp.h"
#include "ui/principal.h"
#include "ui/retangulo.h"

namespace {
// Full geometry of the primary screen, not its available area, so rows built from it change with
// the machine the test runs on.
QSize tamanhoTela() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

// The size the tests expect after the first show and after Maximizar: the screen less 40 px of
// height, e.g. 1920x1080 gives 1920x1040.
QSize tamanhoMaximizado() {
    return tamanhoTela() - QSize(0, 40);
}

// Maps the widget's centre into its top-level window's coordinates, the form the QWindow-based
// QTest calls need; BarraNav sits at (0, 0), so the same point also works with BarraNav->childAt.
QPoint centroNaJanela(QWidget* w) {
    return w->mapTo(w->window(), w->rect().center());
}
}  // namespace

// Each slot gets its own window and document from init, so no state carries over between slots or
// data rows.
class TstPrincipal : public QObject {
    Q_OBJECT

private:
    // Stays alive for the whole run, because XDG_DATA_HOME points at it from initTestCase on.
    QTemporaryDir m_dados;
    // The window holds a reference to the document, so cleanup resets the window before the
    // document, and the interaction last of all.
    std::unique_ptr<InteracaoRoteirizada> m_interacao;
    std::unique_ptr<Documento> m_doc;
    std::unique_ptr<TfrmPrincipal> m_frm;

    // The first show only hides and prepares; the second one shows the window, as start-up
    // does, borderless unless asked otherwise.
    TfrmPrincipal& janelaExibida(bool bordaSistema = false, QSize tamanho = {1000, 700}) {
        // The first show runs the one-time preparation and leaves the window hidden; border and
        // size are set afterwards so that the second show displays the window with them.
        m_frm->show();
        m_frm->definirBordaSistema(bordaSistema);
        m_frm->resize(tamanho);
        m_frm->show();
        // qFatal instead of QVERIFY, since QVERIFY returns from the function and this helper must
        // return a reference.
        if (!QTest::qWaitForWindowExposed(m_frm.get())) qFatal("janela não exibida");
        // A real window gets its size asynchronously from the window system, so this polls until
        // the requested size has arrived.
        if (!QTest::qWaitFor([&] { return m_frm->size() == tamanho; }))
            qFatal("janela sem o tamanho pedido");
        return *m_frm;
    }

    // Looks the strip up by object name; it returns null for a name that does not exist, and
    // callers use the result without checking.
    Faixa* faixa(const QString& nome) { return m_frm->findChild<Faixa*>(nome); }

private slots:
    void initTestCase() {
        // No discards the per-user workspace: never the real one.
        QVERIFY(m_dados.isValid());
        // Set before any window exists, since every window is created later, in init.
        qputenv("XDG_DATA_HOME", m_dados.path().toUtf8());
    }

    void init() {
        // The interaction is built before the window and outlives it until cleanup has checked it.
        m_interacao = std::make_unique<InteracaoRoteirizada>();
        m_doc = std::make_unique<Documento>();
        m_frm = std::make_unique<TfrmPrincipal>(*m_doc);
    }

    void cleanup() {
        m_frm.reset();
        m_doc.reset();
        // Slots that expect a question or an error call limpar() before ending, as botoesDaJanela
        // and primeiraExibicaoSemTamanhoNoEstilo do.
        QVERIFY2(m_interacao->pedidos().isEmpty(), "a janela não deveria ter perguntado nada");
        m_interacao.reset();
    }

    // State right after construction, with no show at all: no slide in the list yet, a fixed
    // 1024x768 preview and a hidden tab bar.
    void criacao() {
        TfrmPrincipal& f = *m_frm;
        QCOMPARE(f.windowTitle(), QStringLiteral("Apresentação sem título - Folhavista"));
        QCOMPARE(f.Abas->currentWidget(), f.AbaEditar);
        QVERIFY(!f.Abas->tabBar()->isVisibleTo(&f));
        QCOMPARE(f.vsTransp->size(), QSize(1024, 768));
        QCOMPARE(f.vsTransp->cena().corFundo, 0xFFFFFFFFu);
        QCOMPARE(f.vsTransp->cena().tamanho, QSizeF(1024, 768));
        QCOMPARE(f.corPadrao, 0xFF000000u);
        QVERIFY(!f.btMaximizar->isEnabled());
        QVERIFY(!f.vsTransp->cena().imagem.visivel);
        QVERIFY(!f.vsTransp->cena().legenda.visivel);
        QCOMPARE(f.SelecTransp->count(), 0);
        // Placed 41 px, the button's width, from the frame's right edge, so its right end touches
        // the edge.
        QCOMPARE(f.btDeslizarEdtD->x(), f.frameGeometry().width() - 41);
        QCOMPARE(f.listaPrevTransp->count(), 4);
        QCOMPARE(f.listaPrevTransp->item(2)->text(), QStringLiteral("(4:3) - Melhor visualização"));
        QCOMPARE(f.listaCorApresenta->cor(), 0xFFFFFFFFu);
        QCOMPARE(f.listaCorTexto->cor(), 0xFF000000u);
        QVERIFY(!f.listaCorTexto->isEnabled());
        QVERIFY(!f.cbFonte->isEnabled());
        QVERIFY(f.opMostrarTLTransp->isChecked() && f.opMostrarLogoTL->isChecked() &&
                f.opMostrarDataAtual->isChecked());
        QCOMPARE(f.edtTamFonte->value(), 16.0);
        QCOMPARE(f.edtApresTitulo->text(), QStringLiteral("Apresentação sem título"));
    }

    // At 1000x700 the bar rows are 25 + 129 at the top and 23 at the bottom, which leaves 700 -
    // 154 - 23 = 523 px of height for the 225-wide slide list and the 775-wide preview area.
    void disposicao() {
        TfrmPrincipal& f = janelaExibida(false, {1000, 700});
        QCOMPARE(f.BarraNav->geometry(), QRect(0, 0, 1000, 25));
        QCOMPARE(f.Abas->geometry(), QRect(0, 25, 1000, 129));
        QCOMPARE(f.brEditar->height(), 129);
        QCOMPARE(f.SelecTransp->geometry(), QRect(0, 154, 225, 700 - 154 - 23));
        QCOMPARE(f.brTransp->geometry(), QRect(225, 154, 775, 700 - 154 - 23));
        QCOMPARE(f.bsPrincipal->geometry(), QRect(0, 677, 1000, 23));
        // From x 512 up to 108 px before the right edge, i.e. 380 px wide, leaving room for the
        // buttons at 923, 947 and 971.
        QCOMPARE(f.lblTituloForm->geometry(), QRect(512, 0, 1000 - 512 - 108, 25));
        QCOMPARE(f.btMinimizar->pos(), QPoint(1000 - 77, 2));
        QCOMPARE(f.btMaximizar->pos(), QPoint(1000 - 53, 2));
        QCOMPARE(f.btFecharEf->geometry(), QRect(1000 - 29, 0, 29, 25));
        // The invisible close button lies over the picture and takes the clicks.
        QCOMPARE(f.BarraNav->childAt(centroNaJanela(f.btFechar)), f.btFecharEf);
        // A strip's content ends at its marker, or fills the strip when shorter.
        QCOMPARE(faixa("brEditar")->larguraConteudo(), 1809 + 16);
        // Content widths: 1481 for Arquivo and 1121 for Visualizar, both wider than the window,
        // which is what lets these strips scroll in botoesDeslizar.
        QCOMPARE(faixa("brArquivo")->larguraConteudo(), 1224 + 257);
        QCOMPARE(faixa("brVisualizar")->larguraConteudo(), 1104 + 17);
        QTest::mouseClick(f.btSelecAjuda, Qt::LeftButton);
        // Ajuda is selected first; its content is shorter than the window, so the reported width
        // is the strip's own 1000.
        QCOMPARE(faixa("brAjuda")->larguraConteudo(), 1000);
    }

    // Style-sheet lines to plant and the theme colour for the list; the expected COR line holds
    // the colour as a signed 32-bit int, so 0xFFFFFFFF is -1 and 0xFFFF0000 is -65536.
    void primeiraExibicao_data() {
        QTest::addColumn<QString>("linhaTamanho");
        QTest::addColumn<int>("tamanhoEsperado");
        QTest::addColumn<QRgb>("corTema");
        QTest::addColumn<QString>("linhaCorEsperada");
        QTest::newRow("modelo") << "TAM:16" << 16 << QRgb(0xFFFFFFFF) << "COR:-1";
        QTest::newRow("outro tamanho e cor") << "TAM:30" << 30 << QRgb(0xFFFF0000) << "COR:-65536";
    }

    void primeiraExibicao() {
        QFETCH(QString, linhaTamanho);
        QFETCH(int, tamanhoEsperado);
        QFETCH(QRgb, corTema);
        QFETCH(QString, linhaCorEsperada);
        TfrmPrincipal& f = *m_frm;
        // Replaces the font-size line in the style list before the first show reads it.
        const int iTam = localizarEstilo(m_doc->estilo(), ChaveEstilo::TamFonte);
        m_doc->definirLinha(Lista::Estilo, iTam, linhaTamanho);
        {
            // Only the list: the preview keeps the design's fill, which the first show records.
            const QSignalBlocker bloqueio(f.listaCorApresenta);
            f.listaCorApresenta->definirCor(corTema);
        }
        // The spy must exist before show() so that the single emission is counted.
        QSignalSpy concluida(&f, &TfrmPrincipal::primeiraExibicaoConcluida);

        // The first show emits the signal once, leaves the window hidden at the maximized size and
        // creates the cover slide, CAPA, at row 0.
        f.show();
        QCOMPARE(concluida.count(), 1);
        QVERIFY(!f.isVisible());
        QVERIFY(!f.primeiraExibicao);
        QCOMPARE(f.corFundoInicial, 0xFFFFFFFFu);
        QCOMPARE(f.size(), tamanhoMaximizado());
        QVERIFY(!f.btMaximizar->isEnabled());
        QCOMPARE(f.transpAtual, 0);
        QCOMPARE(f.SelecTransp->count(), 1);
        QCOMPARE(f.SelecTransp->item(0)->text(), QStringLiteral("CAPA"));
        QCOMPARE(f.SelecTransp->currentRow(), 0);
        QCOMPARE(f.SelecTransp->item(0)->data(Qt::DecorationRole).value<QPixmap>().toImage(),
                 imagemTipo(0));
        // The preview takes the list's colour, and the style list records it in its CorTransp
        // line.
        QCOMPARE(f.vsTransp->cena().corFundo, corTema);
        QCOMPARE(m_doc->estilo().at(localizarEstilo(m_doc->estilo(), ChaveEstilo::CorTransp)),
                 linhaCorEsperada);
        QCOMPARE(f.vsTransp->cena().texto.tamanho, double(tamanhoEsperado));

        // Later shows only show.
        f.show();
        QVERIFY(f.isVisible());
        QCOMPARE(concluida.count(), 1);
        QCOMPARE(f.SelecTransp->count(), 1);
        // Once the window is visible, each slide row in the list is 170 px high.
        QCOMPARE(f.SelecTransp->visualItemRect(f.SelecTransp->item(0)).height(), 170);
    }

    // Both the font-size line and the $FNT entries are removed; the first show must still finish
    // and hide the window, reporting exactly one error that names TAM_FONTE.
    void primeiraExibicaoSemTamanhoNoEstilo() {
        // The loading window must come up even when the stylesheet lacks a value.
        QStringList estilo = m_doc->estilo();
        estilo.removeAt(localizarEstilo(estilo, ChaveEstilo::TamFonte));
        estilo.removeAll(QStringLiteral("$FNT"));
        m_doc->substituir(Lista::Estilo, estilo);
        QSignalSpy concluida(m_frm.get(), &TfrmPrincipal::primeiraExibicaoConcluida);
        m_frm->show();
        QCOMPARE(concluida.count(), 1);
        QVERIFY(!m_frm->isVisible());
        QCOMPARE(m_interacao->erros().size(), 1);
        QVERIFY(m_interacao->erros().constFirst().contains(QStringLiteral("TAM_FONTE")));
        // Clears the recorded error so that cleanup does not fail the slot.
        m_interacao->limpar();
    }

    // janelaExibida has already done the first show, so the counters read 1 for the cover slide.
    void redimensionar() {
        TfrmPrincipal& f = janelaExibida(false, {1000, 700});
        const int visD = f.btDeslizarVisD->x();

        // Before start-up has finished only btDeslizarEdtD follows the width.
        f.resize(900, 700);
        // QTRY because the resize reaches the window through events rather than at once.
        QTRY_COMPARE(f.btDeslizarEdtD->x(), 900 - 41);
        QCOMPARE(f.btDeslizarVisD->x(), visD);
        QCOMPARE(f.lblTranspAtual->text(), QStringLiteral("1"));
        QCOMPARE(f.lblQtdTransp->text(), QStringLiteral("1"));

        // With inicioConcluido set by hand, every strip's right button follows the width too: 950
        // - 41 = 909.
        f.inicioConcluido = true;
        f.resize(950, 700);
        QTRY_COMPARE(f.btDeslizarVisD->x(), 950 - 41);
        QCOMPARE(f.btDeslizarAqvD->x(), 950 - 41);
        QCOMPARE(f.btDeslizarAjdD->x(), 950 - 41);
    }

    // The qualified call skips any setVisible override in TfrmPrincipal, so the window appears
    // without first-show processing: counters stay 0 and primeiraExibicao stays true.
    void redimensionarAntesDaPrimeiraExibicao() {
        // No slide is reloaded while the first show has not happened.
        m_frm->resize(800, 500);
        m_frm->QWidget::setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
        QCOMPARE(m_frm->lblTranspAtual->text(), QStringLiteral("0"));
        QCOMPARE(m_frm->lblQtdTransp->text(), QStringLiteral("0"));
        QVERIFY(m_frm->primeiraExibicao);
    }

    // Only the exact maximized size disables the button; one pixel less in width or height, or the
    // full screen height (40 px taller), enables it.
    void botaoMaximizar_data() {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("tamanho da tela") << tamanhoMaximizado() << false;
        QTest::newRow("mais estreita") << tamanhoMaximizado() - QSize(1, 0) << true;
        QTest::newRow("mais baixa") << tamanhoMaximizado() - QSize(0, 1) << true;
        QTest::newRow("altura da tela") << tamanhoTela() << true;
    }

    void botaoMaximizar() {
        QFETCH(QSize, tamanho);
        QFETCH(bool, habilitado);
        TfrmPrincipal& f = janelaExibida(false, tamanhoMaximizado());
        QVERIFY(!f.btMaximizar->isEnabled());

        f.resize(tamanho);
        QTRY_COMPARE(f.frameGeometry().size(), tamanho);
        QCOMPARE(f.btMaximizar->isEnabled(), habilitado);
        if (!habilitado) return;

        // Clicking Maximizar must bring back the maximized size without moving the window, and
        // disable the button again.
        const QPoint posicao = f.pos();
        QTest::mouseClick(f.btMaximizar, Qt::LeftButton);
        QTRY_COMPARE(f.frameGeometry().size(), tamanhoMaximizado());
        QVERIFY(!f.btMaximizar->isEnabled());
        QCOMPARE(f.pos(), posicao);
    }

    // With the system border the button stays disabled even at 700x500, well below the maximized
    // size.
    void botaoMaximizarComBordaDoSistema() {
        TfrmPrincipal& f = janelaExibida(true, {700, 500});
        QVERIFY(!f.btMaximizar->isEnabled());
    }

    void botoesDaJanela_data() {
        QTest::addColumn<QString>("botao");
        QTest::newRow("fechar") << "btFechar";
        QTest::newRow("fechar (área)") << "btFecharEf";
        QTest::newRow("minimizar") << "btMinimizar";
    }

    void botoesDaJanela() {
        QFETCH(QString, botao);
        TfrmPrincipal& f = janelaExibida();
        // Both close buttons lead to the same save question; Minimizar asks nothing.
        const bool fechar = botao != QLatin1String("btMinimizar");
        // Closing asks whether to save first; No ends the program without saving.
        if (fechar) m_interacao->responder(Resposta::Nao);
        QTest::mouseClick(f.findChild<QAbstractButton*>(botao), Qt::LeftButton);
        if (!fechar) {
            QTRY_VERIFY(f.windowState() & Qt::WindowMinimized);
            return;
        }
        QTRY_VERIFY(!f.isVisible());
        // Exactly one request, of type "perguntar", with the close text from the project texts.
        QCOMPARE(m_interacao->pedidos().size(), 1);
        QCOMPARE(m_interacao->pedidos().at(0).tipo, QStringLiteral("perguntar"));
        QCOMPARE(m_interacao->pedidos().at(0).texto, TextoProjeto::PerguntaFechar);
        m_interacao->limpar();
    }

    // Rows for the selection mark: it is hidden for Arquivo, so that row's 128 is never compared,
    // and it sits 128 px further right for each later tab.
    void abas_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("aba");
        QTest::addColumn<bool>("marcaVisivel");
        QTest::addColumn<int>("marcaX");
        QTest::newRow("Arquivo") << "btSelecArquivo"
                                 << "AbaArquivo" << false << 128;
        QTest::newRow("Editar") << "btSelecEditar"
                                << "AbaEditar" << true << 128;
        QTest::newRow("Visualizar") << "btSelecVisualizar"
                                    << "AbaVisualizar" << true << 256;
        QTest::newRow("Ajuda") << "btSelecAjuda"
                               << "AbaAjuda" << true << 384;
    }

    void abas() {
        QFETCH(QString, botao);
        QFETCH(QString, aba);
        QFETCH(bool, marcaVisivel);
        QFETCH(int, marcaX);
        TfrmPrincipal& f = janelaExibida();
        // Start from another tab so that every row really switches.
        QTest::mouseClick(
            botao == QLatin1String("btSelecAjuda") ? f.btSelecVisualizar : f.btSelecAjuda,
            Qt::LeftButton);
        QTest::mouseClick(f.findChild<QAbstractButton*>(botao), Qt::LeftButton);
        QCOMPARE(f.Abas->currentWidget()->objectName(), aba);
        QCOMPARE(f.FundoAbaSelec->isVisible(), marcaVisivel);
        if (marcaVisivel) QCOMPARE(f.FundoAbaSelec->x(), marcaX);
    }

    // In these rows one click moves 200 px, and the right button's x is offset + 959 (1000 - 41),
    // or offset + 943 with a 16 px margin; e.g. brArquivo ends at 1481, so it stops at 481 and its
    // button sits at 1440.
    void botoesDeslizar_data() {
        QTest::addColumn<QString>("faixa");
        QTest::addColumn<int>("margem");
        QTest::addColumn<int>("avancos");
        QTest::addColumn<int>("recuos");
        QTest::addColumn<int>("deslocamento");
        QTest::addColumn<bool>("esquerdoVisivel");
        QTest::addColumn<int>("direitoX");
        QTest::addColumn<bool>("direitoVisivel");
        // Window 1000 wide; brEditar ends at 1825, so it scrolls up to 825.
        QTest::newRow("início") << "brEditar" << 0 << 0 << 0 << 0 << false << 959 << true;
        QTest::newRow("um passo") << "brEditar" << 0 << 1 << 0 << 200 << true << 1159 << true;
        QTest::newRow("de volta ao início")
            << "brEditar" << 0 << 2 << 2 << 0 << false << 959 << true;
        QTest::newRow("recuo além do início")
            << "brEditar" << 0 << 1 << 3 << 0 << false << 959 << true;
        QTest::newRow("fim: borda no marcador")
            << "brEditar" << 0 << 9 << 0 << 825 << true << 1784 << false;
        QTest::newRow("borda do sistema")
            << "brEditar" << 16 << 0 << 0 << 0 << false << 943 << true;
        QTest::newRow("borda do sistema no fim")
            << "brEditar" << 16 << 9 << 0 << 825 << true << 1768 << true;
        QTest::newRow("arquivo no fim")
            << "brArquivo" << 0 << 3 << 0 << 481 << true << 1440 << false;
        QTest::newRow("visualizar um passo")
            << "brVisualizar" << 0 << 1 << 0 << 121 << true << 1080 << false;
        QTest::newRow("conteúdo cabe na janela")
            << "brAjuda" << 0 << 0 << 0 << 0 << false << 959 << false;
    }

    void botoesDeslizar() {
        QFETCH(QString, faixa);
        QFETCH(int, margem);
        QFETCH(int, avancos);
        QFETCH(int, recuos);
        QFETCH(int, deslocamento);
        QFETCH(bool, esquerdoVisivel);
        QFETCH(int, direitoX);
        QFETCH(bool, direitoVisivel);
        TfrmPrincipal& f = janelaExibida(false, {1000, 700});
        // The margin is set before atualizarBotoesDeslizar so that the button positions are
        // computed with it.
        f.margemDireita = margem;
        f.inicioConcluido = true;
        f.atualizarBotoesDeslizar();
        Faixa* fx = this->faixa(faixa);
        const int aba =
            QStringList{"brArquivo", "brEditar", "brVisualizar", "brAjuda"}.indexOf(faixa);
        const QStringList botoesAba = {"btSelecArquivo", "btSelecEditar", "btSelecVisualizar",
                                       "btSelecAjuda"};
        QTest::mouseClick(f.findChild<QAbstractButton*>(botoesAba[aba]), Qt::LeftButton);

        // Clicks only while the button shows, so extra advances past the end change nothing, as in
        // the nine-click rows.
        for (int i = 0; i < avancos; ++i) {
            if (fx->botaoDireito()->isVisible())
                QTest::mouseClick(fx->botaoDireito(), Qt::LeftButton);
        }
        // Once the left button hides at offset 0, the strip is pushed back directly, showing that
        // deslizar itself stops at 0.
        for (int i = 0; i < recuos; ++i) {
            if (fx->botaoEsquerdo()->isVisible())
                QTest::mouseClick(fx->botaoEsquerdo(), Qt::LeftButton);
            else
                fx->deslizar(-Faixa::kPasso);
        }
        QCOMPARE(fx->deslocamento(), deslocamento);
        QCOMPARE(fx->botaoEsquerdo()->isVisible(), esquerdoVisivel);
        // The button lives in the scrolled content at x = offset, which puts it at the strip's
        // left edge on screen, checked just below.
        if (esquerdoVisivel) QCOMPARE(fx->botaoEsquerdo()->x(), deslocamento);
        QCOMPARE(fx->botaoDireito()->x(), direitoX);
        QCOMPARE(fx->botaoDireito()->isVisible(), direitoVisivel);
        // The buttons cover the strip's edges on screen.
        if (esquerdoVisivel) QCOMPARE(fx->botaoEsquerdo()->mapTo(fx, QPoint(0, 0)), QPoint(0, 0));
        // Without margin the button's far end (x + 41) must map exactly onto the strip's right
        // edge.
        if (margem == 0 && direitoVisivel)
            QCOMPARE(fx->botaoDireito()->mapTo(fx, QPoint(41, 0)), QPoint(fx->width(), 0));
    }

    // The smallest nonzero offset already shows the left button, at x 1; offset 0 hides it again.
    void deslocamentoMinimoMostraBotaoEsquerdo() {
        TfrmPrincipal& f = janelaExibida(false, {1000, 700});
        Faixa* fx = f.brEditar;
        fx->definirDeslocamento(1);
        QVERIFY(f.btDeslizarEdtE->isVisible());
        QCOMPARE(f.btDeslizarEdtE->x(), 1);
        fx->definirDeslocamento(0);
        QVERIFY(!f.btDeslizarEdtE->isVisible());
    }

    void centralizacaoDaPrevia_data() {
        QTest::addColumn<QSize>("janela");
        QTest::addColumn<bool>("largaCabe");
        QTest::addColumn<bool>("altaCabe");
        // The preview area is the window less 225 at the left and 177 in height.
        QTest::newRow("área maior") << QSize(1400, 1000) << true << true;
        // E.g. 1400x1000 gives a 1175x823 area, which fits 1024x768; 1400x800 gives 623 px of
        // height, which does not.
        QTest::newRow("área menor") << QSize(900, 700) << false << false;
        QTest::newRow("só mais baixa") << QSize(1400, 800) << true << false;
    }

    void centralizacaoDaPrevia() {
        QFETCH(QSize, janela);
        QFETCH(bool, largaCabe);
        QFETCH(bool, altaCabe);
        TfrmPrincipal& f = janelaExibida(false, janela);
        const QSize area = f.brTransp->viewport()->size();
        QCOMPARE(area.width() >= 1024, largaCabe);
        QCOMPARE(area.height() >= 768, altaCabe);
        // Centred when the preview fits, e.g. (1175 - 1024) / 2 = 75; otherwise fixed at 20, with
        // a background 40 larger than the preview (1064x808).
        QCOMPARE(f.vsTransp->x(), largaCabe ? (area.width() - 1024) / 2 : 20);
        QCOMPARE(f.vsTransp->y(), altaCabe ? (area.height() - 768) / 2 : 20);
        QCOMPARE(f.corFundo->width(), largaCabe ? area.width() : 1064);
        QCOMPARE(f.corFundo->height(), altaCabe ? area.height() : 808);

        // A new preview size resizes only the background.
        const QPoint antes = f.vsTransp->pos();
        // The background widens to 2000 + 40 and keeps the viewport height, since 300 + 40 is
        // shorter than the viewport in every row.
        f.vsTransp->resize(2000, 300);
        QCOMPARE(f.vsTransp->pos(), antes);
        QCOMPARE(f.corFundo->size(), QSize(2040, f.brTransp->viewport()->height()));
    }

    // 148 rows: 147 named colours in alphabetical order, then a transparent row at 147; row 7 is
    // black and row 143 white.
    void listaDeCores() {
        ListaCores lista;
        QCOMPARE(lista.count(), 148);
        QCOMPARE(ListaCores::nomeDaLinha(0), QStringLiteral("aliceblue"));
        QCOMPARE(ListaCores::nomeDaLinha(146), QStringLiteral("yellowgreen"));
        QCOMPARE(ListaCores::corDaLinha(7), 0xFF000000u);
        QCOMPARE(ListaCores::corDaLinha(143), 0xFFFFFFFFu);
        QCOMPARE(ListaCores::corDaLinha(147), 0x00000000u);
        for (int i = 1; i < 147; ++i)
            QVERIFY2(ListaCores::nomeDaLinha(i - 1) < ListaCores::nomeDaLinha(i),
                     qPrintable(ListaCores::nomeDaLinha(i)));
        // Every keyword means what the web means by it.
        for (int i = 0; i < 147; ++i)
            QCOMPARE(ListaCores::corDaLinha(i),
                     QColor::fromString(ListaCores::nomeDaLinha(i)).rgba());

        QSignalSpy mudou(&lista, &ListaCores::corAlterada);
        // Equal colours resolve to the first matching row; corAlterada fires only on a real
        // change, an unknown colour leaves the selection as it was, and transparent selects the
        // last row.
        lista.definirCor(0xFF808080);  // "gray" comes before "grey"
        QCOMPARE(lista.currentItem()->text(), QStringLiteral("gray"));
        QCOMPARE(lista.cor(), 0xFF808080u);
        QCOMPARE(mudou.count(), 1);
        lista.definirCor(0xFF808080);
        QCOMPARE(mudou.count(), 1);
        lista.definirCor(0xFF123456);  // not in the list
        QCOMPARE(lista.cor(), 0xFF808080u);
        lista.definirCor(0x00000000);
        QCOMPARE(lista.currentRow(), 147);
        QCOMPARE(mudou.count(), 2);
    }

    // The slider counts tenths of the number, which is clamped to 8..64: 20.5 gives 205, slider 80
    // gives 8.0, number 70 gives 64 and 640, and number 2 gives 8 and 80.
    void tamanhoDaFonte_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("numero");
        QTest::addColumn<int>("barra");
        QTest::newRow("número com decimal") << "edtTamFonte" << 20.5 << 20.5 << 205;
        QTest::newRow("barra no mínimo") << "baTamFonte" << 80.0 << 8.0 << 80;
        QTest::newRow("barra no máximo") << "baTamFonte" << 640.0 << 64.0 << 640;
        QTest::newRow("número acima do limite") << "edtTamFonte" << 70.0 << 64.0 << 640;
        QTest::newRow("número abaixo do limite") << "edtTamFonte" << 2.0 << 8.0 << 80;
    }

    void tamanhoDaFonte() {
        QFETCH(QString, controle);
        QFETCH(double, valor);
        QFETCH(double, numero);
        QFETCH(int, barra);
        TfrmPrincipal& f = *m_frm;
        QSignalSpy mudouNumero(f.edtTamFonte, &QDoubleSpinBox::valueChanged);
        QSignalSpy mudouBarra(f.baTamFonte, &QSlider::valueChanged);
        if (controle == QLatin1String("edtTamFonte"))
            f.edtTamFonte->setValue(valor);
        else
            f.baTamFonte->setValue(qRound(valor));
        QCOMPARE(f.edtTamFonte->value(), numero);
        QCOMPARE(f.baTamFonte->value(), barra);
        // Exactly one valueChanged on each control shows that the two controls keep each other in
        // step without echoing back and forth.
        QCOMPARE(mudouNumero.count(), 1);
        QCOMPARE(mudouBarra.count(), 1);
    }

    // Sets both controls, the preview's text size and the effective size in a single call.
    void definirTamanhoFonte() {
        TfrmPrincipal& f = *m_frm;
        f.definirTamanhoFonte(24);
        QCOMPARE(f.edtTamFonte->value(), 24.0);
        QCOMPARE(f.baTamFonte->value(), 240);
        QCOMPARE(f.vsTransp->cena().texto.tamanho, 24.0);
        QCOMPARE(f.tamFonteEfetivo, 24.0);
    }

    // Buttons of both shapes are pressed directly and through the label lying over them.
    void pressao_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("alvo");  // where the pointer presses
        QTest::newRow("retângulo") << "btAjudaOnline"
                                   << "btAjudaOnline";
        QTest::newRow("retângulo pelo rótulo") << "btEmail"
                                               << "lblBtEmail";
        QTest::newRow("arredondado") << "btInformacoes"
                                     << "btInformacoes";
        QTest::newRow("arredondado pelo rótulo") << "btConfig"
                                                 << "lblBtConfig";
    }

    // Expected colours: 0xFF0000CD at rest and 0xFF40E0D0 while pressed; dragging off the button
    // while pressed returns it to rest, and releasing elsewhere keeps it there.
    void pressao() {
        QFETCH(QString, botao);
        QFETCH(QString, alvo);
        TfrmPrincipal& f = janelaExibida();
        auto* b = f.findChild<BotaoPlano*>(botao);
        const bool visualizar = botao == QLatin1String("btConfig");
        QTest::mouseClick(visualizar ? f.btSelecVisualizar : f.btSelecAjuda, Qt::LeftButton);
        if (visualizar) QTest::mouseClick(f.btDeslizarVisD, Qt::LeftButton);  // bring it in view
        // Events go to the QWindow at window coordinates, so the press lands on whatever widget
        // lies at that point, label or button.
        QWindow* janela = f.windowHandle();
        const QPoint ponto = centroNaJanela(f.findChild<QWidget*>(alvo));
        QCOMPARE(b->corAtual(), 0xFF0000CDu);

        QTest::mousePress(janela, Qt::LeftButton, {}, ponto);
        QCOMPARE(b->corAtual(), 0xFF40E0D0u);
        QTest::mouseRelease(janela, Qt::LeftButton, {}, ponto);
        QCOMPARE(b->corAtual(), 0xFF0000CDu);

        QTest::mousePress(janela, Qt::LeftButton, {}, ponto);
        QCOMPARE(b->corAtual(), 0xFF40E0D0u);
        QTest::mouseMove(janela, centroNaJanela(f.SelecTransp));
        QCOMPARE(b->corAtual(), 0xFF0000CDu);
        QTest::mouseRelease(janela, Qt::LeftButton, {}, centroNaJanela(f.SelecTransp));
        QCOMPARE(b->corAtual(), 0xFF0000CDu);
    }

    // A standalone circle button: pressing shows the second colour given to definirCores, and a
    // Leave event restores the first.
    void pressaoCirculo() {
        BotaoPlano b;
        b.definirForma(BotaoPlano::Forma::Circulo);
        b.definirCores(0xFFFF0000, 0xFFFF6347);
        b.resize(97, 97);
        QTest::mousePress(&b, Qt::LeftButton);
        QCOMPARE(b.corAtual(), 0xFFFF6347u);
        QEvent saida(QEvent::Leave);
        QCoreApplication::sendEvent(&b, &saida);
        QCOMPARE(b.corAtual(), 0xFFFF0000u);
    }

    // The five file-command buttons on the Arquivo strip, each pressed in its own row.
    void pressaoImagem_data() {
        QTest::addColumn<QString>("botao");
        for (const char* nome :
             {"btSalvarProj", "btSalvarComo", "btSalvarCript", "btAbrirProj", "btNovoProj"})
            QTest::newRow(nome) << nome;
    }

    void pressaoImagem() {
        QFETCH(QString, botao);
        TfrmPrincipal& f = janelaExibida(false, {1000, 700});
        QTest::mouseClick(f.btSelecArquivo, Qt::LeftButton);
        auto* b = f.findChild<BotaoPlano*>(botao);
        // All five lie in the x range 392..785 of their parent.
        QVERIFY(b->x() >= 392 && b->geometry().right() <= 785);
        QVERIFY(f.spClique->isHidden());

        // The click highlight appears only on press, with the button's exact geometry; its earlier
        // place among the siblings paints it under the button.
        QTest::mousePress(b, Qt::LeftButton);
        QVERIFY(f.spClique->isVisible());
        QCOMPARE(f.spClique->geometry(), b->geometry());
        const QObjectList irmaos = b->parentWidget()->children();
        QVERIFY(irmaos.indexOf(f.spClique) < irmaos.indexOf(b));  // behind the picture
        // Released off the picture, so that the file command itself does not run.
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(f.spClique->isHidden());
    }

    // With the system border the navigation bar hides and the tabs take its place, 0..154 (25 +
    // 129), with the 16 px right margin also used in the botoesDeslizar margin rows.
    void esquemaClaro() {
        TfrmPrincipal& f = janelaExibida(true, {1000, 700});
        f.aplicarEsquemaClaro();
        QVERIFY(f.BarraNav->isHidden());
        QVERIFY(f.Abas->tabBar()->isVisible());
        QTRY_COMPARE(f.Abas->geometry(), QRect(0, 0, 1000, 154));
        QCOMPARE(f.margemDireita, 16);
        for (Retangulo* r : {f.corAbaAjuda, f.CorAbaEditar, f.CorAbaVisualizar, f.CorAbaArquivo}) {
            QCOMPARE(r->preenchimento(), 0xFFFFFFFFu);
            QCOMPARE(r->borda(), 0xFFA9A9A9u);
        }
        QCOMPARE(f.vpLinha3->preenchimento(), 0xFFFFA500u);
        QCOMPARE(f.vpVisualizar->preenchimento(), 0xFFFFA500u);
        QCOMPARE(f.vpLinha8->preenchimento(), 0x00000000u);  // markers stay invisible
        QCOMPARE(f.opMostrarTLTransp->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(f.lblAjustesAdicionais->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(f.btAjudaAutor->corTexto(), 0xFF000000u);
        // Every strip's scroll buttons take the editing strip's colour and opacity.
        for (BotaoPlano* b : {f.btDeslizarAjdD, f.btDeslizarAqvD, f.btDeslizarVisD})
            QCOMPARE(b->corNormal(), f.btDeslizarEdtD->corNormal());
        QCOMPARE(f.btDeslizarAqvE->opacidade(), f.btDeslizarEdtE->opacidade());
    }

    void estilosDaBarra() {
        TfrmPrincipal& f = *m_frm;
        // Three tabs and the selection mark take the theme colour for fill and border; Arquivo's
        // tab gets 0xFF000080 instead.
        f.definirCorTema(0xFF0000FF);
        for (Retangulo* r : {f.corAbaAjuda, f.CorAbaVisualizar, f.CorAbaEditar, f.FundoAbaSelec}) {
            QCOMPARE(r->preenchimento(), 0xFF0000FFu);
            QCOMPARE(r->borda(), 0xFF0000FFu);
        }
        QCOMPARE(f.CorAbaArquivo->preenchimento(), 0xFF000080u);

        // The two styles differ before the call, so the equality checked afterwards comes from
        // usarEstiloDeslizarVisualizar.
        QVERIFY(f.btDeslizarEdtD->corNormal() != f.btDeslizarVisD->corNormal() ||
                f.btDeslizarEdtD->opacidade() != f.btDeslizarVisD->opacidade());
        f.usarEstiloDeslizarVisualizar();
        QCOMPARE(f.btDeslizarEdtD->corNormal(), f.btDeslizarVisD->corNormal());
        QCOMPARE(f.btDeslizarEdtE->opacidade(), f.btDeslizarVisE->opacidade());

        // Hides the title label and all four window buttons, the invisible close area included.
        f.ocultarControlesTitulo();
        for (QWidget* w : std::initializer_list<QWidget*>{f.lblTituloForm, f.btMinimizar,
                                                          f.btMaximizar, f.btFechar, f.btFecharEf})
            QVERIFY(w->isHidden());
    }

    // Focus events reach widgets only while the window is active; the author help button's text
    // turns blue with focus and white once it leaves.
    void focoDoBotaoAjudaAutor() {
        TfrmPrincipal& f = janelaExibida();
        QTest::mouseClick(f.btSelecArquivo, Qt::LeftButton);
        f.activateWindow();
        f.btAjudaAutor->setFocus();
        QTRY_COMPARE(f.btAjudaAutor->corTexto(), 0xFF0000FFu);
        f.edtApresAutor->setFocus();
        QTRY_COMPARE(f.btAjudaAutor->corTexto(), 0xFFFFFFFFu);
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"
