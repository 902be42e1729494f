#include "ui/desenhocena.h"

#include <sys/mman.h>

#include <QFileInfo>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <system_error>

#include "document/documento.h"
#include "document/estilo.h"
#include "document/previa.h"

namespace {
const QString kTituloExemplo = QStringLiteral("Título da transparência");
const QString kTituloCapaExemplo = QStringLiteral("Título da apresentação");
const QString kTextoExemplo = QStringLiteral("Conteúdo de texto da transparência.");
const QString kAutoresExemplo = QStringLiteral("Autores");
const QString kLegendaExemplo = QStringLiteral("Legenda da imagem");
constexpr int kLinhasExemplo = 6;

constexpr quint32 kBranco = 0xFFFFFFFF;
constexpr quint32 kPreto = 0xFF000000;

Qt::Alignment alinhamentoH(Alinhamento a) {
    switch (a) {
        case Alinhamento::Inicio:
            return Qt::AlignLeft;
        case Alinhamento::Centro:
            return Qt::AlignHCenter;
        case Alinhamento::Fim:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

Qt::Alignment alinhamentoV(Alinhamento a) {
    switch (a) {
        case Alinhamento::Inicio:
            return Qt::AlignTop;
        case Alinhamento::Centro:
            return Qt::AlignVCenter;
        case Alinhamento::Fim:
            return Qt::AlignBottom;
    }
    return Qt::AlignTop;
}

bool desenhavel(const ElementoCena& e) {
    return e.visivel && e.opacidade > 0 && e.retangulo.width() > 0 && e.retangulo.height() > 0;
}

// Sizes in the scene are pixels; fonts take points at the device's resolution.
QFont fonteDe(const TextoCena& t, const QPaintDevice* dispositivo) {
    QFont fonte;
    if (!t.familia.isEmpty()) fonte.setFamily(t.familia);
    const int dpi = dispositivo && dispositivo->logicalDpiY() > 0 ? dispositivo->logicalDpiY() : 96;
    fonte.setPointSizeF(t.tamanho * 72.0 / dpi);
    fonte.setBold(t.negrito);
    return fonte;
}

void desenharTexto(QPainter& p, const TextoCena& t) {
    if (!desenhavel(t) || t.texto.isEmpty() || t.tamanho <= 0) return;
    p.save();
    p.setOpacity(p.opacity() * t.opacidade);
    // Text cut at a character stays inside its box; word-wrapped labels may run over it.
    if (t.cortarCaractere) p.setClipRect(t.retangulo, Qt::IntersectClip);
    p.setFont(fonteDe(t, p.device()));
    p.setPen(QColor::fromRgba(t.cor));
    if (t.cortarCaractere) {
        // Words stay whole where they fit; only a word wider than the box breaks inside.
        QTextOption opcao(alinhamentoH(t.horizontal) | alinhamentoV(t.vertical));
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        p.drawText(t.retangulo, t.texto, opcao);
    } else {
        p.drawText(t.retangulo,
                   int(alinhamentoH(t.horizontal) | alinhamentoV(t.vertical)) | Qt::TextWordWrap |
                       Qt::TextDontClip,
                   t.texto);
    }
    p.restore();
}

QRectF areaDaFigura(const ImagemCena& i, const QSize& figura) {
    if (i.ajuste == Ajuste::Esticar) return i.retangulo;
    const QSizeF ajustado = QSizeF(figura).scaled(i.retangulo.size(), Qt::KeepAspectRatio);
    QRectF r(QPointF(), ajustado);
    r.moveCenter(i.retangulo.center());
    return r;
}

void desenharImagem(QPainter& p, const ImagemCena& i, const QImage& figura) {
    if (!desenhavel(i) || figura.isNull()) return;
    p.save();
    p.setOpacity(p.opacity() * i.opacidade);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(areaDaFigura(i, figura.size()), figura);
    p.restore();
}

// A landscape for the layout pictures: sky, sun and hills.
const QImage& figuraExemplo() {
    static const QImage figura = [] {
        QImage img(320, 240, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient ceu(0, 0, 0, 240);
        ceu.setColorAt(0, QColor(0xFF87CEEB));
        ceu.setColorAt(1, QColor(0xFFE0F4FF));
        p.fillRect(img.rect(), ceu);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFFFFC800));
        p.drawEllipse(QPointF(240, 70), 30, 30);
        p.setBrush(QColor(0xFF3CB371));
        p.drawEllipse(QRectF(-80, 150, 300, 200));
        p.setBrush(QColor(0xFF2E8B57));
        p.drawEllipse(QRectF(120, 170, 300, 200));
        return img;
    }();
    return figura;
}

// Slide colour white for the cover too, border black.
QStringList estiloExemplo() {
    QStringList estilo = Documento::estiloInicial();
    estilo[localizarEstilo(estilo, ChaveEstilo::CorTransp)] = linhaCor(kBranco);
    return estilo;
}

Cena cenaExemplo(int tipo, bool larga) {
    const int formato = larga ? FormatoPrevia::Saida169 : FormatoPrevia::Saida43;
    const PreviaAjustada previa = ajustarPrevia(formato, QSizeF(), 16);
    Cena c;
    const bool capa = tipo == 0;
    disporTransp(c, previa, tipo, capa, estiloExemplo(), false, kBranco, kPreto);
    c.titulo.texto = capa ? kTituloCapaExemplo : kTituloExemplo;
    QStringList linhas;
    for (int i = 0; i < kLinhasExemplo; ++i) linhas << kTextoExemplo;
    c.texto.texto = capa ? kAutoresExemplo : linhas.join(u'\n');
    c.legenda.texto = kLegendaExemplo;
    c.imagem.visivel = true;
    return c;
}
}  // namespace

CacheImagens::CacheImagens(qsizetype limiteKB) : m_entradas(limiteKB) {}

namespace {
// The least size a picture of `original` pixels must have to fill `area` as `ajuste` draws it.
QSize tamanhoPreciso(const QSize& original, const QSizeF& area, Ajuste ajuste) {
    if (area.isEmpty()) return original;
    const QSizeF mostrado = QSizeF(original).scaled(
        area, ajuste == Ajuste::Encaixar ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return mostrado.toSize().expandedTo(QSize(1, 1)).boundedTo(original);
}

struct Mapeamento {
    void* inicio;
    size_t tamanho;
};

void desmapear(void* mapeamento) {
    const auto* m = static_cast<Mapeamento*>(mapeamento);
    ::munmap(m->inicio, m->tamanho);
    delete m;
}

// A picture of several megabytes in fresh memory costs a page fault every 4 KiB, which on some
// machines takes longer than decoding it; huge pages take one every 2 MiB. A null image when
// the picture is small or the memory cannot be had (the decoder then allocates its own).
QImage imagemEmPaginasGrandes(const QSize& tamanho, QImage::Format formato) {
    constexpr size_t kPaginaGrande = size_t(2) << 20;
    const qsizetype porLinha = qsizetype(tamanho.width()) * 4;
    const size_t bytes = size_t(porLinha) * size_t(std::max(0, tamanho.height()));
    if (tamanho.isEmpty() || bytes < kPaginaGrande ||
        QImage::toPixelFormat(formato).bitsPerPixel() != 32)
        return {};
    const size_t mapeado = (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
    void* inicio =
        ::mmap(nullptr, mapeado, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (inicio == MAP_FAILED) return {};
    ::madvise(inicio, mapeado, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(inicio), tamanho.width(), tamanho.height(), porLinha, formato,
                  desmapear, new Mapeamento{inicio, mapeado});
}

QSize limitado(const QSize& tamanho) {
    if (tamanho.width() <= CacheImagens::LadoMaximo && tamanho.height() <= CacheImagens::LadoMaximo)
        return tamanho;
    return tamanho.scaled(CacheImagens::LadoMaximo, CacheImagens::LadoMaximo, Qt::KeepAspectRatio);
}

// JPEG decoders reduce by 2, 4 or 8 almost for free, and any other size costs a full decode plus
// a resampling: take the smallest of those reductions that still covers `preciso` and let the
// painter do the rest. Other formats decode whole. Either way no side exceeds LadoMaximo.
QSize tamanhoDecodificado(const QSize& original, const QSize& preciso, bool jpeg) {
    QSize tamanho = original;
    for (int k = 1; jpeg && k <= 3; ++k) {
        const QSize menor(original.width() >> k, original.height() >> k);
        if (menor.width() < preciso.width() || menor.height() < preciso.height() || menor.isEmpty())
            break;
        tamanho = menor;
    }
    return limitado(tamanho);
}
}  // namespace

CacheImagens::Decodificada CacheImagens::decodificar(const QString& caminho, const QSizeF& area,
                                                     Ajuste ajuste) {
    QImageReader leitor(caminho);
    const QSize original = leitor.size();
    const bool jpeg = leitor.format() == "jpeg";
    QImage figura;
    if (original.isValid()) {
        const QSize decodificado =
            tamanhoDecodificado(original, tamanhoPreciso(original, area, ajuste), jpeg);
        if (decodificado != original) leitor.setScaledSize(decodificado);
        // The decoder fills a picture of the right size and format in place.
        if (jpeg) figura = imagemEmPaginasGrandes(decodificado, QImage::Format_RGB32);
    }
    if (!leitor.read(&figura)) figura = QImage();
    return {original, figura};
}

void CacheImagens::guardar(const QString& caminho, qint64 tamanho, const QDateTime& modificado,
                           Decodificada figura) {
    // Unreadable files are remembered too, so they are not tried at every repaint.
    const qsizetype custo = std::max<qsizetype>(1, figura.imagem.sizeInBytes() / 1024);
    m_entradas.insert(caminho, new Entrada{tamanho, modificado, std::move(figura)}, custo);
}

void CacheImagens::receberAntecipada(const QString& caminho) {
    const auto p = m_pendentes.find(caminho);
    if (p == m_pendentes.end()) return;
    Pendente pendente = std::move(p->second);
    m_pendentes.erase(p);
    guardar(caminho, pendente.tamanho, pendente.modificado, pendente.figura.get());
}

void CacheImagens::antecipar(const QString& caminho, const QSizeF& area, Ajuste ajuste) {
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.isFile() || m_pendentes.count(caminho)) return;
    if (const Entrada* e = m_entradas.object(caminho))
        if (e->tamanho == info.size() && e->modificado == info.lastModified()) return;
    try {
        m_pendentes.emplace(
            caminho, Pendente{info.size(), info.lastModified(),
                              std::async(std::launch::async, &CacheImagens::decodificar, caminho,
                                         area, ajuste)});
        ++m_decodificacoes;
    } catch (const std::system_error&) {
        // No thread to spare: the picture is decoded when it is shown.
    }
}

void CacheImagens::esquecer(const QString& caminho) {
    m_pendentes.erase(caminho);
    m_entradas.remove(caminho);
}

void CacheImagens::esquecerTudo() {
    m_pendentes.clear();
    m_entradas.clear();
}

QImage CacheImagens::imagem(const QString& caminho, const QSizeF& area, Ajuste ajuste) {
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.isFile()) return {};
    receberAntecipada(caminho);
    const qint64 tamanho = info.size();
    const QDateTime modificado = info.lastModified();
    if (const Entrada* e = m_entradas.object(caminho)) {
        if (e->tamanho == tamanho && e->modificado == modificado) {
            // What is kept serves any view up to its size (the whole picture any view), give
            // or take a pixel of rounding.
            const QImage& guardada = e->figura.imagem;
            const QSize preciso = limitado(tamanhoPreciso(e->figura.original, area, ajuste));
            if (guardada.isNull() || (guardada.width() + 1 >= preciso.width() &&
                                      guardada.height() + 1 >= preciso.height()))
                return guardada;
        }
    }
    Decodificada figura = decodificar(caminho, area, ajuste);
    ++m_decodificacoes;
    const QImage imagem = figura.imagem;
    guardar(caminho, tamanho, modificado, std::move(figura));
    return imagem;
}

CacheImagens& cacheImagens() {
    static CacheImagens cache;
    return cache;
}

void desenharCena(QPainter& painter, const Cena& cena, const QImage& figura) {
    const QRectF area(QPointF(), cena.tamanho);
    if (area.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, QColor::fromRgba(cena.corFundo));
    // A one-pixel border inside the edge, filled as a frame so its corners stay sharp.
    QPainterPath borda;
    borda.addRect(area);
    borda.addRect(area.adjusted(1, 1, -1, -1));
    painter.fillPath(borda, QColor::fromRgba(cena.corBorda));

    desenharImagem(painter, cena.imagem, figura);
    desenharTexto(painter, cena.titulo);
    desenharTexto(painter, cena.texto);
    desenharTexto(painter, cena.legenda);
    painter.restore();
}

QImage imagemDaCena(const ImagemCena& imagem, qreal escala) {
    if (!imagem.visivel) return {};
    return cacheImagens().imagem(imagem.caminho, imagem.retangulo.size() * escala, imagem.ajuste);
}

void desenharCena(QPainter& painter, const Cena& cena) {
    // Device pixels per scene unit: thumbnails scale the painter, high-density screens the device.
    const QTransform t = painter.deviceTransform();
    const qreal escala = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    desenharCena(painter, cena, imagemDaCena(cena.imagem, escala));
}

QImage miniaturaTipo(int tipo, QSize tamanho) {
    if (tipo < 0 || tipo > 7 || tamanho.isEmpty()) return {};
    // Closer to 16:9 than to 4:3 (the midpoint of the two ratios is 14:9).
    const bool larga = qint64(tamanho.width()) * 9 >= qint64(tamanho.height()) * 14;
    const Cena cena = cenaExemplo(tipo, larga);

    QImage img(tamanho, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const double escala =
        std::min(tamanho.width() / cena.tamanho.width(), tamanho.height() / cena.tamanho.height());
    p.translate((tamanho.width() - cena.tamanho.width() * escala) * 0.5,
                (tamanho.height() - cena.tamanho.height() * escala) * 0.5);
    p.scale(escala, escala);
    desenharCena(p, cena, figuraExemplo());
    return img;
}
