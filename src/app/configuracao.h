#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class Documento;

// Start-up flags that the configuration sets and later steps read.
struct EstadoInicio {
    bool configEncontrada = false;
    bool bordaSistema = false;
    bool estiloComandosPadrao = false;
    bool copiaAppData = true;
    bool copiaNaoSalvas = false;
};

// The controls the configuration spreads over the windows. The windows implement it; tests
// record the calls. Each call sets the control through its setter, so its change handler runs
// when the value really changes.
class AlvoConfiguracao {
public:
    virtual ~AlvoConfiguracao() = default;

    virtual void definirEditorAtivo(bool ativo) = 0;          // cbAtivarEditor, memos editable
    virtual void definirAtualizacaoCodigo(bool ativa) = 0;    // cbAtualizarCod, btAlterar
    // cxTamFonte, lblTranspTexto, tamFonteEfetivo, edtTamFonte and baTamFonte.
    virtual void definirTamanhoFonte(double tamanho) = 0;
    virtual void definirMostrarTransp(bool ligada) = 0;       // cbMostrarTransp, opMostrarTLTransp
    virtual void definirMostrarLogo(bool ligada) = 0;         // cbMostrarLogo, opMostrarLogoTL
    virtual void definirMostrarData(bool ligada) = 0;         // cbMostrarData, opMostrarDataAtual
    // Interface style 0..3 (csEstilo and the main window); corTema only for style 3.
    virtual void definirEstiloInterface(int estilo, quint32 corTema) = 0;
    virtual void definirSalvarAuto(bool ligado) = 0;          // cbSalvarAuto; off stops tmCopiaSeg
    // lsSelecInter entry; minutosPersonalizados is shown in edtTempSeg when entry is 5.
    virtual void definirIntervaloCopia(int entrada, int minutosPersonalizados, int intervaloMs) = 0;
    virtual void definirIncluirNaoSalvas() = 0;               // btApresTemp ticked
    virtual void definirUsarAppData(bool usar) = 0;           // false clears cbSalvarTemp;
                                                              // true starts tmCopiaSeg
    virtual void definirNomeUsuario(const QString& nome) = 0; // edtNomeLicen, lblLicencProg
    virtual void definirIdioma(int indice) = 0;               // cbSelecIdioma, Idioma "pt"
    virtual void marcarComoPadrao() = 0;                      // ignorarDefPad, cbDefPad ticked
};

// What the settings window shows: the source of the 15 configuration lines.
struct Preferencias {
    bool ativarEditor = false;
    bool atualizarCodigo = false;
    double tamanhoFonte = 16;
    bool mostrarTransp = true;
    bool mostrarLogo = true;
    bool mostrarData = false;
    int estiloInterface = 0;
    quint32 corTema = 0xFFFF8C00;  // Darkorange
    bool salvarAuto = false;
    bool incluirNaoSalvas = false;
    int entradaIntervalo = -1;  // lsSelecInter, -1 = none selected
    int minutosPersonalizados = 5;
    bool usarAppData = true;
    QString nomeUsuario = QStringLiteral("Equipe de desenvolvimento Tramontela");
    int idioma = 0;

    static Preferencias iniciais();  // the settings window as designed
    static Preferencias padroes();   // what "Restaurar" sets
};

inline constexpr int kLinhasConfiguracao = 15;

extern const QString kErroConfigCurta;     // ERRO 001000
extern const QString kErroConfigAplicar;   // ERRO 001001
extern const QString kErroConfigSalvar;    // ERRO 001002

// Applies the configuration lines in order, writing the stylesheet lines it owns into `doc`.
// Throws Erro(kErroConfigAplicar) at the first bad line; what came before stays applied.
void aplicarConfiguracao(const QStringList& linhas, Documento& doc, EstadoInicio& estado,
                         AlvoConfiguracao& alvo, const QLocale& locale = QLocale());

// The 15 lines for the given preferences.
QStringList gravarConfiguracao(const Preferencias& p, const QLocale& locale = QLocale());

// Lines 0, 1 and 13 as the editor applies them at once after "Salvar".
struct ConfiguracaoEditor {
    bool editorAtivo = false;
    bool atualizacaoCodigo = false;
    QString nomeUsuario;
};
ConfiguracaoEditor configuracaoEditor(const QStringList& linhas);

// Path of CONF.conf under the per-user root (empty root: throws Erro(kErroConfigSalvar)).
QString caminhoConfiguracao(const QString& raiz);
