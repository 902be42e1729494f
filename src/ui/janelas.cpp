/*
 * Creates the program's windows in a fixed order and publishes each one through its global pointer
 * as soon as it exists. Tears them down in reverse order, clearing each global before its window
 * is destroyed. Also holds two helpers that secondary windows use to place themselves and to pick
 * their font.
 */
#include "ui/janelas.h"

#include "ui/carregar.h"
#include "ui/codigo.h"
#include "ui/comandosauxiliares.h"
#include "ui/configuracoes.h"
#include "ui/cript.h"
#include "ui/imgconf.h"
#include "ui/principal.h"
#include "ui/sobre.h"
#include "ui/tradutor.h"

#include <QScreen>

TfrmPrincipal* frmPrincipal = nullptr;
TfrmCarregar* frmCarregar = nullptr;
TfrmCodigo* frmCodigo = nullptr;
TfrmConfig* frmConfig = nullptr;
TfrmImgConf* frmImgConf = nullptr;
TfrmSobre* frmSobre = nullptr;
TfrmTradutor* frmTradutor = nullptr;
TfrmCript* frmCript = nullptr;

namespace {
// Creates a window and publishes it through its global at once, so the windows created after
// it can reach it.
template <typename Janela, typename... Args>
void criar(std::unique_ptr<Janela>& dono, Janela*& global, Args&... args) {
    // The arguments are passed on as lvalues, so a window whose constructor takes a Documento&
    // binds to the same object that Janelas was given.
    dono = std::make_unique<Janela>(args...);
    global = dono.get();
}

template <typename Janela>
void destruir(std::unique_ptr<Janela>& dono, Janela*& global) {
    // The global is cleared before the window is destroyed, so code that runs during destruction
    // sees null instead of a dangling pointer.
    global = nullptr;
    dono.reset();
}
}  // namespace

Janelas::Janelas(Documento& doc) {
    try {
        criar(m_principal, frmPrincipal, doc);
        criar(m_carregar, frmCarregar, doc);
        criar(m_codigo, frmCodigo, doc);
        criar(m_config, frmConfig);
        criar(m_imgConf, frmImgConf);
        criar(m_sobre, frmSobre);
        criar(m_tradutor, frmTradutor);
        criar(m_cript, frmCript);
        ligarComandosAuxiliares(*frmPrincipal);
        // The main window's first show hides it; the loading window then runs the start-up.
        QObject::connect(frmPrincipal, &TfrmPrincipal::primeiraExibicaoConcluida, frmCarregar,
                         &QWidget::show);
    } catch (...) {
        // No global may outlive its window.
        liberar();
        // After liberar, every global is null, whichever constructor failed. Resetting a
        // unique_ptr that was never filled does nothing, so windows that were never created cause
        // no trouble.
        throw;
    }
}

Janelas::~Janelas() {
    liberar();
}

void Janelas::liberar() {
    destruir(m_cript, frmCript);
    destruir(m_tradutor, frmTradutor);
    destruir(m_sobre, frmSobre);
    destruir(m_imgConf, frmImgConf);
    destruir(m_config, frmConfig);
    destruir(m_codigo, frmCodigo);
    destruir(m_carregar, frmCarregar);
    destruir(m_principal, frmPrincipal);
}

void centrarNaPrincipal(QWidget& janela) {
    // Falls back to the window's own screen when the main window does not exist or is hidden, as
    // it is during start-up.
    const bool temPrincipal = frmPrincipal && frmPrincipal->isVisible();
    const QRect area =
        temPrincipal ? frmPrincipal->frameGeometry() : janela.screen()->availableGeometry();
    QRect moldura = janela.frameGeometry();
    moldura.moveCenter(area.center());
    janela.move(moldura.topLeft());
}

void usarFonteDasJanelas(QWidget& janela) {
    QFont fonte = janela.font();
    fonte.setFamilies(
        {QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    janela.setFont(fonte);
}
