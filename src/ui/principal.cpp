/*
 * Builds the main editing window in code: a navigation bar, four strips in a tab widget with its
 * tab bar hidden, the slide list, the scrolled preview and a status bar, stacked by a vertical
 * layout. The constructor creates these parts, connects the file commands to ComandosProjeto and
 * the field events to eventFilter, then sets the start state. setVisible intercepts the first show
 * and turns it into the start-up sequence. Resizes lay out the bar, the slide buttons and the
 * preview background. aplicarEsquemaClaro restyles everything for the light scheme, and icons are
 * drawn at run time with QPainter.
 */
#include "ui/principal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <tuple>

#include "document/documento.h"
#include "document/estilo.h"
#include "project/comandosprojeto.h"
#include "project/localprojeto.h"
#include "project/regrasprojeto.h"
#include "ui/alvoprincipal.h"
#include "ui/aplicacao.h"
#include "ui/botaoplano.h"
#include "ui/carregar.h"
#include "ui/desenhocena.h"
#include "ui/faixa.h"
#include "ui/janelas.h"
#include "ui/listacores.h"
#include "ui/previatransp.h"
#include "ui/retangulo.h"

namespace {
// Texts of the window
const QString kTituloJanela = QStringLiteral("Apresentação sem título - Folhavista");
const QString kAbaArquivo = QStringLiteral("Arquivo");
const QString kAbaEditar = QStringLiteral("Editar");
const QString kAbaVisualizar = QStringLiteral("Visualizar");
const QString kAbaAjuda = QStringLiteral("Ajuda");
const QString kTranspAtual = QStringLiteral("Transparência atual:");
const QString kDe = QStringLiteral("de");
const QString kTituloApresentacao = QStringLiteral("Título da apresentação:");
const QString kSemTitulo = QStringLiteral("Apresentação sem título");
const QString kAutores = QStringLiteral("Autor(es):");
const QString kInterrogacao = QStringLiteral("?");
const QString kMostrarTransp = QStringLiteral("Mostrar transparência Tramontela");
const QString kMostrarLogo = QStringLiteral("Mostrar logo Tramontela");
const QString kMostrarData = QStringLiteral("Mostrar data atual na última transparência");
const QString kAjustesAdicionais = QStringLiteral("Ajustes adicionais:");
const QString kTamanhoFonte = QStringLiteral("Tamanho da fonte:");
const QString kPrevisualizacao = QStringLiteral("Previsualização");
// The four rows of listaPrevTransp, created in this order, each 32 pixels tall.
const QStringList kFormatosPrevia = {
    QStringLiteral("(16:9) - Melhor visualização"), QStringLiteral("1366 x 768 - Saída 16:9"),
    QStringLiteral("(4:3) - Melhor visualização"), QStringLiteral("1024 x 768 - Saída 4:3")};
const QString kCorTema = QStringLiteral("Cor tema da apresentação");
const QString kCorTexto = QStringLiteral("Cor do Texto");
const QString kAplicarBorda = QStringLiteral("Aplicar à borda");
const QString kAplicarTodos = QStringLiteral("Aplicar à toda a apresentação");
const QString kAplicarFonte = QStringLiteral("Aplicar à fonte");
const QString kCodigo = QStringLiteral("Código");
const QString kConfig = QStringLiteral("Config.");
const QString kSiteTL = QStringLiteral("Site TL");
const QString kDocWiki = QStringLiteral("DocWiki");
const QString kSuporte = QStringLiteral("Suporte");
const QString kEmail = QStringLiteral("Email");
const QString kAjudaOnline = QStringLiteral("Ajuda Online");
const QString kSobre = QStringLiteral("Sobre");
const QString kInfo = QStringLiteral("Info");
const QString kSelecioneTipo =
    QStringLiteral("Selecione o tipo de transparência a ser modificada ou adicionada");
const QString kMudar = QStringLiteral("Mudar");
const QString kCriar = QStringLiteral("Criar");
const QString kTituloTransp = QStringLiteral("Título da Transparência");
const QString kImagemTransp = QStringLiteral("Imagem da transparência (Opcional)");
const QString kConteudoTransp = QStringLiteral("Conteúdo de texto da transparência");
const QString kLimpar = QStringLiteral("Limpar");
const QString kSalvar = QStringLiteral("Salvar");
const QString kExcluir = QStringLiteral("X");
const QString kReticencias = QStringLiteral("...");
// Captions drawn inside the file-command pictures
const QString& kImgSalvar = kSalvar;
const QString kImgSalvarComo = QStringLiteral("Salvar como");
const QString kImgCriptografar = QStringLiteral("Criptografar");
const QString kImgAbrir = QStringLiteral("Abrir");
const QString kImgNovo = QStringLiteral("Novo");

// Colours
constexpr QRgb kLaranjaAvermelhado = 0xFFFF4500;
constexpr QRgb kMarinho = 0xFF000080;
constexpr QRgb kLaranjaEscuro = 0xFFFF8C00;
constexpr QRgb kLaranja = 0xFFFFA500;
constexpr QRgb kBranco = 0xFFFFFFFF;
constexpr QRgb kPreto = 0xFF000000;
constexpr QRgb kAzulMedio = 0xFF0000CD;
constexpr QRgb kTurquesa = 0xFF40E0D0;
constexpr QRgb kAzul = 0xFF0000FF;
constexpr QRgb kAzulCeuProfundo = 0xFF00BFFF;
constexpr QRgb kCinzaEscuro = 0xFFA9A9A9;
constexpr QRgb kFundoPrevia = 0xFFFCFCFC;
constexpr QRgb kBordaFundoPrevia = 0xFFFDAC00;
constexpr QRgb kSelecaoLista = 0xFFE6E6E6;
constexpr QRgb kAzulCeuClaro = 0xFF87CEFA;
constexpr QRgb kVermelho = 0xFFFF0000;
constexpr QRgb kTomate = 0xFFFF6347;

// Geometry
constexpr int kAlturaBarraNav = 25;
constexpr int kAlturaAbas = 129;
constexpr int kAlturaAbasClaro = 154;
constexpr int kLarguraAba = 129;
// kPassoAba is one less than kLarguraAba, so neighbouring tabs and their backgrounds overlap by
// one pixel.
constexpr int kPassoAba = 128;
constexpr int kLarguraLista = 225;
constexpr int kAlturaLinhaLista = 170;
constexpr int kLadoImagemLista = 150;
constexpr int kAlturaTextoLista = 30;
constexpr int kAlturaStatus = 23;
constexpr int kMargemPrevia = 20;
// Subtracted from the primary screen's height whenever the window is sized to fill the screen.
// resizeEvent compares against the same value to decide whether maximise is worth offering.
constexpr int kDescontoAltura = 40;
// Type strip: seven 129 x 73 pictures 144 apart, framed by an 8-pixel selection border.
constexpr int kPassoTipo = 144;
constexpr int kXPrimeiroTipo = 16;
constexpr QSize kTamanhoTipo(129, 73);
// Width 16 + 6 * 144 + 129 + 8 = 1017: the seventh picture starts at 880 and ends at 1009, plus
// the 8-pixel frame border on its right. Height 89 is the 73-pixel picture placed at y 8, plus 8
// more below.
constexpr QSize kTamanhoConteudoTipos(kXPrimeiroTipo + 6 * kPassoTipo + 129 + 8, 89);
// Layout pictures are 16:9; twice the size they are shown at keeps them sharp.
constexpr QSize kTamanhoImagemTipo(320, 180);

// Segoe UI is not on every system; Liberation Sans keeps text widths close to the design.
const QStringList kFamiliasPadrao = {QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans")};

// Sets the pixel size rather than the point size, rounded and at least 1, so a size of 0.4 still
// gives a 1-pixel font. An empty family list means kFamiliasPadrao.
QFont fonte(const QStringList& familias, double tamanho, bool negrito = false) {
    QFont f;
    f.setFamilies(familias.isEmpty() ? kFamiliasPadrao : familias);
    f.setPixelSize(qMax(1, qRound(tamanho)));
    if (negrito) f.setBold(true);
    return f;
}

// Where the semibold family is missing the weight keeps the look.
QFont fonteSegoe(double tamanho, bool negrito = false) {
    // The semibold family is tried first, then the regular family and the fallback.
    QFont f = fonte({QStringLiteral("Segoe UI Semibold"), QStringLiteral("Segoe UI"),
                     QStringLiteral("Liberation Sans")},
                    tamanho, negrito);
    // A bold request keeps Bold. Otherwise DemiBold is set explicitly, so the heavier look
    // survives when a fallback family is used.
    if (!negrito) f.setWeight(QFont::DemiBold);
    return f;
}

// BotaoPlano paints its own text, so its colour goes through definirCorTexto. Other widgets get
// WindowText and ButtonText set for both the active and the inactive groups.
void definirCorFonte(QWidget* controle, QRgb cor) {
    if (auto* botao = qobject_cast<BotaoPlano*>(controle)) {
        botao->definirCorTexto(cor);
        return;
    }
    QPalette paleta = controle->palette();
    QColor c = QColor::fromRgba(cor);
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupo, QPalette::WindowText, c);
        paleta.setColor(grupo, QPalette::ButtonText, c);
    }
    // A disabled control stays recognisable as disabled: its text fades.
    c.setAlpha(110);
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, c);
    paleta.setColor(QPalette::Disabled, QPalette::ButtonText, c);
    controle->setPalette(paleta);
}

