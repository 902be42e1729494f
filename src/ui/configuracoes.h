#pragma once

#include <QStringList>
#include <QWidget>

#include "app/configuracao.h"
#include "document/documento.h"

class ListaCores;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The settings window: the source of the configuration lines and the place where start-up
// shows the stored values.
class TfrmConfig : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmConfig)

public:
    // Tabs of abasConf, in order.
    enum Aba { AbaDesenv = 0, AbaAparencia = 1, AbaInfo = 2 };

    explicit TfrmConfig(QWidget* parent = nullptr);

    // The configuration lines and the encoding they were read with.
    QStringList mmConfig;
    Codificacao codificacaoConfig = Codificacao::Windows1252;
    // The next change of cbDefPad shows no message (set when a file was applied at start-up).
    bool ignorarDefPad = false;

    QTabWidget* abasConf = nullptr;
    QCheckBox* cbDefPad = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btSalvar = nullptr;
    QPushButton* btRestaurar = nullptr;

    // Desenvolvimento
    QWidget* abaDesenv = nullptr;
    QGroupBox* cxCodigo = nullptr;
    QCheckBox* cbAtivarEditor = nullptr;
    QPushButton* btAjudaEditor = nullptr;
    QCheckBox* cbAtualizarCod = nullptr;
    QPushButton* btAjudaAtualizar = nullptr;
    QGroupBox* cxPadrao = nullptr;
    QLabel* lblTamFonte = nullptr;
    QDoubleSpinBox* cxTamFonte = nullptr;
    QCheckBox* cbMostrarTransp = nullptr;
    QCheckBox* cbMostrarLogo = nullptr;
    QCheckBox* cbMostrarData = nullptr;

    // Aparência
    QWidget* abaAparencia = nullptr;
    QGroupBox* Caixa2 = nullptr;
    QLabel* lblEstilo = nullptr;
    QPushButton* btAjudaEstilo = nullptr;
    QComboBox* csEstilo = nullptr;
    QLabel* lblCorTema = nullptr;
    QPushButton* btAjudaCor = nullptr;
    ListaCores* listaCorTema = nullptr;

    // Informações
    QWidget* abaInfo = nullptr;
    QGroupBox* cxDiretorio = nullptr;
    QCheckBox* cbSalvarAuto = nullptr;
    QPushButton* btAjudaCopia = nullptr;
    QCheckBox* btApresTemp = nullptr;
    QLabel* lblIntervalo = nullptr;
    QListWidget* lsSelecInter = nullptr;
    QLabel* lblTempSeg = nullptr;
    QSpinBox* edtTempSeg = nullptr;
    QCheckBox* cbSalvarTemp = nullptr;
    QPushButton* btAjudaAppData = nullptr;
    QGroupBox* cxPessoal = nullptr;
    QLabel* lblNome = nullptr;
    QLineEdit* edtNomeLicen = nullptr;
    QGroupBox* cxIdioma = nullptr;
    QLabel* lblSelecIdioma = nullptr;
    QComboBox* cbSelecIdioma = nullptr;

    // What the controls show, and back.
    Preferencias preferencias() const;
    void mostrarPreferencias(const Preferencias& p);

    // Shows the window (not modal) with the given tab active.
    void abrirNaAba(int aba);

    void aplicarEsquemaClaro();

    // Lines 0, 1 and 13 of mmConfig on the code view and the about window.
    void aplicarConfiguracaoEditor();

    void cbDefPadChange(bool marcado);
    void btSalvarClick();
    void btRestaurarClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void criarBotoesRodape();
    void criarAbaDesenv();
    void criarAbaAparencia();
    void criarAbaInfo();
};
