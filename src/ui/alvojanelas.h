#pragma once

#include "app/configuracao.h"

class TfrmCodigo;
class TfrmConfig;
class TfrmPrincipal;
class TfrmSobre;

// Spreads the configuration over the real windows: the settings window's controls, the code
// view, the about window and the main window.
class AlvoJanelas : public AlvoConfiguracao {
public:
    AlvoJanelas(TfrmPrincipal& principal, TfrmCodigo& codigo, TfrmConfig& config, TfrmSobre& sobre);

    void definirEditorAtivo(bool ativo) override;
    void definirAtualizacaoCodigo(bool ativa) override;
    void definirTamanhoFonte(double tamanho) override;
    void definirMostrarTransp(bool ligada) override;
    void definirMostrarLogo(bool ligada) override;
    void definirMostrarData(bool ligada) override;
    void definirEstiloInterface(int estilo, quint32 corTema) override;
    void definirSalvarAuto(bool ligado) override;
    void definirIntervaloCopia(int entrada, int minutosPersonalizados, int intervaloMs) override;
    void definirIncluirNaoSalvas() override;
    void definirUsarAppData(bool usar) override;
    void definirNomeUsuario(const QString& nome) override;
    void definirIdioma(int indice) override;
    void marcarComoPadrao() override;

private:
    // Styles 0 and 2: the system frame, maximised, without the window's own caption controls.
    void usarBordaSistema();

    TfrmPrincipal& m_principal;
    TfrmCodigo& m_codigo;
    TfrmConfig& m_config;
    TfrmSobre& m_sobre;
};