// Sets the object name and returns the same pointer, so creating and naming fit in one expression.
// The names matter: aplicarEsquemaClaro finds widgets by name with findChild.
template <typename T>
T* nomear(T* controle, const QString& nome) {
    controle->setObjectName(nome);
    return controle;
}

QLabel* criarRotulo(QWidget* pai, const QString& nome, const QString& texto, const QRect& r,
                    const QFont& f, QRgb cor = kBranco) {
    auto* rotulo = nomear(new QLabel(texto, pai), nome);
    rotulo->setGeometry(r);
    rotulo->setFont(f);
    definirCorFonte(rotulo, cor);
    return rotulo;
}

QCheckBox* criarCaixa(QWidget* pai, const QString& nome, const QString& texto, const QRect& r,
                      bool marcada) {
    auto* caixa = nomear(new QCheckBox(texto, pai), nome);
    caixa->setGeometry(r);
    caixa->setFont(fonte({}, 18));
    caixa->setChecked(marcada);
    definirCorFonte(caixa, kBranco);
    return caixa;
}

Retangulo* criarRetangulo(QWidget* pai, const QString& nome, const QRect& r, QRgb preenchimento,
                          QRgb borda, bool lados) {
    auto* ret = nomear(new Retangulo(pai), nome);
    ret->setGeometry(r);
    ret->definirPreenchimento(preenchimento);
    ret->definirBorda(borda);
    ret->definirLadosBorda(lados);
    return ret;
}

// Flat blue shape with a caption label, medium blue turning turquoise while pressed.
BotaoPlano* criarBotaoAzul(QWidget* pai, const QString& nome, const QRect& r,
                           BotaoPlano::Forma forma, int cantos, const QString& nomeRotulo,
                           const QString& texto) {
    auto* botao = nomear(new BotaoPlano(pai), nome);
    botao->setGeometry(r);
    botao->definirForma(forma, cantos, 24.5);
    botao->definirCores(kAzulMedio, kTurquesa);
    botao->criarRotulo(nomeRotulo, texto, 18);
    return botao;
}

// A label whose text stands upright, read from bottom to top.
class RotuloVertical : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // After translating to the bottom-left corner and rotating by -90 degrees, the x axis runs up
    // the widget and the y axis runs to the right. The text rectangle therefore takes height as
    // its width and width as its height: for the 32 x 129 help label it is 129 x 32.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

// Rows of the slide list: a 150 x 150 picture centred at the top, the name underneath.
class DelegadoTransp : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Rows are always 170 pixels tall and at least 150 wide, the side of the picture, whatever the
    // list's width.
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex&) const override {
        return {qMax(opcao.rect.width(), kLadoImagemLista), kAlturaLinhaLista};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        p->save();
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        if (opcao.state & QStyle::State_Selected)
            p->fillRect(opcao.rect, QColor::fromRgba(kSelecaoLista));
        // Centres the 150-pixel picture column in the row: in a row 225 wide, x is (225 - 150) / 2
        // = 37 pixels in, by integer division.
        const int x = opcao.rect.x() + (opcao.rect.width() - kLadoImagemLista) / 2;
        const QRect areaImagem(x, opcao.rect.y(), kLadoImagemLista, kLadoImagemLista);
        const QPixmap imagem = indice.data(Qt::DecorationRole).value<QPixmap>();
        if (!imagem.isNull()) {
            // The picture is scaled to fit the square while keeping its aspect ratio. A 320 x 180
            // layout picture becomes 150 x 84 and is centred vertically in the square.
            const QSize tamanho = imagem.size().scaled(areaImagem.size(), Qt::KeepAspectRatio);
            QRect destino(QPoint(), tamanho);
            destino.moveCenter(areaImagem.center());
            p->drawPixmap(destino, imagem);
        }
        // The caption band is the bottom 30 pixels of the 170-pixel row, so it starts 140 pixels
        // down and covers the last 10 pixels of the picture square.
        const QRect areaTexto(x, opcao.rect.bottom() + 1 - kAlturaTextoLista, kLadoImagemLista,
                              kAlturaTextoLista);
        p->setFont(fonteSegoe(20, true));
        p->setPen(QColor::fromRgba(kAzulCeuProfundo));
        p->drawText(areaTexto, Qt::AlignCenter | Qt::TextWordWrap,
                    indice.data(Qt::DisplayRole).toString());
        p->restore();
    }
};

enum class Glifo { Minimizar, Maximizar, Fechar };

// Draws white strokes on a transparent 40 x 40 pixmap; the title-bar buttons built from these
// pixmaps are 20 x 20.
QPixmap desenharGlifo(Glifo glifo) {
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (glifo) {
        case Glifo::Minimizar:
            p.drawLine(8, 30, 32, 30);
            break;
        case Glifo::Maximizar:
            p.drawRect(9, 9, 22, 22);
            break;
        case Glifo::Fechar:
            p.drawLine(9, 9, 31, 31);
            p.drawLine(31, 9, 9, 31);
            break;
    }
    return pixmap;
}

enum class Comando { Salvar, SalvarComo, Criptografar, Abrir, Novo };

// The disk outline inside r: a rounded body, a rectangle over the top 30% of the middle half, and
// a rectangle over the lower 45% of the middle 60%.
void desenharDisquete(QPainter& p, const QRectF& r) {
    p.drawRoundedRect(r, 3, 3);
    p.drawRect(QRectF(r.x() + r.width() * 0.25, r.y(), r.width() * 0.5, r.height() * 0.3));
    p.drawRect(QRectF(r.x() + r.width() * 0.2, r.y() + r.height() * 0.55, r.width() * 0.6,
                      r.height() * 0.45));
}

// The pictures of the file-command buttons: a symbol over its caption, in one colour.
QPixmap desenharComando(Comando comando, const QString& legenda, QRgb cor) {
    // Draws a 146 x 210 pixmap, with the symbol in a 90 x 90 square at (28, 24) and the caption in
    // the band from y 130 to 200. The buttons are 73 x 105, exactly half of each side.
    const QSize tamanho(146, 210);
    QPixmap pixmap(tamanho);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(cor), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF simbolo(28, 24, 90, 90);
    switch (comando) {
        case Comando::Salvar:
            desenharDisquete(p, simbolo);
            break;
        case Comando::SalvarComo:
            // Salvar como: the disk shrunk by 20 on the right and at the bottom, plus a stroke
            // from the square's bottom-right corner toward its centre.
            desenharDisquete(p, simbolo.adjusted(0, 0, -20, -20));
            p.drawLine(simbolo.bottomRight() - QPointF(4, 4), simbolo.center() + QPointF(8, 8));
            break;
        case Comando::Criptografar: {
            const QRectF corpo(simbolo.x() + 8, simbolo.y() + 40, 74, 50);
            p.drawRoundedRect(corpo, 6, 6);
            QPainterPath arco;
            arco.moveTo(corpo.x() + 16, corpo.y());
            // arcTo first draws a line from the body's top edge up to the ellipse's left point. It
            // then draws the upper half of the 42 x 60 ellipse, clockwise, to its right point.
            arco.arcTo(QRectF(corpo.x() + 16, simbolo.y(), 42, 60), 180, -180);
            p.drawPath(arco);
            break;
        }
        case Comando::Abrir: {
            QPainterPath pasta;
            pasta.moveTo(simbolo.x(), simbolo.bottom() - 10);
            pasta.lineTo(simbolo.x(), simbolo.y() + 14);
            pasta.lineTo(simbolo.x() + 30, simbolo.y() + 14);
            pasta.lineTo(simbolo.x() + 38, simbolo.y() + 24);
            pasta.lineTo(simbolo.right() - 8, simbolo.y() + 24);
            pasta.lineTo(simbolo.right() - 8, simbolo.bottom() - 10);
            pasta.closeSubpath();
            p.drawPath(pasta);
            break;
        }
        case Comando::Novo: {
            const QRectF folha(simbolo.x() + 12, simbolo.y(), 64, 88);
            p.drawRect(folha);
            p.drawLine(folha.center() - QPointF(16, 0), folha.center() + QPointF(16, 0));
            p.drawLine(folha.center() - QPointF(0, 16), folha.center() + QPointF(0, 16));
            break;
        }
    }
    p.setFont(fonte({}, 20, true));
    p.drawText(QRect(0, 130, tamanho.width(), 70), Qt::AlignCenter | Qt::TextWordWrap, legenda);
    return pixmap;
}

// Looks of the slide buttons (left to the implementer): each strip's own colour.
void vestirBotaoDeslizar(BotaoPlano* botao, QRgb fundo, qreal opacidade) {
    // Only the fill colour and the opacity differ from strip to strip; the text is always white.
    botao->definirForma(BotaoPlano::Forma::Nenhuma);
    botao->definirCores(fundo, 0x00000000);
    botao->definirCorTexto(kBranco);
    botao->definirOpacidade(opacidade);
}
}  // namespace

