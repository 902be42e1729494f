#pragma once

#include <QStringList>
#include <QWidget>

#include "app/configuracao.h"

class Documento;
class QLabel;
class QTimer;
class QToolButton;
class Retangulo;

// Folder the automatic backups go to when the configuration keeps them out of the
// application-data folder; chosen by the user at the end of start-up.
extern QString dirCopiaSeg;

// A circular busy indicator: a ring of dots turning while it is visible.
class IndicadorOcupado : public QWidget {
    Q_OBJECT

public:
    explicit IndicadorOcupado(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    QTimer* m_passo;
    int m_fase = 0;
};

// The loading window: runs the seven start-up steps, one per tick of tmConfigurar, telling the
// user in lblEstado what is being done. It holds the start-up folders and flags.
class TfrmCarregar : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmCarregar)

public:
    // Numbers of the steps, in the order they run.
    enum Etapa {
        EtapaPastas = 0,
        EtapaModelos = 1,
        EtapaConfiguracao = 2,
        EtapaArquivo = 3,
        EtapaExtensoes = 4,
        EtapaInterface = 5,
        EtapaExibicao = 6,
        EtapaConcluida = 7,
    };

    explicit TfrmCarregar(Documento& doc, QWidget* parent = nullptr);

    Retangulo* corFundoCarr = nullptr;
    QLabel* lblEstado = nullptr;
    IndicadorOcupado* AniIndicator1 = nullptr;
    QTimer* tmConfigurar = nullptr;
    QToolButton* btFechar = nullptr;
    QLabel* ImgCapa = nullptr;

    QString dirConfig;
    QString dirAplicativo;
    QString dirAtualizacao;
    EstadoInicio estado;
    // Number of the next step to run.
    int etapaCarga = EtapaPastas;

    // The command-line arguments after the program name; the first names a file to open.
    void definirArgumentos(const QStringList& argumentos) { m_argumentos = argumentos; }

    // The next tick comes `ms` after the call.
    void definirIntervalo(int ms);

    // Runs the step numbered etapaCarga. A step that fails still moves etapaCarga on, so it
    // does not run again on every tick; the error then reaches the top-level handler.
    void executarEtapa();

    void prepararPastasUsuario();       // 0
    void gravarModelosIniciais();       // 1
    void aplicarConfiguracaoUsuario();  // 2
    void abrirArquivoArgumento();       // 3
    void lerExtensoes();                // 4
    void ajustarInterface();            // 5
    void exibirPrincipal();             // 6 and any higher value

    // Asks for the backup folder until the user confirms one, then starts the backup timer.
    void escolherDirCopiaSeg();

    void tmConfigurarTimer() { executarEtapa(); }
    void btFecharClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void definirEstado(const QString& texto);
    void concluirExibicao();

    Documento& m_doc;
    QStringList m_argumentos;
};
