#pragma once

#include <QImage>
#include <QPixmap>
#include <QRgb>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "document/previa.h"

class QAbstractButton;
class QCheckBox;
class QPlainTextEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QSlider;
class QTabWidget;
class QTimer;
class QToolButton;

class AlvoPrincipal;
class BotaoPlano;
class ComandosProjeto;
class Documento;
class Faixa;
class ListaCores;
class LocalProjeto;
class PreviaTransp;
class Retangulo;
struct TranspCarregada;

// The cover picture of the loading window (1280 x 720).
QImage imagemCapa();

// The picture of a layout (0 the cover, 1..7 the slide types) shown on the type strip and in
// the slide list's rows; a null image for any other number. Drawn once per layout and shared.
QImage imagemTipo(int tipo);

// The editor window: title bar with tab buttons, ribbon of four scrolling strips, slide list,
// centred preview and status bar.
class TfrmPrincipal : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmPrincipal)

public:
    explicit TfrmPrincipal(Documento& doc, QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    Documento& documento() { return m_doc; }
    // Where the presentation lives, and the file commands acting on it and on this window.
    LocalProjeto& local() { return *m_local; }
    ComandosProjeto& comandos() { return *m_comandos; }

    // State
    int transpAtual = 0;
    int margemDireita = 0;
    bool inicioConcluido = false;
    bool primeiraExibicao = true;
    QRgb corPadrao = 0xFF000000;
    QRgb corFundoInicial = 0xFFFFFFFF;
    double tamFonteEfetivo = 16;
    double tamTituloEfetivo = 64;

    // Title bar
    Retangulo* BarraNav = nullptr;
    Retangulo* FundoAbaArquivo = nullptr;
    Retangulo* FundoAbaSelec = nullptr;
    BotaoPlano* btSelecArquivo = nullptr;
    BotaoPlano* btSelecEditar = nullptr;
    BotaoPlano* btSelecVisualizar = nullptr;
    BotaoPlano* btSelecAjuda = nullptr;
    QLabel* lblTituloForm = nullptr;
    QAbstractButton* btMinimizar = nullptr;
    QAbstractButton* btMaximizar = nullptr;
    QAbstractButton* btFechar = nullptr;
    QAbstractButton* btFecharEf = nullptr;

    // Ribbon: tab pages and their strips
    QTabWidget* Abas = nullptr;
    QWidget* AbaArquivo = nullptr;
    QWidget* AbaEditar = nullptr;
    QWidget* AbaVisualizar = nullptr;
    QWidget* AbaAjuda = nullptr;
    Faixa* brArquivo = nullptr;
    Faixa* brEditar = nullptr;
    Faixa* brVisualizar = nullptr;
    Faixa* brAjuda = nullptr;
    Retangulo* CorAbaArquivo = nullptr;
    Retangulo* CorAbaEditar = nullptr;
    Retangulo* CorAbaVisualizar = nullptr;
    Retangulo* corAbaAjuda = nullptr;
    BotaoPlano* btDeslizarAqvE = nullptr;
    BotaoPlano* btDeslizarAqvD = nullptr;
    BotaoPlano* btDeslizarEdtE = nullptr;
    BotaoPlano* btDeslizarEdtD = nullptr;
    BotaoPlano* btDeslizarVisE = nullptr;
    BotaoPlano* btDeslizarVisD = nullptr;
    BotaoPlano* btDeslizarAjdE = nullptr;
    BotaoPlano* btDeslizarAjdD = nullptr;

    // Arquivo strip
    QLabel* lblApreTitulo = nullptr;
    QLineEdit* edtApresTitulo = nullptr;
    QLabel* lblApreAutor = nullptr;
    BotaoPlano* btAjudaAutor = nullptr;
    QLineEdit* edtApresAutor = nullptr;
    Retangulo* spClique = nullptr;
    BotaoPlano* btSalvarProj = nullptr;
    BotaoPlano* btSalvarComo = nullptr;
    BotaoPlano* btSalvarCript = nullptr;
    BotaoPlano* btAbrirProj = nullptr;
    BotaoPlano* btNovoProj = nullptr;
    QCheckBox* opMostrarTLTransp = nullptr;
    QCheckBox* opMostrarLogoTL = nullptr;
    QCheckBox* opMostrarDataAtual = nullptr;
    QLabel* lblAjustesAdicionais = nullptr;
    QLabel* lblTamFonte = nullptr;
    QDoubleSpinBox* edtTamFonte = nullptr;
    QSlider* baTamFonte = nullptr;  // tenths of a size, so that it moves continuously

    // Editar strip: type strip, slide fields and buttons, image group
    QScrollArea* btTranspTipo = nullptr;
    Retangulo* spTipoSelec = nullptr;
    BotaoPlano* tpTipo1 = nullptr;
    BotaoPlano* tpTipo2 = nullptr;
    BotaoPlano* tpTipo3 = nullptr;
    BotaoPlano* tpTipo4 = nullptr;
    BotaoPlano* tpTipo5 = nullptr;
    BotaoPlano* tpTipo6 = nullptr;
    BotaoPlano* tpTipo7 = nullptr;
    QLabel* lblTranspTipo = nullptr;
    BotaoPlano* btModTransp = nullptr;
    BotaoPlano* btCriarTransp = nullptr;
    QLabel* lblEdtTranspTitulo = nullptr;
    QLineEdit* edTranspTitulo = nullptr;
    QLabel* lblEdtTranspImg = nullptr;
    QLineEdit* edCamTranspImg = nullptr;
    QToolButton* btExcluidados = nullptr;
    QToolButton* btOpImgTransp = nullptr;
    QToolButton* btSelecImagem = nullptr;
    QLabel* lblEdtTranspCont = nullptr;
    QPlainTextEdit* mmTranspCont = nullptr;
    BotaoPlano* btLimpDados = nullptr;
    BotaoPlano* btSalvarDados = nullptr;
    BotaoPlano* btExcluirTransp = nullptr;

    // Visualizar strip
    QLabel* lblTamPrevTransp = nullptr;
    QListWidget* listaPrevTransp = nullptr;
    QLabel* lblCorTansp = nullptr;
    ListaCores* listaCorApresenta = nullptr;
    QLabel* lblListaCorTexto = nullptr;
    ListaCores* listaCorTexto = nullptr;
    QCheckBox* cbBorda = nullptr;
    QCheckBox* cbTodos = nullptr;
    QCheckBox* cbFonte = nullptr;
    BotaoPlano* btVisualizarCodigo = nullptr;
    BotaoPlano* btConfig = nullptr;

    // Ajuda strip
    BotaoPlano* btAjudaOnline = nullptr;
    BotaoPlano* btDocWiki = nullptr;
    BotaoPlano* btCentralSup = nullptr;
    BotaoPlano* btEmail = nullptr;
    QLabel* lblAjudaOnline = nullptr;
    BotaoPlano* btSobre = nullptr;
    BotaoPlano* btInformacoes = nullptr;

    // Separator lines and the end markers vpLinha2, vpLinha8
    Retangulo* vpLinha = nullptr;
    Retangulo* vpLinha2 = nullptr;
    Retangulo* vpLinha3 = nullptr;
    Retangulo* vpLinha4 = nullptr;
    Retangulo* vpLinha5 = nullptr;
    Retangulo* vpLinha6 = nullptr;
    Retangulo* vpLinha7 = nullptr;
    Retangulo* vpLinha8 = nullptr;
    Retangulo* vpVisualizar = nullptr;
    Retangulo* vpApres = nullptr;

    // Slide list and preview
    QListWidget* SelecTransp = nullptr;
    QScrollArea* brTransp = nullptr;
    Retangulo* corFundo = nullptr;
    // The preview: its scene holds the title, text, image and caption elements.
    PreviaTransp* vsTransp = nullptr;

    // Status bar
    QWidget* bsPrincipal = nullptr;
    QLabel* lblTitTranspPos = nullptr;
    QLabel* lblTranspAtual = nullptr;
    QLabel* lblDeTransp = nullptr;
    QLabel* lblQtdTransp = nullptr;

    QTimer* tmCopiaSeg = nullptr;

    // Operations used by start-up and the configuration
    void definirTamanhoFonte(double tamanho);
    void definirBordaSistema(bool sistema);  // true: system frame; false: own caption bar
    bool bordaSistema() const { return m_bordaSistema; }
    void ocultarControlesTitulo();
    void usarEstiloDeslizarVisualizar();
    void definirCorTema(QRgb cor);
    void aplicarEsquemaClaro();
    void atualizarBotoesDeslizar();

    // Preview and slide loading
    // Sizes and centres the preview for listaPrevTransp's format and computes the font sizes.
    void ajustarPrevia();
    // Fits the preview, then colours it and places its elements for `tipo` (the cover when
    // transpAtual is 0). Throws Erro with the preview's colours and elements unchanged.
    void disporTransp(int tipo);
    // Shows slide `indice` (0 = the cover) in the editing fields and the preview. Throws Erro;
    // the fields filled before the failure stay on screen.
    void carregarTransp(int indice);
    // The slide list's first row: "CAPA" with the cover's picture.
    void adicionarLinhaCapa();
    // Slide-list rows of slides: "TRANSP" followed by the number, with the type's picture.
    void adicionarLinhaTransp(int numero, int tipo);
    void definirTipoLinha(int linha, int tipo);

    // Stores what the field being typed in holds, as leaving it would: closing the window from
    // the keyboard or the window manager moves no focus, and the last edit would be missed.
    void concluirEdicao();

    // Handlers, public so that start-up and tests can run them as the events do
    void btMinimizarClick();
    void btMaximizarClick();
    void btFecharClick();
    void selecionarAba(int indice);  // 0 Arquivo, 1 Editar, 2 Visualizar, 3 Ajuda
    void brTranspResize();
    void vsTranspResize();
    void SelecTranspItemClick(int linha);
    void listaPrevTranspChange();
    void tmCopiaSegTimer();

    // Presentation settings: title, authors, colours, border/whole/font boxes, options, size
    void edtApresTituloClick();
    void edtApresTituloTyping();
    void edtApresTituloExit();
    void edtApresAutorTyping();
    void edtApresAutorExit();
    void btAjudaAutorClick();
    void listaCorApresentaChange();
    void listaCorTextoChange();
    void cbBordaChange();
    void cbTodosChange();
    void cbFonteChange();
    void opMostrarTLTranspChange();
    void opMostrarLogoTLChange();
    void opMostrarDataAtualChange();
    void baTamFonteTracking();
    void edtTamFonteChange();

    // Slide panel: type strip, create/change/save/clear/delete, title and content fields
    int tipoSelecionado = 1;
    void tpTipoClick(int tipo);  // tpTipo1Click .. tpTipo7Click
    void btCriarTranspClick();
    void btModTranspClick();
    void btSalvarDadosClick();
    void btLimpDadosClick();
    void btExcluirTranspClick();
    void edTranspTituloTyping();
    void edTranspTituloExit();
    void mmTranspContClick();
    void mmTranspContKeyUp();
    void mmTranspContExit();
    // Slide operations over the script, keeping the slide list in step.
    void criarTransp();
    void mudarTipoTransp(int n, int tipo);
    void salvarDadosTransp(int n);
    void excluirTransp(int n);

    // Image group and the caption dialog
    void btSelecImagemClick();
    void btExcluidadosClick();
    void btOpImgTranspClick();

signals:
    // The first show hid the window; the application then shows the loading window.
    void primeiraExibicaoConcluida();

public:
    void setVisible(bool visivel) override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class AlvoPrincipal;

    // Each group of handlers connects its own controls.
    void conectarApresentacao();
    void conectarPainelTransp();
    void conectarImagens();
    void sairDoCampo(QObject* campo);
    std::array<BotaoPlano*, 7> figurasTipo() const;  // tpTipo1 .. tpTipo7

    void criarBarraNav();
    void criarAbas();
    void criarFaixaArquivo();
    void desenharComandosArquivo(QRgb cor);
    void criarFaixaEditar();
    void criarFaixaTipos(QWidget* pai);
    void criarCamposTransp(QWidget* pai);
    void criarFaixaVisualizar();
    void criarFaixaAjuda();
    void criarListaTransp();
    void criarPrevia();
    void criarBarraStatus();
    void disporBarraNav();
    void exibirPelaPrimeiraVez();
    void atualizarBotoesDeslizar(Faixa* faixa);
    int larguraJanela() const;
    void atualizarBarraTipos();
    QPixmap pixmapTipo(int tipo);
    QVariant figuraDaLinha(int tipo);
    void alterarCena(const std::function<void(Cena&)>& alteracao);
    void ajustarCenaAoTamanho();
    void aplicarCarregamento(const TranspCarregada& t);
    void aplicarTitulo(const TranspCarregada& t);
    void aplicarImagem(const TranspCarregada& t);
    void aplicarLegenda(const TranspCarregada& t);
    void aplicarConteudo(const TranspCarregada& t);
    // Runs `manipulador` as an event handler: a failure is reported and the program goes on.
    static void comoManipulador(const std::function<void()>& manipulador);

    Documento& m_doc;
    std::unique_ptr<LocalProjeto> m_local;
    std::unique_ptr<AlvoPrincipal> m_alvo;
    std::unique_ptr<ComandosProjeto> m_comandos;
    bool m_bordaSistema = true;
    QRgb m_corAjudaAutor = 0xFFFFFFFF;
    QList<Retangulo*> m_linhas;
    PreviaAjustada m_previa;               // the last fitting, read by the layout
    std::array<QPixmap, 8> m_pixmapsTipo;  // shared by the slide list's rows
};