// The cover is layout 0. It is drawn afresh at 1280 x 720 on every call, unlike the cached layout
// pictures.
QImage imagemCapa() {
    return miniaturaTipo(0, QSize(1280, 720));
}

// Caches one picture for each layout from 0 to 7 in a function-local static, drawn at 320 x 180 on
// the first request. Types out of range give a null QImage. Nothing in this function ever clears
// the cache, so each picture lasts for the rest of the run.
QImage imagemTipo(int tipo) {
    static std::array<QImage, 8> imagens;
    if (tipo < 0 || tipo >= int(imagens.size())) return {};
    QImage& imagem = imagens[tipo];
    if (imagem.isNull()) imagem = miniaturaTipo(tipo, kTamanhoImagemTipo);
    return imagem;
}

// ComandosProjeto receives the document, the project location, the main-window target, and
// localizarBin's result for the application folder and the current working folder.
TfrmPrincipal::TfrmPrincipal(Documento& doc, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_doc(doc),
      m_local(std::make_unique<LocalProjeto>()),
      m_alvo(std::make_unique<AlvoPrincipal>(*this)),
      m_comandos(std::make_unique<ComandosProjeto>(
          doc, *m_local, *m_alvo,
          localizarBin(QCoreApplication::applicationDirPath(), QDir::currentPath()))) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(kTituloJanela);

    // The order matters: the connections, the event filters and brTranspResize below all use
    // widgets that these calls create.
    criarBarraNav();
    criarAbas();
    criarListaTransp();
    criarPrevia();
    criarBarraStatus();

    tmCopiaSeg = nomear(new QTimer(this), QStringLiteral("tmCopiaSeg"));
    connect(tmCopiaSeg, &QTimer::timeout, this, &TfrmPrincipal::tmCopiaSegTimer);

    // Only these four file buttons are connected here. Each calls its ComandosProjeto member
    // through comoManipulador, the same wrapper the other handlers use.
    const std::pair<BotaoPlano*, void (ComandosProjeto::*)()> comandosArquivo[] = {
        {btNovoProj, &ComandosProjeto::novo},
        {btAbrirProj, &ComandosProjeto::abrir},
        {btSalvarProj, &ComandosProjeto::salvar},
        {btSalvarComo, &ComandosProjeto::salvarComo}};
    for (const auto& [botao, comando] : comandosArquivo)
        connect(botao, &QAbstractButton::clicked, this, [this, comando] {
            // (*m_comandos.*comando)() applies the member pointer to the ComandosProjeto object
            // owned by m_comandos.
            comoManipulador([this, comando] { (*m_comandos.*comando)(); });
        });

    // Clicks, key releases and leaving the fields reach their handlers through eventFilter.
    for (QObject* campo : std::initializer_list<QObject*>{
             edtApresTitulo, edtApresAutor, edTranspTitulo, mmTranspCont, mmTranspCont->viewport()})
        campo->installEventFilter(this);
    conectarApresentacao();
    conectarPainelTransp();
    conectarImagens();

    // From top to bottom: the bar, the strips, a row with the fixed-width slide list and the
    // preview, then the status bar. Only the middle row stretches, and within it only the preview.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BarraNav);
    layout->addWidget(Abas);
    auto* meio = new QHBoxLayout;
    meio->setSpacing(0);
    meio->addWidget(SelecTransp);
    meio->addWidget(brTransp, 1);
    layout->addLayout(meio, 1);
    layout->addWidget(bsPrincipal);

    // The design size. exibirPelaPrimeiraVez later resizes the window to the screen.
    move(0, 0);
    resize(1366, 768);

    // FormCreate
    transpAtual = 0;
    margemDireita = 0;
    inicioConcluido = false;
    // Lays out the preview background before any show, using the viewport size it has at this
    // point.
    brTranspResize();
    primeiraExibicao = true;
    // Read from the preview's scene before this window has given it one.
    corPadrao = vsTransp->cena().corBorda;
    // Only the Editar strip's right slide button is placed here directly; resizeEvent moves it the
    // same way.
    btDeslizarEdtD->move(larguraJanela() - btDeslizarEdtD->width(), 0);
    // The other slide buttons start where the design puts them: at the strip's right edge.
    atualizarBotoesDeslizar();
}

TfrmPrincipal::~TfrmPrincipal() = default;

// The tab backgrounds lie under the buttons. FundoAbaArquivo marks the Arquivo tab permanently,
// and FundoAbaSelec moves under the selected tab, starting under Editar at x 128.
void TfrmPrincipal::criarBarraNav() {
    BarraNav = criarRetangulo(this, QStringLiteral("BarraNav"), {}, kLaranjaAvermelhado,
                              kLaranjaAvermelhado, false);
    BarraNav->setFixedHeight(kAlturaBarraNav);
    BarraNav->installEventFilter(this);

    FundoAbaArquivo =
        criarRetangulo(BarraNav, QStringLiteral("FundoAbaArquivo"),
                       {0, 0, kLarguraAba, kAlturaBarraNav}, kMarinho, kMarinho, false);
    FundoAbaSelec = criarRetangulo(BarraNav, QStringLiteral("FundoAbaSelec"),
                                   {kPassoAba, 0, kLarguraAba, kAlturaBarraNav}, kLaranjaEscuro,
                                   kLaranjaEscuro, false);

    const QStringList nomes = {QStringLiteral("btSelecArquivo"), QStringLiteral("btSelecEditar"),
                               QStringLiteral("btSelecVisualizar"), QStringLiteral("btSelecAjuda")};
    const QStringList textos = {kAbaArquivo, kAbaEditar, kAbaVisualizar, kAbaAjuda};
    // The loop index is the page index passed to selecionarAba, so these lists must follow the
    // Abas page order: Arquivo, Editar, Visualizar, Ajuda.
    BotaoPlano** botoes[] = {&btSelecArquivo, &btSelecEditar, &btSelecVisualizar, &btSelecAjuda};
    for (int i = 0; i < 4; ++i) {
        auto* botao = nomear(new BotaoPlano(BarraNav), nomes[i]);
        botao->setGeometry(i * kPassoAba, 0, kLarguraAba, kAlturaBarraNav);
        botao->setText(textos[i]);
        botao->setFont(fonteSegoe(16));
        connect(botao, &QAbstractButton::clicked, this, [this, i] { selecionarAba(i); });
        *botoes[i] = botao;
    }

    // Starts one pixel wide; disporBarraNav gives it its real width when BarraNav is resized.
    lblTituloForm = criarRotulo(BarraNav, QStringLiteral("lblTituloForm"), kTituloJanela,
                                {512, 0, 1, kAlturaBarraNav}, fonte({}, 16));
    lblTituloForm->setAlignment(Qt::AlignCenter);

    auto botaoImagem = [this](const QString& nome, Glifo glifo) {
        auto* botao = nomear(new BotaoPlano(BarraNav), nome);
        botao->definirForma(BotaoPlano::Forma::Imagem);
        botao->definirImagem(desenharGlifo(glifo));
        botao->resize(20, 20);
        return botao;
    };
    btMinimizar = botaoImagem(QStringLiteral("btMinimizar"), Glifo::Minimizar);
    btMaximizar = botaoImagem(QStringLiteral("btMaximizar"), Glifo::Maximizar);
    btFechar = botaoImagem(QStringLiteral("btFechar"), Glifo::Fechar);
    // Disabled at first; resizeEvent enables it once a frameless window no longer fills the
    // screen.
    btMaximizar->setEnabled(false);
    // A second close target, 29 pixels wide, at the bar's right end, connected to the same handler
    // as btFechar.
    btFecharEf = nomear(new BotaoPlano(BarraNav), QStringLiteral("btFecharEf"));
    btFecharEf->resize(29, kAlturaBarraNav);

    connect(btMinimizar, &QAbstractButton::clicked, this, &TfrmPrincipal::btMinimizarClick);
    connect(btMaximizar, &QAbstractButton::clicked, this, &TfrmPrincipal::btMaximizarClick);
    connect(btFechar, &QAbstractButton::clicked, this, &TfrmPrincipal::btFecharClick);
    connect(btFecharEf, &QAbstractButton::clicked, this, &TfrmPrincipal::btFecharClick);
}

// Positions are measured from the right edge. On a bar 1366 wide, the title spans x 512 to 1258
// (1366 - 512 - 108 = 746 wide), minimise sits at 1289, maximise at 1313 and close at 1337.
void TfrmPrincipal::disporBarraNav() {
    const int w = BarraNav->width();
    lblTituloForm->setGeometry(512, 0, qMax(0, w - 512 - 108), kAlturaBarraNav);
    btMinimizar->move(w - 77, 2);
    btMaximizar->move(w - 53, 2);
    btFechar->move(w - 29, 3);
    btFecharEf->move(w - btFecharEf->width(), 0);
}

