// A whole presentation built as a user builds it, through the window's own controls: cover
// with picture, title, authors and caption; three slides of different types; one deleted;
// saved, closed and opened again. With FV_CAPTURAS naming a folder, each step's window is
// saved there as a picture, to be looked at.

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/pastas.h"
#include "document/arquivotexto.h"
#include "document/documento.h"
#include "platform/raiz.h"
#include "project/localprojeto.h"
#include "project/textosprojeto.h"
#include "support/interacaoroteirizada.h"
#include "ui/botaoplano.h"
#include "ui/carregar.h"
#include "ui/imgconf.h"
#include "ui/janelas.h"
#include "ui/listacores.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
const QString kFim = QStringLiteral("!(FDT)");
const QString kV = QStringLiteral("*.*");

QString gravarFoto(const QString& caminho, QRgb cor) {
    QImage foto(640, 360, QImage::Format_RGB32);
    foto.fill(cor);
    if (!foto.save(caminho)) qFatal("foto não gravada");
    return caminho;
}
}  // namespace

class TstPercurso : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dados;
    QTemporaryDir m_usuario;  // the user's own folders: photos and the saved presentation
    int m_passo = 0;

    void capturar(const QString& nome, QWidget* janela = frmPrincipal) {
        const QString pasta = qEnvironmentVariable("FV_CAPTURAS");
        if (pasta.isEmpty()) return;
        QDir().mkpath(pasta);
        QCoreApplication::processEvents();
        janela->grab().save(
            QStringLiteral("%1/%2-%3.png").arg(pasta).arg(++m_passo, 2, 10, QChar(u'0')).arg(nome));
    }

    static void clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Key by key, accents included (the test's own typing takes only ASCII).
    static void digitar(QWidget* w, const QString& texto) {
        for (const QChar c : texto) {
            if (c == u'\n')
                QTest::keyClick(w, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Types into a field that has the focus and leaves it for `proximo`, as the Tab key would.
    static void digitarESair(QWidget* campo, const QString& texto, QWidget* proximo) {
        campo->setFocus(Qt::MouseFocusReason);
        digitar(campo, texto);
        proximo->setFocus(Qt::TabFocusReason);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dados.isValid() && m_usuario.isValid());
        qputenv("XDG_DATA_HOME", m_dados.path().toUtf8());
    }

    void apresentacaoCompleta() {
        InteracaoRoteirizada interacao;
        Documento doc;
        Janelas janelas(doc);
        TfrmPrincipal& f = *frmPrincipal;
        f.show();
        while (frmCarregar->etapaCarga < TfrmCarregar::EtapaConcluida) frmCarregar->executarEtapa();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        interacao.limpar();  // start-up may have asked for the backup folder
        capturar("inicio");

        // Cover: title and authors on the Arquivo strip.
        clicar(f.edtApresTitulo);
        QCOMPARE(f.edtApresTitulo->text(), QString());
        digitarESair(f.edtApresTitulo, "Viagem ao Sul", f.edtApresAutor);
        QCOMPARE(f.windowTitle(), QStringLiteral("Viagem ao Sul - Folhavista"));
        digitarESair(f.edtApresAutor, "Ana Lima, Rui Sá", f.edtApresTitulo);
        QCOMPARE(f.vsTransp->cena().texto.texto, QStringLiteral("Ana Lima, Rui Sá"));
        capturar("capa-titulo");

        // Cover picture and caption on the Editar strip.
        clicar(f.btSelecEditar);
        interacao.responder(gravarFoto(m_usuario.filePath("praia.png"), 0xFF1E90FF));
        clicar(f.btSelecImagem);
        clicar(f.btOpImgTransp);
        QTRY_VERIFY(frmImgConf->isVisible());
        digitar(frmImgConf->edtImgLeg, "Praia do Rosa");
        capturar("legenda", frmImgConf);
        QTest::keyClick(frmImgConf->edtImgLeg, Qt::Key_Return);
        QVERIFY(!frmImgConf->isVisible());
        QCOMPARE(doc.roteiro().mid(3, 4),
                 (QStringList{"$CAPA", "..\\IMG\\CAPA.png", "Praia do Rosa", kFim}));
        capturar("capa-imagem");

        // Three slides of different types, each filled and saved.
        struct Transp {
            BotaoPlano* tipo;
            QString titulo;
            QString texto;
            QRgb cor;  // of its picture; 0: none
        };
        const Transp transps[] = {
            {f.tpTipo1, "Roteiro", "Dia 1: Florianópolis\nDia 2: Garopaba", 0xFF228B22},
            {f.tpTipo5, "Mapa", "", 0xFFB22222},
            {f.tpTipo3, "Custos", "Hospedagem\nTransporte", 0xFFDAA520},
        };
        int n = 0;
        for (const Transp& t : transps) {
            ++n;
            clicar(t.tipo);
            clicar(f.btCriarTransp);
            QCOMPARE(f.transpAtual, n);
            digitarESair(f.edTranspTitulo, t.titulo, f.mmTranspCont);
            QCOMPARE(f.vsTransp->cena().titulo.texto, t.titulo);
            digitar(f.mmTranspCont, t.texto);
            interacao.responder(
                gravarFoto(m_usuario.filePath(QStringLiteral("foto%1.png").arg(n)), t.cor));
            clicar(f.btSelecImagem);
            clicar(f.btSalvarDados);
            capturar(QStringLiteral("transp%1").arg(n));
        }
        QCOMPARE(f.SelecTransp->count(), 4);

        // The map was a mistake.
        f.SelecTransp->setCurrentRow(2);
        interacao.responder(Resposta::Sim);
        clicar(f.btExcluirTransp);
        QCOMPARE(f.SelecTransp->count(), 3);
        QCOMPARE(f.transpAtual, 2);
        QCOMPARE(f.edTranspTitulo->text(), QStringLiteral("Custos"));
        capturar("excluida");

        // A light blue theme, the border in the same colour.
        clicar(f.btSelecVisualizar);
        int azulClaro = 0;
        while (ListaCores::corDaLinha(azulClaro) != 0xFFADD8E6) ++azulClaro;
        QListWidgetItem* linha = f.listaCorApresenta->item(azulClaro);
        f.listaCorApresenta->scrollToItem(linha);
        QTest::mouseClick(f.listaCorApresenta->viewport(), Qt::LeftButton, {},
                          f.listaCorApresenta->visualItemRect(linha).center());
        QCOMPARE(f.listaCorApresenta->currentRow(), azulClaro);
        clicar(f.cbBorda);
        QCOMPARE(f.vsTransp->cena().corBorda, 0xFFADD8E6u);
        capturar("tema");

        // Saved into a folder of its own, then closed by starting anew.
        const QString pasta = m_usuario.filePath("Viagem");
        clicar(f.btSelecArquivo);
        interacao.responder(Resposta::Nao);  // not an export
        interacao.responder(pasta);
        clicar(f.btSalvarComo);
        QVERIFY(f.local().projetoSalvo());
        interacao.responder(Resposta::Sim);
        clicar(f.btNovoProj);
        QCOMPARE(f.SelecTransp->count(), 1);

        // Opened again: everything as it was left.
        interacao.responder(pasta + "/TLCA.fvs");
        clicar(f.btAbrirProj);
        QCOMPARE(f.SelecTransp->count(), 3);
        QCOMPARE(f.edtApresTitulo->text(), QStringLiteral("Viagem ao Sul"));
        QCOMPARE(f.edtApresAutor->text(), QStringLiteral("Ana Lima, Rui Sá"));
        QCOMPARE(QImage(f.vsTransp->cena().imagem.caminho).pixel(0, 0), 0xFF1E90FF);
        QVERIFY(f.cbBorda->isChecked());
        QCOMPARE(f.listaCorApresenta->cor(), 0xFFADD8E6u);
        capturar("reaberta-capa");
        const std::pair<QString, QRgb> esperadas[] = {{"Roteiro", 0xFF228B22},
                                                      {"Custos", 0xFFDAA520}};
        for (int i = 1; i <= 2; ++i) {
            f.SelecTransp->setCurrentRow(i);
            QCOMPARE(f.edTranspTitulo->text(), esperadas[i - 1].first);
            QCOMPARE(QImage(f.vsTransp->cena().imagem.caminho).pixel(0, 0),
                     esperadas[i - 1].second);
            capturar(QStringLiteral("reaberta-transp%1").arg(i));
        }
        QCOMPARE(f.mmTranspCont->toPlainText(), QStringLiteral("Hospedagem\nTransporte"));
        QVERIFY2(interacao.erros().isEmpty(), qPrintable(interacao.erros().join('\n')));
        QCOMPARE(interacao.respostasRestantes(), 0);
        qApp->setStyleSheet(QString());
    }
};

QTEST_MAIN(TstPercurso)
#include "tst_percurso.moc"
