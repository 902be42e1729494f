/*
 * Builds the fixed-size encrypted-save window and runs its save. Button1 hides the window and,
 * through comoManipulador, calls salvarEncriptado, which takes the first script line of the main
 * window's document as title, throws Erro when the password is empty, and hands ComandosProjeto a
 * function that encrypts copies of lines with both keys. aplicarEsquemaClaro narrows controls that
 * the constructor creates, so it must run after construction.
 */
#include "ui/cript.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "document/erro.h"
#include "platform/seladora.h"
#include "project/comandosprojeto.h"
#include "ui/aplicacao.h"
#include "ui/janelas.h"
#include "ui/principal.h"

namespace {
const QString kTitulo = QStringLiteral("Criptografia");
const QString kTipo = QStringLiteral("Tipo de criptografia");
const QString kBasica = QStringLiteral("Básica (2 chaves)");
const QString kInformacoes = QStringLiteral("Informações de criptografia");
const QString kOriginal = QStringLiteral("Original");
const QString kSenha = QStringLiteral("Senha");
const QString kSalvarEncriptado = QStringLiteral("Salvar encriptado");
const QString kCancelar = QStringLiteral("Cancelar");
// An empty password would give files anyone can decrypt.
const QString kSemSenha =
    QStringLiteral("Informe a senha: sem ela a apresentação não pode ser criptografada.");

// The fixed window size; the group boxes and buttons below are placed by hand inside it.
constexpr int kLargura = 561;
constexpr int kAltura = 164;
// Pixels taken off the field widths and the key box by aplicarEsquemaClaro.
constexpr int kReducaoCampos = 3;
constexpr int kReducaoSenhas = 8;

// Creates a child of `pai` with an object name and a fixed geometry, since the window uses no
// layout.
template <typename Controle>
Controle* criar(const char* nome, const QRect& area, QWidget* pai) {
    auto* controle = new Controle(pai);
    controle->setObjectName(QString::fromUtf8(nome));
    controle->setGeometry(area);
    return controle;
}
}  // namespace

TfrmCript::TfrmCript(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmCript"));
    usarFonteDasJanelas(*this);
    setWindowTitle(kTitulo);
    setFixedSize(kLargura, kAltura);
    // Closing this window never ends the application, even when it is the last one shown.
    setAttribute(Qt::WA_QuitOnClose, false);

    cxSelecCript = criar<QGroupBox>("cxSelecCript", {0, 0, 177, 113}, this);
    cxSelecCript->setTitle(kTipo);
    slBasico = criar<QRadioButton>("slBásico", {16, 24, 145, 19}, cxSelecCript);
    slBasico->setText(kBasica);
    slBasico->setChecked(true);

    cxSenhas = criar<QGroupBox>("cxSenhas", {176, 0, 385, 113}, this);
    cxSenhas->setTitle(kInformacoes);
    lblOrig = criar<QLabel>("lblOrig", {16, 40, 97, 25}, cxSenhas);
    lblOrig->setText(kOriginal);
    lblSenha = criar<QLabel>("lblSenha", {16, 72, 97, 25}, cxSenhas);
    lblSenha->setText(kSenha);
    edtOrig = criar<QLineEdit>("edtOrig", {80, 40, 289, 22}, cxSenhas);
    edtSenha = criar<QLineEdit>("edtSenha", {80, 72, 289, 22}, cxSenhas);
    edtSenha->setEchoMode(QLineEdit::Password);

    Button1 = criar<QPushButton>("Button1", {288, 120, 121, 33}, this);
    Button1->setText(kSalvarEncriptado);
    btCancelar = criar<QPushButton>("btCancelar", {160, 120, 121, 33}, this);
    btCancelar->setText(kCancelar);
    connect(btCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(Button1, &QPushButton::clicked, this, &TfrmCript::Button1Click);
}

void TfrmCript::Button1Click() {
    // Hidden first, so an error raised by the save does not appear behind this window.
    hide();
    comoManipulador([this] { salvarEncriptado(); });
}

void TfrmCript::salvarEncriptado() {
    // Without a main window there is no document to save, so the click does nothing.
    if (!frmPrincipal) return;
    ComandosProjeto& comandos = frmPrincipal->comandos();
    ComandosProjeto::EmCurso emCurso(comandos);
    const QString titulo = frmPrincipal->documento().roteiro().value(0);
    _Decript_BasicoS(edtOrig->text(), edtSenha->text(), titulo);
    if (edtSenha->text().isEmpty()) throw Erro(kSemSenha);

    // Copies are encrypted, with the keys as they are now; the document keeps its plain lines.
    const auto cifrar = [this](Lista, const QStringList& linhas) {
        // The lines are copied so the encryption never changes the caller's list; the Lista
        // argument is not used.
        QStringList cifradas = linhas;
        _Cript_BasicoM(edtOrig->text(), edtSenha->text(), cifradas);
        return cifradas;
    };
    // ComandosProjeto decides between exporting and saving as an edition; both take the same title
    // and encryption function.
    if (comandos.perguntarExportacao())
        comandos.exportar(titulo, cifrar);
    else
        comandos.salvarComoEdicao(titulo, cifrar);
}

void TfrmCript::aplicarEsquemaClaro() {
    // Each call takes the reduction off again: the fields go from 289 to 286 pixels, then to 283
    // on a second call.
    for (QLineEdit* campo : {edtOrig, edtSenha})
        campo->resize(campo->width() - kReducaoCampos, campo->height());
    cxSenhas->resize(cxSenhas->width() - kReducaoSenhas, cxSenhas->height());
}
