#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class Baixador;
class BotaoPlano;
class IndicadorOcupado;
class QLabel;
class QTimer;

// The about window: program, version, maker, the user's name, the encryption library's version,
// the buttons to the maker's pages and the update check.
//
// The check: "Atualizar" hides the buttons and shows the status; after pausaInicial, Controle
// runs verificarAtualizacao on its second tick; that fetches the manifest and either reports the
// program up to date or shows textoAquisicao for pausaAquisicao and then runs baixarInstalador,
// which fetches the installer and its signature and starts it only when the maker's key signed
// it. Downloads wait in a local event loop, so the window keeps painting and taking input.
// Every failure returns the window to idle and throws Erro for the top-level handler.
class TfrmSobre : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmSobre)

public:
    explicit TfrmSobre(QWidget* parent = nullptr);

    QLabel* lblProg = nullptr;
    QLabel* lblNomeProg = nullptr;
    QLabel* lblVersao = nullptr;
    QLabel* lblVersaoProg = nullptr;
    QLabel* lblDesenvolvedor = nullptr;
    QLabel* lblDesenvolvedorProg = nullptr;
    QLabel* lblLicenc = nullptr;
    QLabel* lblLicencProg = nullptr;
    QLabel* imgLogo = nullptr;
    IndicadorOcupado* Indicador = nullptr;
    QLabel* lblExt = nullptr;
    QLabel* lblExtNome = nullptr;
    BotaoPlano* btAtualizar = nullptr;
    BotaoPlano* btSite = nullptr;
    BotaoPlano* btFacebook = nullptr;
    QLabel* lblEstado = nullptr;
    QStringList mmDados;
    QTimer* Controle = nullptr;
    // The pauses before Controle starts and before the installer is fetched.
    QTimer* pausaInicial = nullptr;
    QTimer* pausaAquisicao = nullptr;
    Baixador* gerWebArq = nullptr;

    int numeroVersao = 0;
    QString textoAquisicao;
    QString urlInstalador;
    int ciclosControle = 0;

    // Starts the verified installer and ends the application. Tests put an observer in its place.
    std::function<void(const QString& instalador)> iniciarInstalador;

    // Addresses of the maker's pages, from the program's settings.
    static QUrl enderecoSite();
    static QUrl enderecoRedeSocial();

    // Start-up: the "Extensões:" row with the encryption library's version, the window and its
    // buttons 33 lower to make room for it.
    void mostrarExtensoes(const QString& versao);

    void aplicarEsquemaClaro();

    void btSiteClick();
    void btFacebookClick();

    void btAtualizarClick();
    void ControleTimer();
    void verificarAtualizacao();
    void baixarInstalador();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLabel* criarRotulo(const char* nome, const QString& texto, const QRect& area);
    BotaoPlano* criarBotao(const char* nome, const char* nomeRotulo, const QString& texto,
                           const QRect& area, int cantos);
    void definirCores(QRgb fundo, QRgb texto);
    // Buttons shown again, status and indicator hidden, no timer of the check running.
    void voltarAoRepouso();

    QList<QLabel*> m_rotulos;
};