// The tab bar is hidden: the navigation bar's buttons switch pages through selecionarAba.
// aplicarEsquemaClaro shows the tab bar again and makes the widget 154 tall.
void TfrmPrincipal::criarAbas() {
    Abas = nomear(new QTabWidget(this), QStringLiteral("Abas"));
    Abas->setDocumentMode(true);
    Abas->tabBar()->hide();
    Abas->setFixedHeight(kAlturaAbas);

    auto criarAba = [this](const QString& nomeAba, const QString& texto, const QString& nomeFaixa,
                           Faixa*& faixa) {
        auto* aba = nomear(new QWidget, nomeAba);
        auto* layout = new QVBoxLayout(aba);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        faixa = nomear(new Faixa(aba), nomeFaixa);
        layout->addWidget(faixa);
        layout->addStretch();
        Abas->addTab(aba, texto);
        // Scrolling a strip moves only that strip's own slide buttons.
        connect(faixa, &Faixa::deslocamentoAlterado, this,
                [this, faixa] { atualizarBotoesDeslizar(faixa); });
        return aba;
    };
    AbaArquivo =
        criarAba(QStringLiteral("AbaArquivo"), kAbaArquivo, QStringLiteral("brArquivo"), brArquivo);
    AbaEditar =
        criarAba(QStringLiteral("AbaEditar"), kAbaEditar, QStringLiteral("brEditar"), brEditar);
    AbaVisualizar = criarAba(QStringLiteral("AbaVisualizar"), kAbaVisualizar,
                             QStringLiteral("brVisualizar"), brVisualizar);
    AbaAjuda = criarAba(QStringLiteral("AbaAjuda"), kAbaAjuda, QStringLiteral("brAjuda"), brAjuda);

    // Names the background and the slide buttons that the Faixa already owns, stores the buttons
    // in the given members, and returns the background for the CorAba members.
    auto vestirFaixa = [](Faixa* faixa, const QString& nomeFundo, QRgb preenchimento, QRgb borda,
                          const QString& nomeE, const QString& nomeD, BotaoPlano*& e,
                          BotaoPlano*& d) {
        Retangulo* fundo = nomear(faixa->fundo(), nomeFundo);
        fundo->definirPreenchimento(preenchimento);
        fundo->definirBorda(borda);
        e = nomear(faixa->botaoEsquerdo(), nomeE);
        d = nomear(faixa->botaoDireito(), nomeD);
        return fundo;
    };
    CorAbaArquivo = vestirFaixa(brArquivo, QStringLiteral("CorAbaArquivo"), kMarinho, kMarinho,
                                QStringLiteral("btDeslizarAqvE"), QStringLiteral("btDeslizarAqvD"),
                                btDeslizarAqvE, btDeslizarAqvD);
    CorAbaEditar = vestirFaixa(brEditar, QStringLiteral("CorAbaEditar"), kLaranjaEscuro, kLaranja,
                               QStringLiteral("btDeslizarEdtE"), QStringLiteral("btDeslizarEdtD"),
                               btDeslizarEdtE, btDeslizarEdtD);
    CorAbaVisualizar =
        vestirFaixa(brVisualizar, QStringLiteral("CorAbaVisualizar"), kLaranjaEscuro,
                    kLaranjaEscuro, QStringLiteral("btDeslizarVisE"),
                    QStringLiteral("btDeslizarVisD"), btDeslizarVisE, btDeslizarVisD);
    corAbaAjuda = vestirFaixa(brAjuda, QStringLiteral("corAbaAjuda"), kLaranjaEscuro,
                              kLaranjaEscuro, QStringLiteral("btDeslizarAjdE"),
                              QStringLiteral("btDeslizarAjdD"), btDeslizarAjdE, btDeslizarAjdD);
    // The Arquivo and Editar buttons use their strips' fill colours at 0.8 opacity; the Visualizar
    // and Ajuda buttons use kLaranja, fully opaque.
    for (BotaoPlano* b : {btDeslizarAqvE, btDeslizarAqvD}) vestirBotaoDeslizar(b, kMarinho, 0.8);
    for (BotaoPlano* b : {btDeslizarEdtE, btDeslizarEdtD})
        vestirBotaoDeslizar(b, kLaranjaEscuro, 0.8);
    for (BotaoPlano* b : {btDeslizarVisE, btDeslizarVisD, btDeslizarAjdE, btDeslizarAjdD})
        vestirBotaoDeslizar(b, kLaranja, 1);

    criarFaixaArquivo();
    criarFaixaEditar();
    criarFaixaVisualizar();
    criarFaixaAjuda();

    // Editar is the starting page, which matches FundoAbaSelec's place under the second tab.
    Abas->setCurrentWidget(AbaEditar);
    FundoAbaSelec->move(kPassoAba, 0);
}

namespace {
// A white separator about 113 pixels tall.
Retangulo* criarSeparador(QWidget* pai, const QString& nome, int x, int altura = 113) {
    // Centred vertically in the 129-pixel strip: a 113-pixel line starts at y 8 and a 121-pixel
    // one at y 4. Mouse events pass through to whatever lies behind.
    auto* linha = criarRetangulo(pai, nome, {x, (kAlturaAbas - altura) / 2, 1, altura}, kBranco,
                                 kBranco, false);
    linha->setAttribute(Qt::WA_TransparentForMouseEvents);
    return linha;
}

// A line of zero thickness that only marks where a strip's content ends.
Retangulo* criarMarcador(QWidget* pai, const QString& nome, int x, int largura) {
    // A transparent fill and zero thickness leave nothing visible; only the geometry counts.
    auto* linha = criarRetangulo(pai, nome, {x, 8, largura, 113}, 0x00000000, kBranco, false);
    linha->definirEspessura(0);
    linha->setAttribute(Qt::WA_TransparentForMouseEvents);
    return linha;
}
}  // namespace

void TfrmPrincipal::criarFaixaArquivo() {
    QWidget* c = brArquivo->conteudo();
    lblApreTitulo = criarRotulo(c, QStringLiteral("lblApreTitulo"), kTituloApresentacao,
                                {24, 0, 209, 33}, fonteSegoe(18));
    edtApresTitulo = nomear(new QLineEdit(kSemTitulo, c), QStringLiteral("edtApresTitulo"));
    edtApresTitulo->setGeometry(24, 32, 321, 22);
    lblApreAutor =
        criarRotulo(c, QStringLiteral("lblApreAutor"), kAutores, {24, 56, 81, 33}, fonteSegoe(18));
    btAjudaAutor = nomear(new BotaoPlano(c), QStringLiteral("btAjudaAutor"));
    btAjudaAutor->setGeometry(104, 64, 17, 17);
    btAjudaAutor->setText(kInterrogacao);
    btAjudaAutor->setFont(fonte({}, 20));
    btAjudaAutor->setFocusPolicy(Qt::StrongFocus);
    // Through the filter, the '?' turns blue while it has focus and returns to m_corAjudaAutor
    // when it loses focus.
    btAjudaAutor->installEventFilter(this);
    edtApresAutor = nomear(new QLineEdit(c), QStringLiteral("edtApresAutor"));
    edtApresAutor->setGeometry(24, 88, 321, 22);
    vpLinha3 = criarSeparador(c, QStringLiteral("vpLinha3"), 368);

    // Hidden until needed; each picture button receives it through definirDestaque.
    spClique =
        criarRetangulo(c, QStringLiteral("spClique"), {}, kLaranjaEscuro, kLaranjaEscuro, true);
    spClique->hide();
    BotaoPlano** const botoes[] = {&btSalvarProj, &btSalvarComo, &btSalvarCript, &btAbrirProj,
                                   &btNovoProj};
    const char* const nomes[] = {"btSalvarProj", "btSalvarComo", "btSalvarCript", "btAbrirProj",
                                 "btNovoProj"};
    // Five pictures fill x 392 to 785 with 7-pixel gaps.
    int x = 392;
    for (int i = 0; i < 5; ++i) {
        auto* botao = nomear(new BotaoPlano(c), QString::fromLatin1(nomes[i]));
        botao->setGeometry(x, 12, 73, 105);
        botao->definirForma(BotaoPlano::Forma::Imagem);
        botao->definirDestaque(spClique);
        *botoes[i] = botao;
        // Each button is 73 wide, so the step of 80 leaves 7 pixels between them; the fifth ends
        // at 392 + 4 * 80 + 73 = 785.
        x += 80;
    }
    // White on the dark Arquivo strip. aplicarEsquemaClaro redraws the pictures with
    // kLaranjaEscuro.
    desenharComandosArquivo(kBranco);

    vpLinha5 = criarSeparador(c, QStringLiteral("vpLinha5"), 808);
    opMostrarTLTransp = criarCaixa(c, QStringLiteral("opMostrarTLTransp"), kMostrarTransp,
                                   {832, 16, 361, 33}, true);
    opMostrarLogoTL =
        criarCaixa(c, QStringLiteral("opMostrarLogoTL"), kMostrarLogo, {832, 48, 361, 33}, true);
    opMostrarDataAtual =
        criarCaixa(c, QStringLiteral("opMostrarDataAtual"), kMostrarData, {832, 80, 361, 33}, true);
    vpLinha7 = criarSeparador(c, QStringLiteral("vpLinha7"), 1208);

    lblAjustesAdicionais = criarRotulo(c, QStringLiteral("lblAjustesAdicionais"),
                                       kAjustesAdicionais, {1224, 16, 257, 25}, fonte({}, 18));
    lblAjustesAdicionais->setAlignment(Qt::AlignCenter);
    lblTamFonte = criarRotulo(c, QStringLiteral("lblTamFonte"), kTamanhoFonte, {1232, 48, 161, 25},
                              fonte({}, 18));
    edtTamFonte = nomear(new QDoubleSpinBox(c), QStringLiteral("edtTamFonte"));
    edtTamFonte->setGeometry(1392, 48, 81, 22);
    // edtTamFonte holds the size with one decimal, from 8 to 64. baTamFonte holds ten times that
    // value, from 80 to 640, so 16 corresponds to 160. definirTamanhoFonte keeps this ratio.
    edtTamFonte->setRange(8, 64);
    edtTamFonte->setDecimals(1);
    edtTamFonte->setValue(16);
    baTamFonte = nomear(new QSlider(Qt::Horizontal, c), QStringLiteral("baTamFonte"));
    baTamFonte->setGeometry(1232, 80, 241, 19);
    baTamFonte->setRange(80, 640);
    baTamFonte->setValue(160);

    // The last label marks where this strip's content ends.
    brArquivo->definirMarcador(lblAjustesAdicionais);
    // m_linhas gathers every separator and marker, so that aplicarEsquemaClaro can recolour them
    // together.
    m_linhas << vpLinha3 << vpLinha5 << vpLinha7;
}

