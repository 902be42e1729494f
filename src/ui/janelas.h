#pragma once

#include <memory>

class Documento;
class TfrmPrincipal;
class TfrmCarregar;
class TfrmCodigo;
class TfrmConfig;
class TfrmImgConf;
class TfrmSobre;
class TfrmTradutor;
class TfrmCript;

// The eight windows, each reached through the global named after it. Null until created.
extern TfrmPrincipal* frmPrincipal;
extern TfrmCarregar* frmCarregar;
extern TfrmCodigo* frmCodigo;
extern TfrmConfig* frmConfig;
extern TfrmImgConf* frmImgConf;
extern TfrmSobre* frmSobre;
extern TfrmTradutor* frmTradutor;
extern TfrmCript* frmCript;

// Owns the eight windows for a run: creates them once, in the order above, and destroys them
// in reverse order, clearing the globals.
class Janelas {
public:
    explicit Janelas(Documento& doc);
    ~Janelas();
    Janelas(const Janelas&) = delete;
    Janelas& operator=(const Janelas&) = delete;

private:
    void liberar();

    std::unique_ptr<TfrmPrincipal> m_principal;
    std::unique_ptr<TfrmCarregar> m_carregar;
    std::unique_ptr<TfrmCodigo> m_codigo;
    std::unique_ptr<TfrmConfig> m_config;
    std::unique_ptr<TfrmImgConf> m_imgConf;
    std::unique_ptr<TfrmSobre> m_sobre;
    std::unique_ptr<TfrmTradutor> m_tradutor;
    std::unique_ptr<TfrmCript> m_cript;
};

class QWidget;

// Places a secondary window over the centre of the main window (of the screen while the main
// window is hidden).
void centrarNaPrincipal(QWidget& janela);

// The windows' text font: Segoe UI where it exists, else its metric stand-in, so the texts fit
// the controls' sizes.
void usarFonteDasJanelas(QWidget& janela);
