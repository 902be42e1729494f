// Writes a large presentation for the benchmarks: a project folder with its script, its
// stylesheet and an IMG folder of 1920×1080 photographs.
//
//   fv_bench_gerar <pasta> [transparências=5000] [uma imagem a cada=10]
//
// Slide n has type ((n - 1) mod 7) + 1, so every layout appears; every tenth slide carries a
// JPEG (its type moved to one that shows a picture), and so does the cover. The pictures are
// all different, with the detail and noise of real photographs so that they neither compress
// nor decode unrealistically fast.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentMap>
#include <cstdio>

#include "document/arquivotexto.h"
#include "document/carregamento.h"
#include "document/documento.h"
#include "project/regrasprojeto.h"

namespace {
// Every generated picture, the cover included, is drawn at this size.
constexpr QSize kTamanhoFoto(1920, 1080);
// The JPEG quality given to QImageWriter for every picture.
constexpr int kQualidade = 88;
// The layout types a picture slide is moved to; tipoDe cycles through them, so type 5 never
// carries a picture.
const QList<int> kTiposComImagem{1, 2, 3, 4, 6, 7};

// Slide titles cycle through these by n mod 8: slide 8 gets the first topic and slide 9 the
// second.
const QStringList kTopicos{QStringLiteral("Introdução"),
                           QStringLiteral("Objetivos do período"),
                           QStringLiteral("Orçamento e custos"),
                           QStringLiteral("Cronograma de ações"),
                           QStringLiteral("Resultados da pesquisa"),
                           QStringLiteral("Próximos passos"),
                           QStringLiteral("Avaliação e métricas"),
                           QStringLiteral("Conclusão")};
// Each slide takes between 2 and 6 consecutive lines from here, starting at index n mod 7 and
// wrapping around.
const QStringList kFrases{
    QStringLiteral("A participação cresceu em todas as regiões atendidas."),
    QStringLiteral("Reuniões quinzenais com as equipes de campo e de gestão."),
    QStringLiteral("Revisão dos contratos de manutenção até março."),
    QStringLiteral("Ações de divulgação nas escolas e associações do bairro."),
    QStringLiteral("Indicadores publicados no painel de acompanhamento."),
    QStringLiteral("Metas ajustadas após a consulta pública."),
    QStringLiteral("Formação de novos voluntários em três turmas.")};

bool temImagem(int n, int intervalo) {
    // An interval of zero or less gives no pictures at all, and the && also keeps the modulo from
    // dividing by zero.
    return intervalo > 0 && n % intervalo == 0;
}

// With an interval of 10, slide 10 takes index 1 and becomes type 2, and slide 20 takes index 2
// and becomes type 3. A plain slide 8 gets (7 mod 7) + 1 = 1.
int tipoDe(int n, int intervalo) {
    if (temImagem(n, intervalo))
        return kTiposComImagem.at((n / intervalo) % kTiposComImagem.size());
    return (n - 1) % 7 + 1;
}

// Builds one slide in script order: the $TRANSP marker, the type, the title, then a picture path
// and caption (or two *.* placeholders), an occasional comment, the body lines, and !(FDT), which
// ends every block here, the cover included.
QStringList bloco(int n, int intervalo) {
    const QString topico = kTopicos.at(n % kTopicos.size());
    QStringList linhas{QStringLiteral("$TRANSP%1").arg(n), QString::number(tipoDe(n, intervalo)),
                       QStringLiteral("%1 — parte %2").arg(topico).arg(n)};
    if (temImagem(n, intervalo)) {
        // The path is relative and uses backslashes; main writes the file as IMG/TRANSP<n>.jpg, so
        // the two names must stay in step.
        linhas << QStringLiteral("..\\IMG\\TRANSP%1.jpg").arg(n)
               << QStringLiteral("Foto %1: visita técnica").arg(n);
    } else {
        linhas << QStringLiteral("*.*") << QStringLiteral("*.*");
    }
    // A comment among the content now and then, as hand-edited scripts have.
    if (n % 13 == 0) linhas << QStringLiteral("//revisar com a coordenação");
    // Slide 7, for example, gets 2 + 7 mod 5 = 4 body lines.
    const int frases = 2 + n % 5;
    for (int i = 0; i < frases; ++i) linhas << kFrases.at((n + i) % kFrases.size());
    linhas << QStringLiteral("!(FDT)");
    return linhas;
}

QStringList roteiro(int transps, int intervalo) {
    // The title, the author and the third line of the default script come first, then the cover
    // block with its picture, which has no type line.
    QStringList linhas{QStringLiteral("Relatório anual de atividades"),
                       QStringLiteral("Equipe de Planejamento, Secretaria de Educação"),
                       Documento::roteiroInicial().at(2),
                       QStringLiteral("$CAPA"),
                       QStringLiteral("..\\IMG\\CAPA.jpg"),
                       QStringLiteral("Sede regional, fachada norte"),
                       QStringLiteral("!(FDT)")};
    // A slide runs from 8 to 13 lines, so ten each is about the average.
    linhas.reserve(transps * 10);
    for (int n = 1; n <= transps; ++n) linhas << bloco(n, intervalo);
    return linhas;
}

QStringList folhaEstilo() {
    QStringList estilo = Documento::estiloInicial();
    // Replaces the default stylesheet's COR:0 line with a different value.
    estilo.replace(estilo.indexOf(QStringLiteral("COR:0")), QStringLiteral("COR:15794175"));
    return estilo;
}

// Sky, hills and buildings under fine grain: smooth areas and sharp edges, like a photograph.
QImage foto(quint32 semente) {
    // Every draw below comes from this one seeded generator, so the same seed always gives the
    // same picture.
    QRandomGenerator acaso(semente);
    QImage img(kTamanhoFoto, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ceu(0, 0, 0, kTamanhoFoto.height());
    ceu.setColorAt(0, QColor::fromHsv(int(acaso.bounded(360)), 90, 230));
    ceu.setColorAt(1, QColor::fromHsv(int(acaso.bounded(360)), 40, 250));
    p.fillRect(img.rect(), ceu);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor::fromHsv(int(acaso.bounded(360)), 80 + int(acaso.bounded(150)),
                                   60 + int(acaso.bounded(180))));
        const int x = int(acaso.bounded(kTamanhoFoto.width()));
        // Shapes start at least 300 pixels down, which leaves the top as open sky.
        const int y = 300 + int(acaso.bounded(kTamanhoFoto.height() - 300));
        if (i % 3 == 0)
            p.drawRect(x, y, 40 + int(acaso.bounded(300)), 40 + int(acaso.bounded(500)));
        else
            p.drawEllipse(QPoint(x, y), 30 + int(acaso.bounded(400)), 20 + int(acaso.bounded(200)));
    }
    // The painter is ended before the scanlines are edited directly below.
    p.end();
    // Adds one offset from −8 to +8 to all three channels of each pixel, clamped to 0..255, with a
    // fresh offset for every pixel.
    for (int y = 0; y < img.height(); ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so a scanline can be read as an array of
        // them.
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int ruido = int(acaso.bounded(17)) - 8;
            const QRgb c = linha[x];
            linha[x] =
                qRgb(std::clamp(qRed(c) + ruido, 0, 255), std::clamp(qGreen(c) + ruido, 0, 255),
                     std::clamp(qBlue(c) + ruido, 0, 255));
        }
    }
    return img;
}

