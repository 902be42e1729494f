/*
 * Offers two ways to restyle the program: a light colour scheme applied window by window, and one
 * style sheet applied to the whole application. The style sheet is a single constant string.
 * folhaEstilos hands it out by reference, so the loading window uses the same text.
 * ajustarAparencia reaches six windows through global pointers, so those windows must exist before
 * mode 1 is used.
 */
#include "ui/aparencia.h"

#include <QApplication>

#include "document/erro.h"
#include "ui/codigo.h"
#include "ui/configuracoes.h"
#include "ui/cript.h"
#include "ui/imgconf.h"
#include "ui/janelas.h"
#include "ui/principal.h"
#include "ui/sobre.h"

namespace {
const QString kParametroIncorreto = QStringLiteral("Parâmetro incorreto!");

// The two accepted values of ajustarAparencia's mode.
constexpr int kEsquemaClaro = 1;
constexpr int kEstiloAplicacao = 2;

// Orange accents on white. Only generic controls are styled, never colours the windows set
// themselves (shapes, captions, flat buttons), so every window keeps its own look.
const QString kFolhaEstilos = QStringLiteral(R"(
QPushButton:!flat {
    background-color: #FFFFFF;
    color: #333333;
    border: 1px solid #FFA500;
    border-radius: 4px;
    padding: 2px 4px;
}
QPushButton:!flat:hover { background-color: #FFF3E0; }
QPushButton:!flat:pressed { background-color: #FFA500; color: #FFFFFF; }
QPushButton:!flat:disabled { color: #A0A0A0; border-color: #DDDDDD; }
QCheckBox::indicator, QRadioButton::indicator {
    width: 14px;
    height: 14px;
    border: 1px solid #C8C8C8;
    background-color: #FFFFFF;
}
QCheckBox::indicator { border-radius: 3px; }
QRadioButton::indicator { border-radius: 8px; }
QCheckBox::indicator:hover, QRadioButton::indicator:hover { border-color: #FFA500; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked {
    background-color: #FFA500;
    border-color: #FF8C00;
}
QTabBar::tab {
    background: #FFFFFF;
    color: #505050;
    padding: 6px 14px;
    border: 1px solid #E6E6E6;
}
QTabBar::tab:hover { color: #FF8C00; }
QTabBar::tab:top:selected { color: #FF8C00; border-bottom: 3px solid #FFA500; }
QTabBar::tab:bottom:selected { color: #FF8C00; border-top: 3px solid #FFA500; }
QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox, QAbstractItemView {
    selection-background-color: #FFA500;
    selection-color: #FFFFFF;
}
QScrollBar:vertical { background: #F5F5F5; width: 12px; margin: 0; }
QScrollBar:horizontal { background: #F5F5F5; height: 12px; margin: 0; }
QScrollBar::handle:vertical { background: #FFC966; min-height: 24px; margin: 2px; border-radius: 4px; }
QScrollBar::handle:horizontal { background: #FFC966; min-width: 24px; margin: 2px; border-radius: 4px; }
QScrollBar::handle:hover { background: #FFA500; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QSlider::groove:horizontal { height: 4px; background: #E0E0E0; border-radius: 2px; }
QSlider::sub-page:horizontal { background: #FFA500; border-radius: 2px; }
QSlider::handle:horizontal {
    background: #FFFFFF;
    border: 2px solid #FFA500;
    width: 14px;
    margin: -7px 0;
    border-radius: 9px;
}
QToolTip { background-color: #FFFFFF; color: #333333; border: 1px solid #FFA500; }
)");
}  // namespace

// The reference is to a namespace-scope constant, so it stays valid for the program's whole run.
const QString& folhaEstilos() {
    return kFolhaEstilos;
}

void ajustarAparencia(int modo) {
    // Each of these six windows applies its own light scheme. A throw from one leaves the windows
    // after it unchanged.
    if (modo == kEsquemaClaro) {
        frmPrincipal->aplicarEsquemaClaro();
        frmSobre->aplicarEsquemaClaro();
        frmCodigo->aplicarEsquemaClaro();
        frmConfig->aplicarEsquemaClaro();
        frmImgConf->aplicarEsquemaClaro();
        frmCript->aplicarEsquemaClaro();
    } else if (modo == kEstiloAplicacao) {
        // Set on qApp, the sheet reaches every widget of the application, not only the windows
        // listed above.
        qApp->setStyleSheet(kFolhaEstilos);
    } else {
        // Any mode other than 1 or 2, such as 0, changes nothing and throws.
        throw Erro(kParametroIncorreto);
    }
}
