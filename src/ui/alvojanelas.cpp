/*
 * Implements the configuration target by writing each setting into its control in the settings
 * window. Where a setting also shows elsewhere, it is pushed to the main window, code view or
 * about window too. Most methods just copy one value. The interface style, the backup timer and
 * the default flag also decide which windows change, and in what order.
 */
#include "ui/alvojanelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "ui/codigo.h"
#include "ui/configuracoes.h"
#include "ui/listacores.h"
#include "ui/principal.h"
#include "ui/sobre.h"

namespace {
constexpr int kEntradaPersonalizada = 5;
constexpr int kMargemBordaSistema = 16;

// These values equal csEstilo's indices, which is why the style number goes straight into
// setCurrentIndex.
enum EstiloInterface {
    ComandosPadrao = 0,
    Classico = 1,
    PadraoSistema = 2,
    Personalizado = 3,
};
}  // namespace

AlvoJanelas::AlvoJanelas(TfrmPrincipal& principal, TfrmCodigo& codigo, TfrmConfig& config,
                         TfrmSobre& sobre)
    : m_principal(principal), m_codigo(codigo), m_config(config), m_sobre(sobre) {}

void AlvoJanelas::definirEditorAtivo(bool ativo) {
    m_config.cbAtivarEditor->setChecked(ativo);
    m_codigo.definirEditavel(ativo);
}

void AlvoJanelas::definirAtualizacaoCodigo(bool ativa) {
    m_config.cbAtualizarCod->setChecked(ativa);
    m_codigo.btAlterar->setEnabled(ativa);
}

void AlvoJanelas::definirTamanhoFonte(double tamanho) {
    m_config.cxTamFonte->setValue(tamanho);
    m_principal.definirTamanhoFonte(tamanho);
}

void AlvoJanelas::definirMostrarTransp(bool ligada) {
    m_config.cbMostrarTransp->setChecked(ligada);
    m_principal.opMostrarTLTransp->setChecked(ligada);
}

void AlvoJanelas::definirMostrarLogo(bool ligada) {
    m_config.cbMostrarLogo->setChecked(ligada);
    m_principal.opMostrarLogoTL->setChecked(ligada);
}

void AlvoJanelas::definirMostrarData(bool ligada) {
    m_config.cbMostrarData->setChecked(ligada);
    m_principal.opMostrarDataAtual->setChecked(ligada);
}

void AlvoJanelas::usarBordaSistema() {
    m_principal.definirBordaSistema(true);
    m_principal.setWindowState(Qt::WindowMaximized);
    m_principal.ocultarControlesTitulo();
}

void AlvoJanelas::definirEstiloInterface(int estilo, quint32 corTema) {
    switch (estilo) {
        case ComandosPadrao:
            m_config.csEstilo->setCurrentIndex(estilo);
            usarBordaSistema();
            break;
        case Classico:
            m_principal.definirBordaSistema(false);
            m_config.csEstilo->setCurrentIndex(estilo);
            m_principal.usarEstiloDeslizarVisualizar();
            break;
        // Style 2 runs the same system-frame steps as style 0 and then sets the right margin.
        case PadraoSistema:
            m_config.csEstilo->setCurrentIndex(estilo);
            usarBordaSistema();
            m_principal.margemDireita = kMargemBordaSistema;
            break;
        // The theme colour goes to both the colour list and the main window. The other styles
        // leave the current colour alone.
        case Personalizado:
            m_principal.definirBordaSistema(false);
            m_config.csEstilo->setCurrentIndex(estilo);
            m_config.listaCorTema->definirCor(corTema);
            m_principal.usarEstiloDeslizarVisualizar();
            m_principal.definirCorTema(corTema);
            break;
        // An unknown style number changes nothing, not even the combo box.
        default:
            break;
    }
}

void AlvoJanelas::definirSalvarAuto(bool ligado) {
    m_config.cbSalvarAuto->setChecked(ligado);
    // Turning it on does not start the timer here; in this file only definirUsarAppData starts it.
    if (!ligado) m_principal.tmCopiaSeg->stop();
}

void AlvoJanelas::definirIntervaloCopia(int entrada, int minutosPersonalizados, int intervaloMs) {
    m_config.lsSelecInter->setCurrentRow(entrada);
    // The minutes box is filled only for the custom entry. The timer interval always arrives in
    // milliseconds and is set in every case.
    if (entrada == kEntradaPersonalizada) m_config.edtTempSeg->setValue(minutosPersonalizados);
    m_principal.tmCopiaSeg->setInterval(intervaloMs);
}

void AlvoJanelas::definirIncluirNaoSalvas() {
    // This only ticks the box; nothing here unticks it.
    m_config.btApresTemp->setChecked(true);
}

void AlvoJanelas::definirUsarAppData(bool usar) {
    // Outside the application-data folder the timer waits for the folder asked at the end of
    // start-up.
    if (usar)
        m_principal.tmCopiaSeg->start();
    else
        m_config.cbSalvarTemp->setChecked(false);
}

void AlvoJanelas::definirNomeUsuario(const QString& nome) {
    m_config.edtNomeLicen->setText(nome);
    // The label reads the text back from the line edit, so both windows show the same text.
    m_sobre.lblLicencProg->setText(m_config.edtNomeLicen->text());
}

void AlvoJanelas::definirIdioma(int indice) {
    // The translation resource has the single language "pt", which maps every text to itself.
    m_config.cbSelecIdioma->setCurrentIndex(indice);
}

void AlvoJanelas::marcarComoPadrao() {
    // Only a real change runs the handler that clears the flag; setting it for a box already
    // ticked would silence the user's next change.
    if (m_config.cbDefPad->isChecked()) return;
    // The flag must be raised before setChecked, whose change handler clears it. Raised
    // afterwards, the handler would treat this tick as the user's own change.
    m_config.ignorarDefPad = true;
    m_config.cbDefPad->setChecked(true);
}
