#pragma once

#include <QWidget>

class BotaoPlano;
class QLabel;
class QLineEdit;

// The image caption dialog.
class TfrmImgConf : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmImgConf)

public:
    explicit TfrmImgConf(QWidget* parent = nullptr);

    QLabel* lblImgLeg = nullptr;
    QLineEdit* edtImgLeg = nullptr;
    BotaoPlano* btSalvar = nullptr;

    // Index of the slide (0 = cover) the dialog writes to; set each time it is opened.
    int transpLegenda = 0;

    void aplicarEsquemaClaro();

    // Handlers, public so that tests can run them as the events do
    void FormShow();
    void edtImgLegKeyDown(int tecla);
    void btSalvarClick();
    // Applies the typed caption to the preview (and to the cover's caption line when the
    // dialog was opened for the cover), then closes the dialog. Throws Erro with nothing
    // changed and the dialog open when the cover's caption line cannot be found.
    void salvarLegenda();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void definirCores(QRgb fundo, QRgb texto);
};