// Redraws all five pictures in a single colour, replacing the previous pixmaps.
void TfrmPrincipal::desenharComandosArquivo(QRgb cor) {
    const std::tuple<BotaoPlano*, Comando, QString> comandos[] = {
        {btSalvarProj, Comando::Salvar, kImgSalvar},
        {btSalvarComo, Comando::SalvarComo, kImgSalvarComo},
        {btSalvarCript, Comando::Criptografar, kImgCriptografar},
        {btAbrirProj, Comando::Abrir, kImgAbrir},
        {btNovoProj, Comando::Novo, kImgNovo}};
    for (const auto& [botao, comando, legenda] : comandos)
        botao->definirImagem(desenharComando(comando, legenda, cor));
}

namespace {
enum class Icone { Limpar, Buscar };

// Drawn on a 32 x 32 pixmap and shown at 16 x 16, the icon size set by criarBotaoPequeno.
QIcon desenharIcone(Icone icone) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 3, Qt::SolidLine, Qt::RoundCap));
    switch (icone) {
        case Icone::Limpar:
            p.drawLine(9, 9, 23, 23);
            p.drawLine(23, 9, 9, 23);
            break;
        case Icone::Buscar:
            p.drawEllipse(QRectF(5, 5, 16, 16));
            p.drawLine(QPointF(19, 19), QPointF(27, 27));
            break;
    }
    return QIcon(pixmap);
}

QToolButton* criarBotaoPequeno(QWidget* pai, const QString& nome, const QRect& r) {
    auto* botao = nomear(new QToolButton(pai), nome);
    botao->setGeometry(r);
    botao->setIconSize(QSize(16, 16));
    return botao;
}

