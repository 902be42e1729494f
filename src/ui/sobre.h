#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

class BotaoPlano;
class IndicadorOcupado;
class QLabel;
class QTimer;

// The about window: program, version, maker, the user's name, the encryption library's version
// and the buttons to the maker's pages.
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

    int numeroVersao = 0;
    QString textoAquisicao;
    QString urlInstalador;

    // Addresses of the maker's pages, from the program's settings.
    static QUrl enderecoSite();
    static QUrl enderecoRedeSocial();

    // Start-up: the "Extensões:" row with the encryption library's version, the window and its
    // buttons 33 lower to make room for it.
    void mostrarExtensoes(const QString& versao);

    void aplicarEsquemaClaro();

    void btSiteClick();
    void btFacebookClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLabel* criarRotulo(const char* nome, const QString& texto, const QRect& area);
    BotaoPlano* criarBotao(const char* nome, const char* nomeRotulo, const QString& texto,
                           const QRect& area, int cantos);
    void definirCores(QRgb fundo, QRgb texto);

    QList<QLabel*> m_rotulos;
};
