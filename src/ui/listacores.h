#pragma once

#include <QListWidget>
#include <QRgb>

// A list of the 147 web colour keywords in alphabetical order and, as the last row, the
// transparent null colour. The list's colour is that of its selected row.
class ListaCores : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kQuantidade = 148;

    explicit ListaCores(QWidget* parent = nullptr);

    static QRgb corDaLinha(int linha);
    static QString nomeDaLinha(int linha);

    // 0x00000000 (the null colour) when no row is selected.
    QRgb cor() const;
    // Selects the first row holding `argb`; a colour that is not in the list changes nothing.
    void definirCor(QRgb argb);

signals:
    // Follows currentRowChanged, so it fires only when the selection really moves.
    void corAlterada(QRgb argb);
};