// Reduced smoothly beforehand: the picture buttons stretch without filtering, which would
// drop the slides' thin borders and texts.
QPixmap figuraNoTamanho(const QImage& imagem, QSize tamanho) {
    // Scales to the target size times the device pixel ratio, then tags the pixmap with that ratio
    // so it stays crisp on dense screens. At ratio 2, a 129 x 73 slot gets a 258 x 146 pixmap.
    const qreal escala = qApp->devicePixelRatio();
    QPixmap pixmap = QPixmap::fromImage(
        imagem.scaled(tamanho * escala, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(escala);
    return pixmap;
}
}  // namespace

// A per-window pixmap cache on top of imagemTipo's image cache, filled on the first request. The
// range is checked against m_pixmapsTipo's size.
QPixmap TfrmPrincipal::pixmapTipo(int tipo) {
    if (tipo < 0 || tipo >= int(m_pixmapsTipo.size())) return {};
    QPixmap& pixmap = m_pixmapsTipo[tipo];
    if (pixmap.isNull()) pixmap = QPixmap::fromImage(imagemTipo(tipo));
    return pixmap;
}

void TfrmPrincipal::criarFaixaEditar() {
    QWidget* c = brEditar->conteudo();
    // The layout pictures come first. The two buttons beside them start disabled, and tpTipoClick
    // enables them once a type is chosen.
    criarFaixaTipos(c);
    btModTransp = criarBotaoAzul(c, QStringLiteral("btModTransp"), {704, 16, 81, 42},
                                 BotaoPlano::Forma::Arredondado, BotaoPlano::SupDir,
                                 QStringLiteral("lblBtModTransp"), kMudar);
    btCriarTransp = criarBotaoAzul(c, QStringLiteral("btCriarTransp"), {704, 64, 81, 41},
                                   BotaoPlano::Forma::Arredondado, BotaoPlano::InfDir,
                                   QStringLiteral("lblBtCriarTransp"), kCriar);
    btModTransp->setEnabled(false);
    btCriarTransp->setEnabled(false);
    vpLinha = criarSeparador(c, QStringLiteral("vpLinha"), 808);
    criarCamposTransp(c);
    btLimpDados = criarBotaoAzul(c, QStringLiteral("btLimpDados"), {1584, 16, 97, 41},
                                 BotaoPlano::Forma::Arredondado, BotaoPlano::SupDir,
                                 QStringLiteral("lblBtLimpDados"), kLimpar);
    btSalvarDados = criarBotaoAzul(c, QStringLiteral("btSalvarDados"), {1584, 64, 97, 41},
                                   BotaoPlano::Forma::Arredondado, BotaoPlano::InfDir,
                                   QStringLiteral("lblBtSalvarDados"), kSalvar);
    vpLinha6 = criarSeparador(c, QStringLiteral("vpLinha6"), 1696);
    btExcluirTransp = nomear(new BotaoPlano(c), QStringLiteral("btExcluirTransp"));
    btExcluirTransp->setGeometry(1712, 16, 97, 97);
    btExcluirTransp->definirForma(BotaoPlano::Forma::Circulo);
    btExcluirTransp->definirCores(kVermelho, kTomate);
    // The delete circle's caption is created at size 100 and then made bold.
    QLabel* x = btExcluirTransp->criarRotulo(QStringLiteral("lblBtExcluirTransp"), kExcluir, 100);
    QFont fonteX = x->font();
    fonteX.setBold(true);
    x->setFont(fonteX);
    vpLinha2 = criarMarcador(c, QStringLiteral("vpLinha2"), 1809, 16);
    brEditar->definirMarcador(vpLinha2);
    m_linhas << vpLinha << vpLinha6 << vpLinha2;
}

void TfrmPrincipal::criarFaixaTipos(QWidget* pai) {
    // A scroll area: the 1017-pixel-wide strip of seven pictures scrolls inside a 681-pixel view.
    // The horizontal bar appears only while the pointer is over the strip or its hint, as decided
    // by atualizarBarraTipos.
    btTranspTipo = nomear(new QScrollArea(pai), QStringLiteral("btTranspTipo"));
    btTranspTipo->setGeometry(8, 8, 681, 105);
    btTranspTipo->setFrameShape(QFrame::NoFrame);
    btTranspTipo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    btTranspTipo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    btTranspTipo->setWidgetResizable(false);
    btTranspTipo->viewport()->setAutoFillBackground(false);
    auto* tipos = new QWidget;
    tipos->resize(kTamanhoConteudoTipos);
    btTranspTipo->setWidget(tipos);
    // The strip's colour shows through.
    tipos->setAutoFillBackground(false);

    // 145 wide, the picture's 129 plus 8 on each side, and as tall as the whole strip. It is
    // created before the pictures so it lies beneath them, and it starts around type 1 at x 8.
    // tpTipoClick moves it to the chosen picture's x minus 8.
    spTipoSelec = criarRetangulo(tipos, QStringLiteral("spTipoSelec"),
                                 {8, 0, kTamanhoTipo.width() + 16, kTamanhoConteudoTipos.height()},
                                 kAzulCeuClaro, kAzulCeuClaro, false);
    BotaoPlano** figuras[] = {&tpTipo1, &tpTipo2, &tpTipo3, &tpTipo4, &tpTipo5, &tpTipo6, &tpTipo7};
    for (int t = 1; t <= 7; ++t) {
        auto* figura = nomear(new BotaoPlano(tipos), QStringLiteral("tpTipo%1").arg(t));
        // Type t sits at x 16 + (t - 1) * 144: type 3 at 304, type 7 at 880.
        figura->setGeometry(QRect({kXPrimeiroTipo + (t - 1) * kPassoTipo, 8}, kTamanhoTipo));
        figura->definirForma(BotaoPlano::Forma::Imagem);
        figura->definirImagem(figuraNoTamanho(imagemTipo(t), kTamanhoTipo));
        *figuras[t - 1] = figura;
    }

    // The hint lies over the scroll area's lower part, from y 96, and is hidden while the scroll
    // bar is shown.
    lblTranspTipo = criarRotulo(pai, QStringLiteral("lblTranspTipo"), kSelecioneTipo,
                                {16, 96, 609, 25}, fonte({}, 18));
    lblTranspTipo->setAlignment(Qt::AlignCenter);
    btTranspTipo->installEventFilter(this);
    lblTranspTipo->installEventFilter(this);
    // Moves over the strip's own background tell when the pointer leaves the hidden hint's place.
    pai->setMouseTracking(true);
    pai->installEventFilter(this);
}

void TfrmPrincipal::criarCamposTransp(QWidget* pai) {
    lblEdtTranspTitulo = criarRotulo(pai, QStringLiteral("lblEdtTranspTitulo"), kTituloTransp,
                                     {824, 8, 353, 25}, fonte({}, 18));
    edTranspTitulo = nomear(new QLineEdit(pai), QStringLiteral("edTranspTitulo"));
    edTranspTitulo->setGeometry(824, 32, 353, 22);

    lblEdtTranspImg = criarRotulo(pai, QStringLiteral("lblEdtTranspImg"), kImagemTransp,
                                  {824, 56, 353, 25}, fonte({}, 18));
    edCamTranspImg = nomear(new QLineEdit(pai), QStringLiteral("edCamTranspImg"));
    edCamTranspImg->setGeometry(824, 83, 257, 22);
    // The user cannot type a path here; only code fills this field.
    edCamTranspImg->setReadOnly(true);
    btExcluidados = criarBotaoPequeno(pai, QStringLiteral("btExcluidados"), {1080, 80, 33, 25});
    btExcluidados->setIcon(desenharIcone(Icone::Limpar));
    btOpImgTransp = criarBotaoPequeno(pai, QStringLiteral("btOpImgTransp"), {1112, 83, 33, 22});
    btOpImgTransp->setText(kReticencias);
    btSelecImagem = criarBotaoPequeno(pai, QStringLiteral("btSelecImagem"), {1144, 83, 33, 22});
    btSelecImagem->setIcon(desenharIcone(Icone::Buscar));

    lblEdtTranspCont = criarRotulo(pai, QStringLiteral("lblEdtTranspCont"), kConteudoTransp,
                                   {1208, 8, 353, 25}, fonte({}, 20));
    mmTranspCont = nomear(new QPlainTextEdit(pai), QStringLiteral("mmTranspCont"));
    mmTranspCont->setGeometry(1208, 32, 353, 73);
    // Read-only at start because the cover is the first slide. criarTransp and excluirTransp
    // switch this, and mmTranspContClick explains it when the field is clicked.
    mmTranspCont->setReadOnly(true);
}

void TfrmPrincipal::criarFaixaVisualizar() {
    QWidget* c = brVisualizar->conteudo();
    lblTamPrevTransp = criarRotulo(c, QStringLiteral("lblTamPrevTransp"), kPrevisualizacao,
                                   {16, 8, 217, 25}, fonte({}, 18));
    listaPrevTransp = nomear(new QListWidget(c), QStringLiteral("listaPrevTransp"));
    listaPrevTransp->setGeometry(16, 32, 217, 89);
    for (const QString& formato : kFormatosPrevia) {
        auto* item = new QListWidgetItem(formato, listaPrevTransp);
        item->setSizeHint(QSize(0, 32));
    }
    connect(listaPrevTransp, &QListWidget::currentRowChanged, this,
            &TfrmPrincipal::listaPrevTranspChange);
    // A click on the row already chosen reloads the slide too.
    connect(listaPrevTransp, &QListWidget::itemClicked, this,
            &TfrmPrincipal::listaPrevTranspChange);
    vpVisualizar = criarSeparador(c, QStringLiteral("vpVisualizar"), 240, 121);

    lblCorTansp =
        criarRotulo(c, QStringLiteral("lblCorTansp"), kCorTema, {256, 8, 217, 25}, fonte({}, 18));
    listaCorApresenta = nomear(new ListaCores(c), QStringLiteral("listaCorApresenta"));
    listaCorApresenta->setGeometry(256, 32, 217, 88);
    // Starting colours. exibirPelaPrimeiraVez copies listaCorApresenta's colour into the scene and
    // into the style list.
    listaCorApresenta->definirCor(kBranco);
    lblListaCorTexto = criarRotulo(c, QStringLiteral("lblListaCorTexto"), kCorTexto,
                                   {488, 8, 217, 25}, fonte({}, 18));
    // The text-colour label, list and cbFonte all start disabled.
    lblListaCorTexto->setEnabled(false);
    listaCorTexto = nomear(new ListaCores(c), QStringLiteral("listaCorTexto"));
    listaCorTexto->setGeometry(488, 32, 217, 89);
    listaCorTexto->definirCor(kPreto);
    listaCorTexto->setEnabled(false);
    cbBorda = criarCaixa(c, QStringLiteral("cbBorda"), kAplicarBorda, {720, 24, 257, 25}, false);
    cbTodos = criarCaixa(c, QStringLiteral("cbTodos"), kAplicarTodos, {720, 48, 257, 25}, false);
    cbFonte = criarCaixa(c, QStringLiteral("cbFonte"), kAplicarFonte, {720, 72, 257, 25}, false);
    cbFonte->setEnabled(false);

    vpApres = criarSeparador(c, QStringLiteral("vpApres"), 984);
    btVisualizarCodigo = criarBotaoAzul(c, QStringLiteral("btVisualizarCodigo"), {992, 13, 113, 49},
                                        BotaoPlano::Forma::Arredondado, BotaoPlano::SupDir,
                                        QStringLiteral("lblBtVisualizacao"), kCodigo);
    btConfig = criarBotaoAzul(c, QStringLiteral("btConfig"), {992, 67, 113, 50},
                              BotaoPlano::Forma::Arredondado, BotaoPlano::InfDir,
                              QStringLiteral("lblBtConfig"), kConfig);
    vpLinha8 = criarMarcador(c, QStringLiteral("vpLinha8"), 1104, 17);
    brVisualizar->definirMarcador(vpLinha8);
    m_linhas << vpVisualizar << vpApres << vpLinha8;
}

void TfrmPrincipal::criarFaixaAjuda() {
    QWidget* c = brAjuda->conteudo();
    const auto retangulo = BotaoPlano::Forma::Retangulo;
    btAjudaOnline = criarBotaoAzul(c, QStringLiteral("btAjudaOnline"), {16, 12, 145, 50}, retangulo,
                                   0, QStringLiteral("lblBtAjudaOnline"), kSiteTL);
    btDocWiki = criarBotaoAzul(c, QStringLiteral("btDocWiki"), {176, 12, 145, 50}, retangulo, 0,
                               QStringLiteral("lblBtDocWiki"), kDocWiki);
    btCentralSup = criarBotaoAzul(c, QStringLiteral("btCentralSup"), {16, 67, 145, 50}, retangulo,
                                  0, QStringLiteral("lblBtCentralSup"), kSuporte);
    btEmail = criarBotaoAzul(c, QStringLiteral("btEmail"), {176, 67, 145, 50}, retangulo, 0,
                             QStringLiteral("lblBtEmail"), kEmail);
    // An upright label, 32 x 129, read from bottom to top beside the four help buttons.
    lblAjudaOnline = nomear(new RotuloVertical(kAjudaOnline, c), QStringLiteral("lblAjudaOnline"));
    lblAjudaOnline->setGeometry(324, 0, 32, kAlturaAbas);
    lblAjudaOnline->setFont(fonte({}, 18));
    definirCorFonte(lblAjudaOnline, kBranco);
    vpLinha4 = criarSeparador(c, QStringLiteral("vpLinha4"), 360);
    btSobre = criarBotaoAzul(c, QStringLiteral("btSobre"), {376, 12, 129, 50},
                             BotaoPlano::Forma::Arredondado, BotaoPlano::SupDir,
                             QStringLiteral("lblBtSobre"), kSobre);
    btInformacoes = criarBotaoAzul(c, QStringLiteral("btInformacoes"), {376, 67, 129, 50},
                                   BotaoPlano::Forma::Arredondado, BotaoPlano::InfDir,
                                   QStringLiteral("lblBtInformacoes"), kInfo);
    // The Sobre button marks where the Ajuda strip's content ends.
    brAjuda->definirMarcador(btSobre);
    m_linhas << vpLinha4;
}

// DelegadoTransp draws the rows at a uniform 170 pixels. Moving the selection calls
// SelecTranspItemClick; criarTransp and excluirTransp block that with QSignalBlocker when they set
// the row themselves.
void TfrmPrincipal::criarListaTransp() {
    SelecTransp = nomear(new QListWidget(this), QStringLiteral("SelecTransp"));
    SelecTransp->setFixedWidth(kLarguraLista);
    SelecTransp->setItemDelegate(new DelegadoTransp(SelecTransp));
    SelecTransp->setUniformItemSizes(true);
    SelecTransp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SelecTransp->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(SelecTransp, &QListWidget::currentRowChanged, this,
            &TfrmPrincipal::SelecTranspItemClick);
}

void TfrmPrincipal::criarPrevia() {
    brTransp = nomear(new QScrollArea(this), QStringLiteral("brTransp"));
    brTransp->setFrameShape(QFrame::NoFrame);
    brTransp->setWidgetResizable(false);

    // corFundo is the scroll area's widget, and vsTransp is its child. The background starts 1024
    // + 40 by 768 + 40 and is resized around the preview by brTranspResize and vsTranspResize.
    corFundo = nomear(new Retangulo, QStringLiteral("corFundo"));
    corFundo->definirPreenchimento(kFundoPrevia);
    corFundo->definirBorda(kBordaFundoPrevia);
    corFundo->definirEspessura(0.75);
    corFundo->resize(1024 + 2 * kMargemPrevia, 768 + 2 * kMargemPrevia);
    brTransp->setWidget(corFundo);

    vsTransp = new PreviaTransp(corFundo);
    vsTransp->move(kMargemPrevia, kMargemPrevia);

    // Resizes of the viewport and of the preview both come back through eventFilter.
    brTransp->viewport()->installEventFilter(this);
    vsTransp->installEventFilter(this);
}

void TfrmPrincipal::criarBarraStatus() {
    bsPrincipal = nomear(new QWidget(this), QStringLiteral("bsPrincipal"));
    bsPrincipal->setFixedHeight(kAlturaStatus);
    // The status line reads as kTranspAtual, the current number, kDe, then the count; both numbers
    // start at 0.
    const QFont f = fonte({}, 12);
    lblTitTranspPos = criarRotulo(bsPrincipal, QStringLiteral("lblTitTranspPos"), kTranspAtual,
                                  {16, 0, 120, kAlturaStatus}, f, kPreto);
    lblTranspAtual = criarRotulo(bsPrincipal, QStringLiteral("lblTranspAtual"), QStringLiteral("0"),
                                 {128, 0, 41, kAlturaStatus}, f, kPreto);
    lblTranspAtual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDeTransp = criarRotulo(bsPrincipal, QStringLiteral("lblDeTransp"), kDe,
                              {176, 0, 25, kAlturaStatus}, f, kPreto);
    lblDeTransp->setAlignment(Qt::AlignCenter);
    lblQtdTransp = criarRotulo(bsPrincipal, QStringLiteral("lblQtdTransp"), QStringLiteral("0"),
                               {208, 0, 49, kAlturaStatus}, f, kPreto);
    // The stretch before it pins the size grip to the bottom-right corner.
    auto* alca = new QSizeGrip(bsPrincipal);
    auto* layout = new QHBoxLayout(bsPrincipal);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(alca, 0, Qt::AlignBottom | Qt::AlignRight);
}

// The frame width, so the window border is counted when the slide buttons are placed.
int TfrmPrincipal::larguraJanela() const {
    return frameGeometry().width();
}

// Every show goes through setVisible. While primeiraExibicao is set, a request to show runs
// exibirPelaPrimeiraVez and leaves the window hidden.
void TfrmPrincipal::setVisible(bool visivel) {
    // The first show does not show: the loading window comes first and shows this one later.
    if (visivel && primeiraExibicao) {
        comoManipulador([this] { exibirPelaPrimeiraVez(); });
        return;
    }
    QWidget::setVisible(visivel);
}

// Emits first. Janelas connects this signal to frmCarregar's show, so the loading window appears
// before this window's setup runs.
void TfrmPrincipal::exibirPelaPrimeiraVez() {
    emit primeiraExibicaoConcluida();

    corFundoInicial = vsTransp->cena().corFundo;

    // On a 1920 x 1080 screen the window becomes 1920 x 1040.
    const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
    resize(tela.width(), tela.height() - kDescontoAltura);
    btMaximizar->setEnabled(false);
    // Resizes wait for the end of start-up to move the slide buttons; the final width is known
    // now, so they are in place whatever happens before then.
    atualizarBotoesDeslizar();

    transpAtual = 0;
    SelecTransp->setUpdatesEnabled(false);
    // The cover row is added with updates off. Selecting row 0 calls SelecTranspItemClick, because
    // signals are not blocked here.
    adicionarLinhaCapa();
    SelecTransp->setCurrentRow(0);
    SelecTransp->setUpdatesEnabled(true);

    // If anything above throws, the flag stays set and the next show runs this sequence again.
    // From here on, resizeEvent reloads the current slide.
    primeiraExibicao = false;

    // The chosen theme colour goes both into the scene and into the document's CorTransp style
    // line.
    const QRgb cor = listaCorApresenta->cor();
    alterarCena([cor](Cena& c) { c.corFundo = cor; });
    m_doc.definirLinha(Lista::Estilo, localizarEstilo(m_doc.estilo(), ChaveEstilo::CorTransp),
                       linhaCor(cor));

    // at() is given the index that localizarEstilo returns, so the style list must already hold a
    // TamFonte line.
    const QString linhaTamanho =
        m_doc.estilo().at(localizarEstilo(m_doc.estilo(), ChaveEstilo::TamFonte));
    const double tamanho = lerValorEstilo(linhaTamanho);
    alterarCena([tamanho](Cena& c) { c.texto.tamanho = tamanho; });
}

// With the window frameless, any size other than the full screen width by the screen height minus
// 40 enables maximise. With the system border, the button is left as it is.
void TfrmPrincipal::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (!m_bordaSistema) {
        const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
        const QSize janela = frameGeometry().size();
        if (janela.height() != tela.height() - kDescontoAltura || janela.width() != tela.width())
            btMaximizar->setEnabled(true);
    }
    btDeslizarEdtD->move(larguraJanela() - btDeslizarEdtD->width(), 0);
    // Until start-up is over, only btDeslizarEdtD is moved.
    if (inicioConcluido) atualizarBotoesDeslizar();
    const int linha = SelecTransp->currentRow();
    // After the first show, every resize reloads the selected slide through comoManipulador, so a
    // failure there does not escape the event.
    if (!primeiraExibicao && linha >= 0) comoManipulador([this, linha] { carregarTransp(linha); });
}

