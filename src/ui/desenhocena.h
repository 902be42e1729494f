#pragma once

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

#include "document/cena.h"

class QPainter;

// Decoded pictures by file, so a slide shown again whose image file has not changed (same
// path, size and modification time) is not decoded again. Pictures larger than the biggest
// preview are kept reduced.
class CacheImagens {
public:
    static constexpr int LadoMaximo = 2048;

    explicit CacheImagens(qsizetype limiteKB = 128 * 1024);

    // The picture in `caminho`; a null image when the file is missing or not a picture.
    QImage imagem(const QString& caminho);

    // Drops the picture of a file renamed or deleted by the program: a new file taking its name
    // may have the same size and time.
    void esquecer(const QString& caminho) { m_entradas.remove(caminho); }
    void esquecerTudo() { m_entradas.clear(); }

    // How many files have been decoded so far.
    int decodificacoes() const { return m_decodificacoes; }

private:
    struct Entrada {
        qint64 tamanho;
        QDateTime modificado;
        QImage imagem;
    };

    QCache<QString, Entrada> m_entradas;
    int m_decodificacoes = 0;
};

// The cache the editor's views share.
CacheImagens& cacheImagens();

// Draws the scene at the painter's current transform (scale it for a thumbnail): fill and
// border, then image, title, text and caption. `figura` is the decoded picture of the image
// element.
void desenharCena(QPainter& painter, const Cena& cena, const QImage& figura);

// The same, with the picture of `cena.imagem.caminho` taken from the shared cache.
void desenharCena(QPainter& painter, const Cena& cena);

// Picture of a layout, drawn from the layout itself with sample texts and a sample picture:
// 0 the cover, 1..7 the slide types; a null image for any other number. The scene keeps its
// proportions and is centred; wide sizes get the 16:9 layout, others the 4:3 one.
QImage miniaturaTipo(int tipo, QSize tamanho);
