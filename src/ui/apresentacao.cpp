// The presentation settings of the Arquivo and Visualizar strips.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "document/carregamento.h"
#include "document/documento.h"
#include "document/estilo.h"
#include "platform/interacao.h"
#include "ui/botaoplano.h"
#include "ui/listacores.h"
#include "ui/previatransp.h"
#include "ui/principal.h"

namespace {
// Appended to the presentation title for the window caption and the form label: a title "Aula 1"
// shows as "Aula 1 - Folhavista".
const QString kSufixoCaption = QStringLiteral(" - Folhavista");
const QString kAjudaAutor = QStringLiteral(
    "Caso haja mais de um autor, você deverá separá-los \ncom vírgula de acordo com as normas "
    "ABNT.");
const QString kMesmaCorFundo =
    QStringLiteral("Você não pode escolher a mesma cor da fonte para o fundo da transparência.");
const QString kMesmaCorFonte =
    QStringLiteral("Você não pode escolher a mesma cor da transparência para a cor da fonte!");

// Rows of the script list that hold the presentation title and the authors.
constexpr int kLinhaTitulo = 0;
constexpr int kLinhaAutores = 1;
// The track bar counts tenths, so that it moves through the box's one-decimal values.
constexpr double kPassosPorPonto = 10.0;

// The title, body text and caption of the scene share one colour.
void corDosTextos(Cena& c, quint32 cor) {
    c.titulo.cor = cor;
    c.texto.cor = cor;
    c.legenda.cor = cor;
}
}  // namespace

void TfrmPrincipal::conectarApresentacao() {
    // Typing is the user's keystrokes only: the program's own setText must not count as typing.
    connect(edtApresTitulo, &QLineEdit::textEdited, this,
            [this] { comoManipulador([this] { edtApresTituloTyping(); }); });
    connect(edtApresAutor, &QLineEdit::textEdited, this,
            [this] { comoManipulador([this] { edtApresAutorTyping(); }); });
    connect(btAjudaAutor, &QAbstractButton::clicked, this,
            [this] { comoManipulador([this] { btAjudaAutorClick(); }); });
    // Tab goes from the title to the authors; the help button comes after them.
    setTabOrder(edtApresTitulo, edtApresAutor);
    setTabOrder(edtApresAutor, btAjudaAutor);

    // These signals fire only when the state really changes, whether the user or the program
    // changed it: setting a control to the value it has runs nothing.
    connect(listaCorApresenta, &ListaCores::corAlterada, this,
            [this] { comoManipulador([this] { listaCorApresentaChange(); }); });
    connect(listaCorTexto, &ListaCores::corAlterada, this,
            [this] { comoManipulador([this] { listaCorTextoChange(); }); });
    // Each checkbox is paired with its handler, and the loop below connects it to toggled.
    const std::pair<QCheckBox*, void (TfrmPrincipal::*)()> caixas[] = {
        {cbBorda, &TfrmPrincipal::cbBordaChange},
        {cbTodos, &TfrmPrincipal::cbTodosChange},
        {cbFonte, &TfrmPrincipal::cbFonteChange},
        {opMostrarTLTransp, &TfrmPrincipal::opMostrarTLTranspChange},
        {opMostrarLogoTL, &TfrmPrincipal::opMostrarLogoTLChange},
        {opMostrarDataAtual, &TfrmPrincipal::opMostrarDataAtualChange}};
    for (const auto& [caixa, manipulador] : caixas)
        connect(caixa, &QCheckBox::toggled, this, [this, manipulador = manipulador] {
            comoManipulador([this, manipulador] { (this->*manipulador)(); });
        });
    connect(baTamFonte, &QSlider::valueChanged, this,
            [this] { comoManipulador([this] { baTamFonteTracking(); }); });
    connect(edtTamFonte, &QDoubleSpinBox::valueChanged, this,
            [this] { comoManipulador([this] { edtTamFonteChange(); }); });
}

void TfrmPrincipal::edtApresTituloClick() {
    // A click clears the placeholder title so the user starts from an empty field; any other title
    // is left as it is.
    if (edtApresTitulo->text() == MarcadorApres::SemTitulo) edtApresTitulo->clear();
}