void TfrmPrincipal::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    // Repaints the preview each time the window becomes active again after start-up.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !primeiraExibicao)
        vsTransp->update();
}

void TfrmPrincipal::closeEvent(QCloseEvent* evento) {
    // Cancel, and any failure on the way, keep the window and the presentation.
    evento->ignore();
    try {
        // Pending edits are stored first, as if the focused field had been left.
        // ComandosProjeto::fechar then decides; false keeps the window open.
        concluirEdicao();
        if (!m_comandos->fechar()) return;
    } catch (...) {
        relatarExcecaoAtual();
        return;
    }
    evento->accept();
    // Accepting the event would only close this window, so the application is ended explicitly.
    QCoreApplication::quit();
}

// The backup options come from the loading window's state when that window exists; otherwise they
// keep OpcoesCopiaSeg's defaults. The folder always comes from dirCopiaSeg.
void TfrmPrincipal::tmCopiaSegTimer() {
    OpcoesCopiaSeg opcoes;
    if (frmCarregar) {
        opcoes.copiaAppData = frmCarregar->estado.copiaAppData;
        opcoes.copiaNaoSalvas = frmCarregar->estado.copiaNaoSalvas;
    }
    opcoes.dirCopiaSeg = dirCopiaSeg;
    // A failed backup is reported; the timer keeps running for the next one.
    comoManipulador([this, &opcoes] { m_comandos->copiaSeguranca(opcoes); });
}

