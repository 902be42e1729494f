#pragma once

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <future>
#include <map>

#include "document/cena.h"

class QPainter;

// Decoded pictures by file, so a slide shown again whose image file has not changed (same
// path, size and modification time) is not decoded again. A JPEG is decoded at the smallest of
// its cheap reductions (half, quarter, eighth) that still covers the size it is shown at; a
// view that shows it bigger than what is kept decodes it again. No side exceeds LadoMaximo.
class CacheImagens {
public:
    static constexpr int LadoMaximo = 2048;

    explicit CacheImagens(qsizetype limiteKB = 128 * 1024);

    // The picture in `caminho`, to be drawn into an area of `area` device pixels with `ajuste`
    // (an empty area: as large as LadoMaximo allows). A null image when the file is missing or
    // not a picture.
    QImage imagem(const QString& caminho, const QSizeF& area = {}, Ajuste ajuste = Ajuste::Esticar);

    // Starts decoding `caminho` for `area` on another thread; the next imagem() of that file
    // takes the result, waiting for it if need be, instead of decoding it again.
    void antecipar(const QString& caminho, const QSizeF& area, Ajuste ajuste);

    // Drops the picture of a file renamed or deleted by the program: a new file taking its name
    // may have the same size and time.
    void esquecer(const QString& caminho);
    void esquecerTudo();

    // How many files have been decoded so far.
    int decodificacoes() const { return m_decodificacoes; }

private:
    struct Decodificada {
        QSize original;  // of the picture in the file
        QImage imagem;
    };
    struct Entrada {
        qint64 tamanho;
        QDateTime modificado;
        Decodificada figura;
    };
    struct Pendente {
        qint64 tamanho;
        QDateTime modificado;
        std::future<Decodificada> figura;
    };

    static Decodificada decodificar(const QString& caminho, const QSizeF& area, Ajuste ajuste);
    void guardar(const QString& caminho, qint64 tamanho, const QDateTime& modificado,
                 Decodificada figura);
    void receberAntecipada(const QString& caminho);

    QCache<QString, Entrada> m_entradas;
    std::map<QString, Pendente> m_pendentes;
    int m_decodificacoes = 0;
};

// The cache the editor's views share.
CacheImagens& cacheImagens();

// Draws the scene at the painter's current transform (scale it for a thumbnail): fill and
// border, then image, title, text and caption. `figura` is the decoded picture of the image
// element.
void desenharCena(QPainter& painter, const Cena& cena, const QImage& figura);

// The same, with the picture of `cena.imagem.caminho` taken from the shared cache at the size
// the painter draws it.
void desenharCena(QPainter& painter, const Cena& cena);

// The picture of a scene's image element from the shared cache, for a view drawing the scene
// at `escala` device pixels per scene unit.
QImage imagemDaCena(const ImagemCena& imagem, qreal escala);

// Picture of a layout, drawn from the layout itself with sample texts and a sample picture:
// 0 the cover, 1..7 the slide types; a null image for any other number. The scene keeps its
// proportions and is centred; wide sizes get the 16:9 layout, others the 4:3 one.
QImage miniaturaTipo(int tipo, QSize tamanho);