void TfrmPrincipal::edtApresTituloTyping() {
    const QString texto = edtApresTitulo->text();
    // Typing mirrors the title onto the cover's title field and scene only while the cover is
    // shown. An empty field is left for the exit handler, which puts the placeholder back. The
    // document's script is written only on exit.
    if (transpAtual != 0 || texto.isEmpty()) return;
    edTranspTitulo->setText(texto);
    alterarCena([&texto](Cena& c) { c.titulo.texto = texto; });
}

void TfrmPrincipal::edtApresTituloExit() {
    const QString texto = edtApresTitulo->text();
    // Example: leaving with "Aula 1" sets the caption and script row 0 to it. Leaving empty writes
    // the placeholder into the field, the caption and row 0. If the cover is shown, it also blanks
    // the cover's title field and gives the scene the edited-cover title text.
    if (!texto.isEmpty()) {
        setWindowTitle(texto + kSufixoCaption);
        lblTituloForm->setText(texto + kSufixoCaption);
        m_doc.definirLinha(Lista::Roteiro, kLinhaTitulo, texto);
    } else {
        setWindowTitle(MarcadorApres::SemTitulo + kSufixoCaption);
        lblTituloForm->setText(MarcadorApres::SemTitulo + kSufixoCaption);
        m_doc.definirLinha(Lista::Roteiro, kLinhaTitulo, MarcadorApres::SemTitulo);
        edtApresTitulo->setText(MarcadorApres::SemTitulo);
        if (transpAtual == 0) {
            alterarCena([](Cena& c) { c.titulo.texto = TextoVazio::TituloCapaEditado; });
            edTranspTitulo->clear();
        }
    }
    // The preview is repainted in both branches.
    vsTransp->update();
}

// The authors are handled the same whether or not the title field is empty: what the user
// types is what the cover shows and the script keeps.
void TfrmPrincipal::edtApresAutorTyping() {
    // Unlike the title, the authors reach the script on each keystroke, but only while the cover
    // is shown; on other slides the exit handler writes them.
    if (transpAtual != 0) return;
    const QString autores = edtApresAutor->text();
    mmTranspCont->setPlainText(autores);
    alterarCena([&autores](Cena& c) { c.texto.texto = autores; });
    m_doc.definirLinha(Lista::Roteiro, kLinhaAutores, autores);
}

// On exit the script's authors row is written whichever slide is shown; the cover's text and scene
// are updated only on the cover.
void TfrmPrincipal::edtApresAutorExit() {
    const QString autores = edtApresAutor->text();
    if (transpAtual == 0) {
        mmTranspCont->setPlainText(autores);
        alterarCena([&autores](Cena& c) { c.texto.texto = autores; });
    }
    m_doc.definirLinha(Lista::Roteiro, kLinhaAutores, autores);
}

void TfrmPrincipal::btAjudaAutorClick() {
    interacao().mensagem(kAjudaAutor);
}

void TfrmPrincipal::listaCorApresentaChange() {
    // The background and text colours must differ, so the new colour is compared with the other
    // list's current colour.
    const quint32 cor = listaCorApresenta->cor();
    // The list keeps showing the refused row; the preview and the stylesheet keep their colour.
    if (cor == listaCorTexto->cor()) {
        interacao().mensagem(kMesmaCorFundo);
        return;
    }
    alterarCena([cor](Cena& c) { c.corFundo = cor; });
    // localizarEstilo finds the stylesheet row for the key, and only that row is replaced with the
    // colour line.
    m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::CorTransp),
                       linhaCor(cor));
    // A border that is on follows the background colour, so changing the background recolours it
    // too.
    if (cbBorda->isChecked()) alterarCena([cor](Cena& c) { c.corBorda = cor; });
}

// This mirrors the background handler: a text colour equal to the background is refused with a
// message and nothing is written.
void TfrmPrincipal::listaCorTextoChange() {
    const quint32 cor = listaCorTexto->cor();
    if (cor == listaCorApresenta->cor()) {
        interacao().mensagem(kMesmaCorFonte);
        return;
    }
    alterarCena([cor](Cena& c) { corDosTextos(c, cor); });
    m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::CorFonte),
                       linhaCor(cor));
}

void TfrmPrincipal::cbBordaChange() {
    const bool ligada = cbBorda->isChecked();
    // Turning the border on takes the colour the preview background has now; turning it off uses
    // corPadrao.
    const quint32 cor = ligada ? vsTransp->cena().corFundo : quint32(corPadrao);
    alterarCena([cor](Cena& c) { c.corBorda = cor; });
    // Each option line carries its own token, here and in the handlers below.
    m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::AplBorda),
                       linhaOpcao(QStringLiteral("TLBD"), ligada));
}

