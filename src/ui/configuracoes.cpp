/*
 * Builds the settings window: three tabs of controls at fixed positions, plus a footer with a
 * make-default check box and Cancel, Save and Restore buttons. preferencias reads every control
 * into a Preferencias value, and mostrarPreferencias writes one back, field by field. Save turns
 * the controls into configuration text in mmConfig and applies the editor options to the code and
 * about windows. When the default box is checked, Save also stores that text under the user-data
 * root. Restore only refills the controls with the defaults; nothing takes effect until Save is
 * pressed.
 */
#include "ui/configuracoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "app/inicio.h"
#include "platform/interacao.h"
#include "platform/raiz.h"
#include "ui/codigo.h"
#include "ui/janelas.h"
#include "ui/listacores.h"
#include "ui/sobre.h"

namespace {
const QString kTitulo = QStringLiteral("Configurações - Folhavista");
const QString kDefPad = QStringLiteral("Salvar configurações como padrão");
const QString kCancelar = QStringLiteral("Cancelar");
const QString kSalvar = QStringLiteral("Salvar");
const QString kRestaurar = QStringLiteral("Restaurar");
const QString kAjuda = QStringLiteral("?");

const QString kAbaDesenv = QStringLiteral("Desenvolvimento");
const QString kCodigo = QStringLiteral("Código");
const QString kAtivarEditor = QStringLiteral("Ativar editor");
const QString kAtualizarCod = QStringLiteral("Ativar atualização de código no editor");
const QString kPadroes = QStringLiteral("Padrões");
const QString kTamFonte = QStringLiteral("Tamanho da fonte:");
const QString kMostrarTransp =
    QStringLiteral("Mostrar transparência Tramontela ao final da apresentação");
const QString kMostrarLogo = QStringLiteral("Mostrar marca d'água Tramontela na apresentação");
const QString kMostrarData = QStringLiteral("Mostrar data atual no rodapé da última transparência");

const QString kAbaAparencia = QStringLiteral("Aparência");
const QString kOpcoesVisuais = QStringLiteral("Opções visuais");
const QString kEstilo = QStringLiteral("Estilo:");
// The items of csEstilo; their position in this list is what preferencias stores as
// estiloInterface.
const QStringList kEstilos = {QStringLiteral("Bordas estilizadas (Comandos padrões do sistema)"),
                              QStringLiteral("Bordas estilizadas (Clássico Folhavista)"),
                              QStringLiteral("Padrão do sistema (Recomenda-se para windows 8+)"),
                              QStringLiteral("Personalizado (Arranjo clássico Folhavista)")};
const QString kCorTema = QStringLiteral("Cor tema:");

const QString kAbaInfo = QStringLiteral("Informações");
const QString kOpcoesCriacao = QStringLiteral("Opções de criação e desenvolvimento");
const QString kSalvarAuto = QStringLiteral("Salvar cópia de segurança");
const QString kApresTemp = QStringLiteral("Incluir apresentações não salvas");
const QString kIntervalo = QStringLiteral("Intervalo de tempo (minutos)");
// The rows of lsSelecInter; preferencias stores the selected row number, not the text, and the
// last row goes with the minutes typed in edtTempSeg.
const QStringList kIntervalos = {QStringLiteral("5"),  QStringLiteral("10"),
                                 QStringLiteral("15"), QStringLiteral("30"),
                                 QStringLiteral("40"), QStringLiteral("Personalizado")};
const QString kTempSeg = QStringLiteral("Intervalo (Minutos)");
const QString kSalvarTemp = QStringLiteral("Usar APPDATA temporariamente");
const QString kPessoal = QStringLiteral("Informações pessoais");
const QString kNome = QStringLiteral("Seu nome:");
const QString kIdioma = QStringLiteral("Idioma");
const QString kSelecIdioma = QStringLiteral("Idioma:");
const QString kPortugues = QStringLiteral("Português  Brasileiro (Padrão)");

const QString kAjudaEditor = QStringLiteral(
    "Ativa a edição do código da apresentação.\nRecomendamos que visite nossa DocWiki antes de "
    "realizar quaisquer alterações no código.");
const QString kAjudaAtualizar = QStringLiteral(
    "Libera a aplicação da atualização diretamente pelo código.\nAtenção: Ative esta "
    "funcionalidade apenas se você possuir conhecimentos avançados no Folhavista");
const QString kAjudaEstilo = QStringLiteral("Escolha o estilo da borda da aplicação.");
const QString kAjudaCor = QStringLiteral(
    "Fique atento com a cor escolhida!\nDependendo da cor, sua experiência visual poderá não ser "
    "como o esperado!");
const QString kAjudaCopia =
    QStringLiteral("Salva uma cópia de segurança de sua apresentação automaticamente.");
const QString kAjudaAppData = QStringLiteral(
    "Usar pasta %APPDATA%\\Tramontela\\Folhavista\\TEMP para pré-carregar os arquivos da "
    "apresentação caso ainda não tenha sido salva.\nCaso você desmarque esta opção, será "
    "mostrada uma caixa para salvar sua apresentação ao iniciar o programa.");
const QString kAvisoBeta = QStringLiteral(
    "Atenção!\nEsta é apenas uma versão BETA do Folhavista.\nApós a próxima atualização suas "
    "configurções personalizadas serão perdidas.");
const QString kAvisoNaoSalvas = QStringLiteral(
    "Atenção!\nSuas configurações não serão salvas para futuras execuções deste programa.");
const QString kTituloRestaurar = QStringLiteral("Folhavista - Aviso");
const QString kPerguntaRestaurar = QStringLiteral(
    "Você está certo disso?\nEsta ação restaurará todas as configurações às configurações de "
    "instalação!");

constexpr int kLargura = 552;
constexpr int kAltura = 533;
constexpr int kTamTexto = 16;
constexpr int kTamGrupo = 18;
constexpr int kTamCampo = 14;
constexpr double kFonteMin = 8;
constexpr double kFonteMax = 64;
// Range of the custom backup interval in minutes; the spin box starts at the minimum.
constexpr int kMinutosMin = 5;
constexpr int kMinutosMax = 120;
constexpr int kLinhaDarkorange = 30;
// aplicarEsquemaClaro makes the tab area 10 px narrower and 8 px taller, so 561 x 441 becomes 551
// x 449.
constexpr int kEsquemaClaroLargura = -10;
constexpr int kEsquemaClaroAltura = 8;

// Sizes as the settings' number box writes them: 16, 16.5 -- no trailing zeros.
class CaixaTamanho : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    // 'g' with FloatingPointShortest prints the fewest digits that read back as the same value, in
    // the widget's locale: 16.00 shows as "16" and 16.50 as "16.5".
    QString textFromValue(double valor) const override {
        return locale().toString(valor, 'g', QLocale::FloatingPointShortest);
    }
};