// One filter serves many objects. Resizes lay out the bar, the preview's surroundings or the
// preview itself. Hovering over the layout strip toggles its scroll bar, focus on the '?'
// recolours it, and leaving, clicking or releasing keys in the text fields reaches those fields'
// handlers. Each event is then passed on, and the base filter returns false, so the widgets still
// handle it.
bool TfrmPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::Resize) {
        if (objeto == BarraNav) {
            disporBarraNav();
        } else if (brTransp && objeto == brTransp->viewport()) {
            brTranspResize();
        } else if (objeto == vsTransp) {
            ajustarCenaAoTamanho();
            vsTranspResize();
        }
    } else if ((objeto == btTranspTipo || objeto == lblTranspTipo ||
                (brEditar && objeto == brEditar->conteudo())) &&
               (tipo == QEvent::Enter || tipo == QEvent::Leave || tipo == QEvent::MouseMove)) {
        atualizarBarraTipos();
    } else if (objeto == btAjudaAutor && (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut)) {
        // m_corAjudaAutor is the colour used without focus; aplicarEsquemaClaro sets it to black.
        btAjudaAutor->definirCorTexto(tipo == QEvent::FocusIn ? kAzul : m_corAjudaAutor);
    } else if (tipo == QEvent::FocusOut) {
        // Leaving a field means moving to another control of this window: a dialog popping up
        // or another window taking over is not the user leaving the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            comoManipulador([this, objeto] { sairDoCampo(objeto); });
    } else if (tipo == QEvent::MouseButtonPress) {
        if (objeto == edtApresTitulo)
            comoManipulador([this] { edtApresTituloClick(); });
        else if (mmTranspCont && objeto == mmTranspCont->viewport())
            comoManipulador([this] { mmTranspContClick(); });
    } else if (tipo == QEvent::KeyRelease && objeto == mmTranspCont) {
        // A failure while copying the text to the preview is ignored on a key release.
        try {
            mmTranspContKeyUp();
        } catch (...) {
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Maps each of the four text fields to its exit handler; any other object, or null, does nothing.
void TfrmPrincipal::sairDoCampo(QObject* campo) {
    if (campo == edtApresTitulo)
        edtApresTituloExit();
    else if (campo == edtApresAutor)
        edtApresAutorExit();
    else if (campo == edTranspTitulo)
        edTranspTituloExit();
    else if (campo == mmTranspCont)
        mmTranspContExit();
}

void TfrmPrincipal::concluirEdicao() {
    // focusWidget may be any control or null, and only the four text fields lead to a handler.
    sairDoCampo(focusWidget());
}

void TfrmPrincipal::btMinimizarClick() {
    showMinimized();
}

// Uses the same size as the first show and disables the button until resizeEvent enables it again.
void TfrmPrincipal::btMaximizarClick() {
    const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
    resize(tela.width(), tela.height() - kDescontoAltura);
    btMaximizar->setEnabled(false);
}

void TfrmPrincipal::btFecharClick() {
    close();
}

// Arquivo, index 0, has its own permanent background, so the selection background is hidden there.
// Otherwise it moves to index * 128, for example x 256 for Visualizar.
void TfrmPrincipal::selecionarAba(int indice) {
    Abas->setCurrentIndex(indice);
    if (indice == 0) {
        FundoAbaSelec->hide();
    } else {
        FundoAbaSelec->show();
        FundoAbaSelec->move(indice * kPassoAba, 0);
    }
}

void TfrmPrincipal::atualizarBotoesDeslizar() {
    for (Faixa* faixa : {brAjuda, brVisualizar, brArquivo, brEditar})
        atualizarBotoesDeslizar(faixa);
}

void TfrmPrincipal::atualizarBotoesDeslizar(Faixa* faixa) {
    // margemDireita is 0 in the dark scheme and 16 after aplicarEsquemaClaro.
    faixa->atualizarBotoes(larguraJanela(), margemDireita);
}

// Works one axis at a time. If the view is at least as large as the preview, the preview is
// centred and the background fills the view. Otherwise the preview sits 20 pixels in and the
// background is the preview plus 40, which makes it scrollable. For a 1024-wide preview, a
// 1200-wide view gives x 88 and a background 1200 wide; a 900-wide view gives x 20 and a
// background 1064 wide.
void TfrmPrincipal::brTranspResize() {
    const QSize area = brTransp->viewport()->size();
    const QSize previa = vsTransp->size();
    auto eixo = [](int a, int p, int& posicao, int& fundo) {
        if (a >= p) {
            posicao = (a - p) / 2;
            fundo = a;
        } else {
            posicao = kMargemPrevia;
            fundo = p + 2 * kMargemPrevia;
        }
    };
    int x, y, w, h;
    eixo(area.width(), previa.width(), x, w);
    eixo(area.height(), previa.height(), y, h);
    corFundo->resize(w, h);
    vsTransp->move(x, y);
}

// Uses the same per-axis rule as brTranspResize but resizes only the background, leaving the
// preview where it is.
void TfrmPrincipal::vsTranspResize() {
    const QSize area = brTransp->viewport()->size();
    const QSize previa = vsTransp->size();
    auto fundo = [](int a, int p) { return a >= p ? a : p + 2 * kMargemPrevia; };
    corFundo->resize(fundo(area.width(), previa.width()), fundo(area.height(), previa.height()));
}

void TfrmPrincipal::definirTamanhoFonte(double tamanho) {
    alterarCena([tamanho](Cena& c) { c.texto.tamanho = tamanho; });
    tamFonteEfetivo = tamanho;
    // Last, so that the size controls' own handling runs as for the user's change, when the
    // value changes.
    edtTamFonte->setValue(tamanho);
    // The slider takes the spin box's value after the box has rounded it to one decimal and
    // clamped it to 8..64, times ten: 12.34 becomes 12.3 and then 123.
    baTamFonte->setValue(qRound(edtTamFonte->value() * 10));
}

void TfrmPrincipal::atualizarBarraTipos() {
    // The strip and its hint overlap, and the hint is hidden while the bar shows: the pointer's
    // place over either decides, not which of them last saw it.
    const QPoint ponteiro = brEditar->conteudo()->mapFromGlobal(QCursor::pos());
    const bool mostrar =
        btTranspTipo->geometry().contains(ponteiro) || lblTranspTipo->geometry().contains(ponteiro);
    const auto politica = mostrar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    // Returns when the policy already matches, so the many mouse moves over the strip change
    // nothing.
    if (btTranspTipo->horizontalScrollBarPolicy() == politica) return;
    btTranspTipo->setHorizontalScrollBarPolicy(politica);
    lblTranspTipo->setVisible(!mostrar);
}

// setWindowFlags hides a visible widget, so the window is shown again afterwards. m_bordaSistema
// turns off resizeEvent's maximise check.
void TfrmPrincipal::definirBordaSistema(bool sistema) {
    m_bordaSistema = sistema;
    const bool visivel = isVisible();
    setWindowFlags(sistema ? Qt::Window : Qt::Window | Qt::FramelessWindowHint);
    if (visivel) show();
}

// Used where the title text and window buttons are not wanted on the custom bar.
void TfrmPrincipal::ocultarControlesTitulo() {
    for (QWidget* w : std::initializer_list<QWidget*>{lblTituloForm, btMinimizar, btMaximizar,
                                                      btFechar, btFecharEf})
        w->hide();
}

void TfrmPrincipal::usarEstiloDeslizarVisualizar() {
    btDeslizarEdtD->copiarAparencia(*btDeslizarVisD);
    btDeslizarEdtE->copiarAparencia(*btDeslizarVisE);
}

// Recolours the Ajuda, Visualizar and Editar strip backgrounds and the selected-tab background.
// The Arquivo strip and its tab keep kMarinho.
void TfrmPrincipal::definirCorTema(QRgb cor) {
    for (Retangulo* r : {corAbaAjuda, CorAbaVisualizar, CorAbaEditar, FundoAbaSelec}) {
        r->definirPreenchimento(cor);
        r->definirBorda(cor);
    }
}

// Updates are suspended while the whole window is restyled: white strips with grey borders, the
// custom bar hidden and Qt's own tab bar shown on top, and the strips 154 tall instead of 129.
void TfrmPrincipal::aplicarEsquemaClaro() {
    setUpdatesEnabled(false);
    for (Retangulo* r : {corAbaAjuda, CorAbaEditar, CorAbaVisualizar, CorAbaArquivo}) {
        r->definirPreenchimento(kBranco);
        r->definirBorda(kCinzaEscuro);
    }
    BarraNav->hide();
    Abas->setTabPosition(QTabWidget::North);
    Abas->tabBar()->show();
    Abas->setFixedHeight(kAlturaAbasClaro);
    for (Retangulo* linha : m_linhas) {
        // Separators have a fill and get a new one. Markers have a transparent fill and keep it,
        // so only their border changes.
        if (qAlpha(linha->preenchimento()) > 0) linha->definirPreenchimento(kLaranja);
        linha->definirBorda(kLaranja);
    }
    // Some of these belong to the slide panel and exist only once it is built.
    static const char* const kNomesPretos[] = {"cbBorda",
                                               "cbFonte",
                                               "cbTodos",
                                               "lblTamPrevTransp",
                                               "lblCorTansp",
                                               "lblListaCorTexto",
                                               "lblAjudaOnline",
                                               "lblApreAutor",
                                               "lblApreTitulo",
                                               "opMostrarDataAtual",
                                               "opMostrarLogoTL",
                                               "opMostrarTLTransp",
                                               "lblAjustesAdicionais",
                                               "lblTamFonte",
                                               "lblTranspTipo",
                                               "lblEdtTranspCont",
                                               "lblEdtTranspImg",
                                               "lblEdtTranspTitulo"};
    // findChild searches all descendants, and a name that is not found is skipped.
    for (const char* nome : kNomesPretos)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome))) definirCorFonte(w, kPreto);
    m_corAjudaAutor = kPreto;
    // Keeps the focus colour if the button has focus at this moment.
    btAjudaAutor->definirCorTexto(btAjudaAutor->hasFocus() ? kAzul : kPreto);
    // White pictures would vanish on the white strip.
    desenharComandosArquivo(kLaranjaEscuro);
    // Slide buttons on every strip now stop 16 pixels short of the right edge.
    margemDireita = 16;
    // Every strip's slide buttons take the Editar strip's look, right button with right and left
    // button with left.
    for (BotaoPlano* b : {btDeslizarAjdD, btDeslizarAqvD, btDeslizarVisD})
        b->copiarAparencia(*btDeslizarEdtD);
    for (BotaoPlano* b : {btDeslizarAjdE, btDeslizarAqvE, btDeslizarVisE})
        b->copiarAparencia(*btDeslizarEdtE);
    setUpdatesEnabled(true);
}
