#pragma once

#include <QImage>
#include <QRgb>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QSlider;
class QTabWidget;
class QTimer;

class BotaoPlano;
class Documento;
class Faixa;
class ListaCores;
class Retangulo;

// The cover thumbnail of the slide list (1280 x 720).
QImage imagemCapa();

// The editor window: title bar with tab buttons, ribbon of four scrolling strips, slide list,
// centred preview and status bar.
class TfrmPrincipal : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmPrincipal)

public:
    explicit TfrmPrincipal(Documento& doc, QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    Documento& documento() { return m_doc; }

    // State
    int transpAtual = 0;
    int margemDireita = 0;
    bool inicioConcluido = false;
    bool primeiraExibicao = true;
    QRgb corPadrao = 0xFF000000;
    QRgb corFundoInicial = 0xFFFFFFFF;
    double tamFonteEfetivo = 16;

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
    Retangulo* vsTransp = nullptr;
    QLabel* imgTransp = nullptr;
    QLabel* lblTitulo = nullptr;
    QLabel* lblTranspTexto = nullptr;
    QLabel* lblImgLeg = nullptr;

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
    void ajustarPrevia();
    void carregarTransp(int indice);
    void atualizarBotoesDeslizar();

    // Handlers, public so that start-up and tests can run them as the events do
    void btMinimizarClick();
    void btMaximizarClick();
    void btFecharClick();
    void selecionarAba(int indice);  // 0 Arquivo, 1 Editar, 2 Visualizar, 3 Ajuda
    void brTranspResize();
    void vsTranspResize();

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
    void criarBarraNav();
    void criarAbas();
    void criarFaixaArquivo();
    void criarFaixaEditar();
    void criarFaixaVisualizar();
    void criarFaixaAjuda();
    void criarListaTransp();
    void criarPrevia();
    void criarBarraStatus();
    void disporBarraNav();
    void exibirPelaPrimeiraVez();
    void atualizarBotoesDeslizar(Faixa* faixa);
    int larguraJanela() const;

    Documento& m_doc;
    bool m_bordaSistema = true;
    QRgb m_corAjudaAutor = 0xFFFFFFFF;
    QList<Retangulo*> m_linhas;
};
