/*
 * Connects the main window's help-link buttons and auxiliary-window buttons to their actions.
 * Every click runs through comoManipulador. A help link is passed to the replaceable
 * AbridorEndereco, or to QDesktopServices when that is empty, and a waiting message follows. The
 * other buttons bring an existing window to the front or open the settings window on a given tab.
 */
#include "ui/comandosauxiliares.h"

#include <QDesktopServices>
#include <QTabWidget>

#include "platform/interacao.h"
#include "ui/aplicacao.h"
#include "ui/botaoplano.h"
#include "ui/codigo.h"
#include "ui/configuracoes.h"
#include "ui/cript.h"
#include "ui/enderecos.h"
#include "ui/janelas.h"
#include "ui/principal.h"
#include "ui/sobre.h"

namespace {
const QString kAguardeSite = QStringLiteral("Por favor, aguarde enquanto nosso site é aberto!");
const QString kAguardeDocWiki = QStringLiteral(
    "Por favor, aguarde enquanto nossa central de ajuda e conhecimento\nà "
    "respeito do Folhavista é aberta!");
const QString kAguardeSuporte =
    QStringLiteral("Por favor, aguarde enquanto nossa central de suporte é aberta!");
const QString kAguardeEmail =
    QStringLiteral("Por favor, aguarde enquanto o email oficial de suporte é aberto!");

// A function-local static, built on first use and replaced by definirAbridorEndereco.
AbridorEndereco& abridor() {
    static AbridorEndereco atual;
    return atual;
}

// The result of the request is not examined: the waiting message follows either way.
void abrirComAviso(const QUrl& endereco, const QString& aviso) {
    // An empty std::function tests false, which selects the system opener.
    if (abridor())
        abridor()(endereco);
    else
        QDesktopServices::openUrl(endereco);
    interacao().mensagem(aviso);
}

void mostrar(QWidget* janela) {
    // A window that has not been created yet makes the click do nothing.
    if (!janela) return;
    janela->show();
    janela->raise();
    janela->activateWindow();
}

void abrirConfig(QWidget* TfrmConfig::*aba) {
    if (!frmConfig) return;
    // The tab is passed as a member pointer and looked up by indexOf, so the result does not
    // depend on the order of the tabs.
    frmConfig->abrirNaAba(frmConfig->abasConf->indexOf(frmConfig->*aba));
}

// A click handler: a failure is reported and the program goes on.
template <typename Acao>
void aoClicar(BotaoPlano* botao, TfrmPrincipal& principal, Acao acao) {
    // Using principal as the context drops the connection when the main window is destroyed; acao
    // is captured by value.
    QObject::connect(botao, &BotaoPlano::clicked, &principal, [acao] { comoManipulador(acao); });
}
}  // namespace

void definirAbridorEndereco(AbridorEndereco novo) {
    abridor() = std::move(novo);
}

void ligarComandosAuxiliares(TfrmPrincipal& p) {
    aoClicar(p.btAjudaOnline, p, [] { abrirComAviso(enderecoSite(), kAguardeSite); });
    aoClicar(p.btDocWiki, p, [] { abrirComAviso(enderecoDocWiki(), kAguardeDocWiki); });
    aoClicar(p.btCentralSup, p, [] { abrirComAviso(enderecoSuporte(), kAguardeSuporte); });
    aoClicar(p.btEmail, p, [] { abrirComAviso(enderecoEmailSuporte(), kAguardeEmail); });
    aoClicar(p.btSobre, p, [] { mostrar(frmSobre); });
    aoClicar(p.btInformacoes, p, [] { abrirConfig(&TfrmConfig::abaInfo); });
    aoClicar(p.btConfig, p, [] { abrirConfig(&TfrmConfig::abaDesenv); });
    aoClicar(p.btVisualizarCodigo, p, [] { mostrar(frmCodigo); });
    aoClicar(p.btSalvarCript, p, [] { mostrar(frmCript); });
}