void TfrmPrincipal::cbTodosChange() {
    // Checking only enables cbFonte; it is cbFonte that turns the colour list on.
    if (cbTodos->isChecked()) {
        cbFonte->setEnabled(true);
    } else {
        // If cbFonte was checked, unchecking it runs cbFonteChange first, which already resets the
        // text colour, and the reset below repeats it. definirCor signals only when the colour
        // changes. listaCorTextoChange then refuses it with a message if corPadrao equals the
        // background colour.
        cbFonte->setChecked(false);
        cbFonte->setEnabled(false);
        listaCorTexto->setEnabled(false);
        lblListaCorTexto->setEnabled(false);
        const quint32 cor = corPadrao;
        alterarCena([cor](Cena& c) { corDosTextos(c, cor); });
        listaCorTexto->definirCor(corPadrao);
    }
    // The AplTodos line is written in both branches, after the changes above.
    m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::AplTodos),
                       linhaOpcao(QStringLiteral("TLTT"), cbTodos->isChecked()));
}

void TfrmPrincipal::cbFonteChange() {
    const QString token = QStringLiteral("TLFT");
    // Turning it on writes both the option and the list's current colour, so the stylesheet holds
    // the colour the user sees. Turning it off writes only the option and puts the text back to
    // corPadrao.
    if (cbFonte->isChecked()) {
        listaCorTexto->setEnabled(true);
        lblListaCorTexto->setEnabled(true);
        m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::AplFonte),
                           linhaOpcao(token, true));
        m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::CorFonte),
                           linhaCor(listaCorTexto->cor()));
    } else {
        listaCorTexto->setEnabled(false);
        lblListaCorTexto->setEnabled(false);
        m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::AplFonte),
                           linhaOpcao(token, false));
        const quint32 cor = corPadrao;
        alterarCena([cor](Cena& c) { corDosTextos(c, cor); });
        listaCorTexto->definirCor(corPadrao);
    }
}

// The three display options only write their stylesheet line; nothing in the preview changes here.
void TfrmPrincipal::opMostrarTLTranspChange() {
    m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::MstrTransp),
                       linhaOpcao(QStringLiteral("TLFN"), opMostrarTLTransp->isChecked()));
}

void TfrmPrincipal::opMostrarLogoTLChange() {
    m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::MstrLogo),
                       linhaOpcao(QStringLiteral("TLLG"), opMostrarLogoTL->isChecked()));
}

void TfrmPrincipal::opMostrarDataAtualChange() {
    m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::MstrData),
                       linhaOpcao(QStringLiteral("TLDT"), opMostrarDataAtual->isChecked()));
}

namespace {
// What both size controls do once they mirror each other.
void aplicarTamanhoFonte(TfrmPrincipal& f) {
    // The size line takes the box's value. The scene's text and caption sizes take tamFonteEfetivo
    // as it stands after ajustarPrevia has run. The title size is left untouched.
    Documento& doc = f.documento();
    doc.definirLinha(Lista::Estilo, localizarEstilo(doc.estilo(), ChaveEstilo::TamFonte),
                     linhaTamanho(f.edtTamFonte->value()));
    f.ajustarPrevia();
    // The scene is copied, changed and set back whole rather than through alterarCena.
    Cena cena = f.vsTransp->cena();
    cena.texto.tamanho = f.tamFonteEfetivo;
    cena.legenda.tamanho = f.tamFonteEfetivo;
    f.vsTransp->definirCena(cena);
}
}  // namespace

// Example: the bar at 125 sets the box to 12.5. The box's handler sets the bar to 125, which it
// already holds, so no further signal fires, and the size is applied by both handlers.
void TfrmPrincipal::baTamFonteTracking() {
    // Setting the box runs its own handling once; the box then finds the bar already in place.
    edtTamFonte->setValue(baTamFonte->value() / kPassosPorPonto);
    aplicarTamanhoFonte(*this);
}

void TfrmPrincipal::edtTamFonteChange() {
    // Example: the box at 12.5 sets the bar to 125. The bar's handler sets the box back to 12.5,
    // an unchanged value, so the exchange stops there.
    baTamFonte->setValue(qRound(edtTamFonte->value() * kPassosPorPonto));
    aplicarTamanhoFonte(*this);
}
