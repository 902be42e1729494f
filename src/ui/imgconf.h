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

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void definirCores(QRgb fundo, QRgb texto);
};