// Starts from the control's own font, so the family it inherited is kept and only the pixel size
// and weight change.
QFont fonte(const QWidget* controle, int tamanho, bool negrito = false) {
    QFont f = controle->font();
    f.setPixelSize(tamanho);
    f.setBold(negrito);
    return f;
}

template <typename Controle>
Controle* criar(const char* nome, const QRect& area, QWidget* pai, int tamanhoFonte = kTamTexto) {
    auto* controle = new Controle(pai);
    controle->setObjectName(QLatin1String(nome));
    controle->setGeometry(area);
    controle->setFont(fonte(controle, tamanhoFonte));
    return controle;
}

QLabel* rotulo(const char* nome, const QString& texto, const QRect& area, QWidget* pai) {
    auto* r = criar<QLabel>(nome, area, pai);
    r->setText(texto);
    return r;
}

QCheckBox* caixa(const char* nome, const QString& texto, const QRect& area, QWidget* pai) {
    auto* c = criar<QCheckBox>(nome, area, pai);
    c->setText(texto);
    return c;
}

QGroupBox* grupo(const char* nome, const QString& texto, const QRect& area, QWidget* pai) {
    // Group titles use the larger 18 px size.
    auto* g = criar<QGroupBox>(nome, area, pai, kTamGrupo);
    g->setTitle(texto);
    return g;
}

// Help buttons show their text in a message box.
QPushButton* ajuda(const char* nome, const QRect& area, QWidget* pai, const QString& mensagem) {
    auto* bt = criar<QPushButton>(nome, area, pai);
    bt->setText(kAjuda);
    bt->setFont(fonte(bt, kTamTexto, true));
    // The message is captured by value and the button is the context, so the connection ends with
    // the button.
    QObject::connect(bt, &QPushButton::clicked, bt, [mensagem] { interacao().mensagem(mensagem); });
    return bt;
}

