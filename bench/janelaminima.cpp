// The reference for start-up and memory: the least a Qt Widgets program does to show a window
// like the loading window (same size and background, a line of text and a coloured frame).

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {
class Janela : public QWidget {
public:
    Janela() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setFixedSize(461, 245);
        setWindowTitle(QStringLiteral("Carregando"));
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, QColor(0xF5, 0xF5, 0xF5));
        setPalette(paleta);
        setAutoFillBackground(true);
        auto* texto = new QLabel(QStringLiteral("Carregando..."), this);
        texto->move(20, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(0xFD, 0xAC, 0x00), 2));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Janela janela;
    janela.show();
    return QApplication::exec();
}