void gravarFoto(const QString& caminho, quint32 semente) {
    QImageWriter escritor(caminho, "jpeg");
    escritor.setQuality(kQualidade);
    // A failure to encode or write ends the generator through qFatal, with the writer's message.
    if (!escritor.write(foto(semente)))
        qFatal("não foi possível gravar %s: %s", qPrintable(caminho),
               qPrintable(escritor.errorString()));
}

// The deck must open as the program reads it: every slide found, with the type written.
void conferir(const QStringList& linhas, int transps, int intervalo, const QString& pastaImg) {
    // The generated lines are read back with the program's own parser, and the slide count must
    // equal what was asked for.
    const QList<int> tipos = reconstruirTransps(linhas);
    if (tipos.size() != transps) qFatal("o roteiro gerado tem %lld transparências", tipos.size());
    // Checks the first slide, the first picture slide and the last one, skipping any number
    // outside 1..transps, such as an interval larger than the deck. Each must load without error
    // and with the type tipoDe wrote.
    for (int n : {1, intervalo, transps}) {
        if (n < 1 || n > transps) continue;
        const TranspCarregada t = decidirCarregamento(linhas, n, pastaImg);
        if (!t.erro.isEmpty() || t.tipo != tipoDe(n, intervalo))
            qFatal("a transparência %d não carrega: %s", n, qPrintable(t.erro));
    }
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addPositionalArgument(QStringLiteral("pasta"), QStringLiteral("pasta a criar"));
    opcoes.addPositionalArgument(QStringLiteral("transparencias"), QStringLiteral("5000"));
    opcoes.addPositionalArgument(QStringLiteral("intervalo"), QStringLiteral("10"));
    opcoes.process(app);
    const QStringList args = opcoes.positionalArguments();
    // Without a folder argument, prints the help and exits with status 2.
    if (args.isEmpty()) opcoes.showHelp(2);
    const QString pasta = QDir(args.at(0)).absolutePath();
    // Missing arguments default to 5000 slides and a picture every 10; a non-numeric argument
    // gives 0.
    const int transps = args.value(1, QStringLiteral("5000")).toInt();
    const int intervalo = args.value(2, QStringLiteral("10")).toInt();

    const QString pastaImg = pasta + QStringLiteral("/IMG");
    // mkpath also creates the project folder, which holds IMG.
    if (!QDir().mkpath(pastaImg)) qFatal("não foi possível criar %s", qPrintable(pastaImg));
    const QStringList linhas = roteiro(transps, intervalo);
    // Both text files are written in Windows-1252.
    gravarLinhas(pasta + QStringLiteral("/TLCA.fvs"), linhas, Codificacao::Windows1252);
    gravarLinhas(pasta + QStringLiteral("/TLST.stl"), folhaEstilo(), Codificacao::Windows1252);

    // Entry 0 stands for the cover, followed by every slide number that carries a picture.
    QList<int> fotos{0};
    for (int n = 1; n <= transps; ++n)
        if (temImagem(n, intervalo)) fotos << n;
    // Pictures are drawn and encoded in parallel on the global thread pool, and blockingMap
    // returns only when all are written. Each call builds its own generator, painter and writer.
    QtConcurrent::blockingMap(fotos, [&](int n) {
        const QString nome =
            n == 0 ? QStringLiteral("CAPA.jpg") : QStringLiteral("TRANSP%1.jpg").arg(n);
        // The seed depends only on n, so each picture differs and a rerun reproduces the same
        // files.
        gravarFoto(pastaImg + u'/' + nome, quint32(n) * 2654435761u + 7);
    });
    // The check runs last, once the pictures are on disk.
    conferir(linhas, transps, intervalo, pastaImg);
    // The image count includes the cover.
    std::printf("%d transparências, %lld imagens em %s\n", transps, fotos.size(),
                qPrintable(pasta));
    return 0;
}
