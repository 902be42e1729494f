#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The encrypted-save dialog: the two keys.
class TfrmCript : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmCript)

public:
    explicit TfrmCript(QWidget* parent = nullptr);

    QGroupBox* cxSelecCript = nullptr;
    QRadioButton* slBasico = nullptr;  // object name "slBásico"
    QGroupBox* cxSenhas = nullptr;
    QLabel* lblOrig = nullptr;
    QLabel* lblSenha = nullptr;
    QLineEdit* edtOrig = nullptr;
    QLineEdit* edtSenha = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* btCancelar = nullptr;

    void aplicarEsquemaClaro();

    // Hides the window and saves or exports the main window's presentation with its script
    // and stylesheet encrypted with the two keys; the document itself stays plain. Failures
    // are reported as the top-level handler does.
    void Button1Click();

private:
    void salvarEncriptado();
};
