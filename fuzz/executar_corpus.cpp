// Stands in for libFuzzer when the targets are built without it: feeds every file of the folders
// (or the files) given on the command line to the target once, so the saved corpus runs as an
// ordinary test and every crash once found stays fixed.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

static void rodar(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "não foi possível ler %s\n", qPrintable(caminho));
        exit(2);
    }
    const QByteArray b = f.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
}

int main(int argc, char** argv) {
    int casos = 0;
    for (int i = 1; i < argc; ++i) {
        const QString alvo = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(alvo).isDir()) {
            QDirIterator it(alvo, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                rodar(it.next());
                ++casos;
            }
        } else {
            rodar(alvo);
            ++casos;
        }
    }
    // An empty input is a case too, and an empty folder must not pass unnoticed.
    LLVMFuzzerTestOneInput(nullptr, 0);
    printf("%d casos\n", casos);
    return casos > 0 ? 0 : 1;
}