// Footer buttons: one rounded corner on the outer buttons, a slight one on the middle button.
QPushButton* botaoRodape(const char* nome, const QString& texto, const QRect& area, QWidget* pai,
                         const char* cantos) {
    auto* bt = criar<QPushButton>(nome, area, pai);
    bt->setText(texto);
    // The cantos text is placed at %1 inside the normal-state rule. For example, "border-radius:
    // 3px;" gives the middle button slightly rounded corners.
    bt->setStyleSheet(QStringLiteral("QPushButton { background-color: #FFFFFF; color: #333333; "
                                     "border: 1px solid #FFA500; %1 }"
                                     "QPushButton:hover { background-color: #FFF3E0; }"
                                     "QPushButton:pressed { background-color: #FFA500; "
                                     "color: #FFFFFF; }")
                          .arg(QLatin1String(cantos)));
    return bt;
}
}  // namespace

TfrmConfig::TfrmConfig(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmConfig"));
    usarFonteDasJanelas(*this);
    setWindowTitle(kTitulo);
    setFixedSize(kLargura, kAltura);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);

    // The tab pages below are added in order: Desenvolvimento, Aparência, Informações. abrirNaAba
    // and abrirConfig look them up by index.
    abasConf = criar<QTabWidget>("abasConf", {0, 0, 561, 441}, this);
    abasConf->tabBar()->setExpanding(true);
    abasConf->setDocumentMode(false);
    criarAbaDesenv();
    criarAbaAparencia();
    criarAbaInfo();
    // The window opens on the appearance tab.
    abasConf->setCurrentIndex(AbaAparencia);
    criarBotoesRodape();
    // One-shot flag: while it is true, the next toggle of cbDefPad skips its warning and clears
    // the flag.
    ignorarDefPad = false;
}

void TfrmConfig::criarBotoesRodape() {
    cbDefPad = caixa("cbDefPad", kDefPad, {24, 448, 497, 27}, this);
    btCancelar = botaoRodape("btCancelar", kCancelar, {128, 488, 89, 33}, this,
                             "border-bottom-left-radius: 10px;");
    btSalvar = botaoRodape("btSalvar", kSalvar, {224, 488, 80, 33}, this, "border-radius: 3px;");
    btRestaurar = botaoRodape("btRestaurar", kRestaurar, {312, 488, 89, 33}, this,
                              "border-bottom-right-radius: 10px;");
    connect(cbDefPad, &QCheckBox::toggled, this, &TfrmConfig::cbDefPadChange);
    connect(btCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(btSalvar, &QPushButton::clicked, this, &TfrmConfig::btSalvarClick);
    connect(btRestaurar, &QPushButton::clicked, this, &TfrmConfig::btRestaurarClick);
}

void TfrmConfig::criarAbaDesenv() {
    abaDesenv = new QWidget(abasConf);
    abaDesenv->setObjectName(QStringLiteral("abaDesenv"));
    abasConf->addTab(abaDesenv, kAbaDesenv);

    cxCodigo = grupo("cxCodigo", kCodigo, {8, 8, 537, 121}, abaDesenv);
    cbAtivarEditor = caixa("cbAtivarEditor", kAtivarEditor, {24, 40, 120, 19}, cxCodigo);
    btAjudaEditor = ajuda("btAjudaEditor", {136, 40, 25, 22}, cxCodigo, kAjudaEditor);
    cbAtualizarCod = caixa("cbAtualizarCod", kAtualizarCod, {24, 72, 305, 25}, cxCodigo);
    btAjudaAtualizar = ajuda("btAjudaAtualizar", {320, 72, 25, 22}, cxCodigo, kAjudaAtualizar);

    cxPadrao = grupo("cxPadrao", kPadroes, {8, 136, 537, 209}, abaDesenv);
    lblTamFonte = rotulo("lblTamFonte", kTamFonte, {24, 40, 193, 25}, cxPadrao);
    cxTamFonte = criar<CaixaTamanho>("cxTamFonte", {208, 40, 273, 25}, cxPadrao, kTamCampo);
    // QDoubleSpinBox::setValue clamps to this range, so a stored size of 100 is shown as 64.
    cxTamFonte->setRange(kFonteMin, kFonteMax);
    cxTamFonte->setDecimals(2);
    cxTamFonte->setValue(16);
    cbMostrarTransp = caixa("cbMostrarTransp", kMostrarTransp, {24, 80, 481, 25}, cxPadrao);
    cbMostrarTransp->setChecked(true);
    cbMostrarLogo = caixa("cbMostrarLogo", kMostrarLogo, {24, 120, 489, 25}, cxPadrao);
    cbMostrarLogo->setChecked(true);
    cbMostrarData = caixa("cbMostrarData", kMostrarData, {24, 160, 489, 25}, cxPadrao);
}

void TfrmConfig::criarAbaAparencia() {
    abaAparencia = new QWidget(abasConf);
    abaAparencia->setObjectName(QStringLiteral("abaAparencia"));
    abasConf->addTab(abaAparencia, kAbaAparencia);

    Caixa2 = grupo("Caixa2", kOpcoesVisuais, {8, 8, 537, 225}, abaAparencia);
    lblEstilo = rotulo("lblEstilo", kEstilo, {16, 32, 105, 17}, Caixa2);
    btAjudaEstilo = ajuda("btAjudaEstilo", {64, 32, 17, 17}, Caixa2, kAjudaEstilo);
    csEstilo = criar<QComboBox>("csEstilo", {128, 32, 329, 22}, Caixa2, kTamCampo);
    csEstilo->addItems(kEstilos);
    csEstilo->setCurrentIndex(0);
    lblCorTema = rotulo("lblCorTema", kCorTema, {16, 72, 73, 25}, Caixa2);
    btAjudaCor = ajuda("btAjudaCor", {88, 72, 25, 22}, Caixa2, kAjudaCor);
    listaCorTema = criar<ListaCores>("listaCorTema", {128, 72, 329, 137}, Caixa2, kTamCampo);
    // Starts on row kLinhaDarkorange of the colour list; mostrarPreferencias later replaces it
    // through definirCor.
    listaCorTema->setCurrentRow(kLinhaDarkorange);
}

void TfrmConfig::criarAbaInfo() {
    abaInfo = new QWidget(abasConf);
    abaInfo->setObjectName(QStringLiteral("abaInfo"));
    abasConf->addTab(abaInfo, kAbaInfo);

    cxDiretorio = grupo("cxDiretorio", kOpcoesCriacao, {8, 8, 537, 217}, abaInfo);
    cbSalvarAuto = caixa("cbSalvarAuto", kSalvarAuto, {24, 32, 209, 27}, cxDiretorio);
    btAjudaCopia = ajuda("btAjudaCopia", {232, 32, 33, 25}, cxDiretorio, kAjudaCopia);
    btApresTemp = caixa("btApresTemp", kApresTemp, {72, 64, 265, 19}, cxDiretorio);
    lblIntervalo = rotulo("lblIntervalo", kIntervalo, {72, 88, 217, 25}, cxDiretorio);
    lsSelecInter = criar<QListWidget>("lsSelecInter", {296, 88, 200, 41}, cxDiretorio, kTamCampo);
    lsSelecInter->addItems(kIntervalos);
    // Row -1 leaves no interval selected, and preferencias then stores -1 as entradaIntervalo.
    lsSelecInter->setCurrentRow(-1);
    lblTempSeg = rotulo("lblTempSeg", kTempSeg, {72, 136, 209, 25}, cxDiretorio);
    edtTempSeg = criar<QSpinBox>("edtTempSeg", {296, 136, 201, 22}, cxDiretorio, kTamCampo);
    edtTempSeg->setRange(kMinutosMin, kMinutosMax);
    edtTempSeg->setValue(kMinutosMin);
    cbSalvarTemp = caixa("cbSalvarTemp", kSalvarTemp, {24, 176, 257, 19}, cxDiretorio);
    cbSalvarTemp->setChecked(true);
    btAjudaAppData = ajuda("btAjudaAppData", {280, 176, 25, 22}, cxDiretorio, kAjudaAppData);

    cxPessoal = grupo("cxPessoal", kPessoal, {8, 232, 537, 89}, abaInfo);
    lblNome = rotulo("lblNome", kNome, {16, 35, 89, 33}, cxPessoal);
    edtNomeLicen = criar<QLineEdit>("edtNomeLicen", {104, 38, 393, 27}, cxPessoal, kTamCampo);
    // The name field starts from the initial preferences and is read back into nomeUsuario by
    // preferencias.
    edtNomeLicen->setText(Preferencias::iniciais().nomeUsuario);

    cxIdioma = grupo("cxIdioma", kIdioma, {8, 328, 537, 81}, abaInfo);
    lblSelecIdioma = rotulo("lblSelecIdioma", kSelecIdioma, {16, 32, 120, 25}, cxIdioma);
    cbSelecIdioma = criar<QComboBox>("cbSelecIdioma", {104, 32, 393, 25}, cxIdioma, kTamCampo);
    cbSelecIdioma->addItem(kPortugues);
    cbSelecIdioma->setCurrentIndex(0);
}

// Mirrors mostrarPreferencias field by field; a new setting needs a line in both methods, or it
// will be lost on one side.
Preferencias TfrmConfig::preferencias() const {
    Preferencias p;
    p.ativarEditor = cbAtivarEditor->isChecked();
    p.atualizarCodigo = cbAtualizarCod->isChecked();
    p.tamanhoFonte = cxTamFonte->value();
    p.mostrarTransp = cbMostrarTransp->isChecked();
    p.mostrarLogo = cbMostrarLogo->isChecked();
    p.mostrarData = cbMostrarData->isChecked();
    p.estiloInterface = csEstilo->currentIndex();
    p.corTema = listaCorTema->cor();
    p.salvarAuto = cbSalvarAuto->isChecked();
    p.incluirNaoSalvas = btApresTemp->isChecked();
    p.entradaIntervalo = lsSelecInter->currentRow();
    p.minutosPersonalizados = edtTempSeg->value();
    p.usarAppData = cbSalvarTemp->isChecked();
    p.nomeUsuario = edtNomeLicen->text();
    p.idioma = cbSelecIdioma->currentIndex();
    return p;
}

void TfrmConfig::mostrarPreferencias(const Preferencias& p) {
    cbAtivarEditor->setChecked(p.ativarEditor);
    cbAtualizarCod->setChecked(p.atualizarCodigo);
    cxTamFonte->setValue(p.tamanhoFonte);
    cbMostrarTransp->setChecked(p.mostrarTransp);
    cbMostrarLogo->setChecked(p.mostrarLogo);
    cbMostrarData->setChecked(p.mostrarData);
    csEstilo->setCurrentIndex(p.estiloInterface);
    listaCorTema->definirCor(p.corTema);
    cbSalvarAuto->setChecked(p.salvarAuto);
    btApresTemp->setChecked(p.incluirNaoSalvas);
    // The stored row number is used as it stands, so -1 again leaves no interval selected.
    lsSelecInter->setCurrentRow(p.entradaIntervalo);
    edtTempSeg->setValue(p.minutosPersonalizados);
    cbSalvarTemp->setChecked(p.usarAppData);
    edtNomeLicen->setText(p.nomeUsuario);
    cbSelecIdioma->setCurrentIndex(p.idioma);
}

void TfrmConfig::abrirNaAba(int aba) {
    // The window is shown and brought forward before the tab is chosen, so a call while it is
    // hidden still opens it on that tab.
    show();
    raise();
    activateWindow();
    abasConf->setCurrentIndex(aba);
}

void TfrmConfig::aplicarEsquemaClaro() {
    abasConf->resize(abasConf->width() + kEsquemaClaroLargura,
                     abasConf->height() + kEsquemaClaroAltura);
}

void TfrmConfig::aplicarConfiguracaoEditor() {
    // Reads the editor options from the configuration text in mmConfig, not from the controls, so
    // it reflects only what was last saved. It needs frmCodigo and frmSobre to exist.
    const ConfiguracaoEditor editor = configuracaoEditor(mmConfig);
    frmCodigo->definirEditavel(editor.editorAtivo);
    // Updating from code is enabled by its own setting, separately from the memos becoming
    // editable.
    frmCodigo->btAlterar->setEnabled(editor.atualizacaoCodigo);
    frmSobre->lblLicencProg->setText(editor.nomeUsuario);
}

void TfrmConfig::cbDefPadChange(bool marcado) {
    if (ignorarDefPad) {
        ignorarDefPad = false;
        return;
    }
    // Checking the box shows the beta warning; unchecking it warns that the settings will not
    // persist.
    interacao().mensagem(marcado ? kAvisoBeta : kAvisoNaoSalvas);
}

void TfrmConfig::btSalvarClick() {
    // mmConfig must be updated first, because aplicarConfiguracaoEditor reads from it.
    mmConfig = gravarConfiguracao(preferencias());
    aplicarConfiguracaoEditor();
    // A failure here leaves the window open; the error reaches the top-level handler.
    if (cbDefPad->isChecked())
        codificacaoConfig = salvarConfiguracao(raizDadosUsuario(), mmConfig, codificacaoConfig);
    close();
}

void TfrmConfig::btRestaurarClick() {
    if (interacao().perguntar(kTituloRestaurar, kPerguntaRestaurar, BotoesPergunta::SimNao) ==
        Resposta::Sim)
        mostrarPreferencias(Preferencias::padroes());
}

void TfrmConfig::showEvent(QShowEvent* evento) {
    // Centring happens before the base show, so the window first appears already over the main
    // window.
    centrarNaPrincipal(*this);
    QWidget::showEvent(evento);
}
