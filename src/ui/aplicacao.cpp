/*
 * Sets up and runs the application, and routes every escaping exception to the user's error dialog
 * instead of ending the program. Event handlers, the message loop and start-up all send their
 * failures to relatarExcecaoAtual, which picks the message by exception type.
 */
#include "ui/aplicacao.h"

#include <QStyleFactory>
#include <exception>

#include "document/documento.h"
#include "document/erro.h"
#include "platform/interacao.h"
#include "ui/carregar.h"
#include "ui/interacaoqt.h"
#include "ui/janelas.h"
#include "ui/principal.h"

namespace {
const QString kNomeAplicacao = QStringLiteral("Folhavista");
const QString kOrganizacao = QStringLiteral("Tramontela");
const QString kEstiloBase = QStringLiteral("Fusion");
}  // namespace

void comoManipulador(const std::function<void()>& manipulador) {
    try {
        manipulador();
    } catch (...) {
        relatarExcecaoAtual();
    }
}

void relatarExcecaoAtual() {
    QString texto;
    try {
        // Rethrows the exception being handled so its type can be matched; Erro is tried before
        // std::exception.
        throw;
    } catch (const Erro& e) {
        texto = e.texto();
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    } catch (...) {
        // Anything else becomes an error with an empty message.
    }
    interacao().erro(textoComPonto(texto));
}

AplicacaoFolhavista::AplicacaoFolhavista(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacaoFolhavista::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        relatarExcecaoAtual();
    }
    // A failed event counts as unhandled.
    return false;
}

int executarAplicacao(int argc, char** argv) {
    AplicacaoFolhavista app(argc, argv);
    QApplication::setApplicationName(kNomeAplicacao);
    QApplication::setOrganizationName(kOrganizacao);
    QApplication::setStyle(QStyleFactory::create(kEstiloBase));
    InteracaoQt interacaoQt;
    // The interaction object lives on this function's stack, so it is unset below before that
    // object goes away. The document and the windows are destroyed at the end of the try block,
    // while it is still set.
    definirInteracao(&interacaoQt);
    try {
        Documento doc;
        Janelas janelas(doc);
        frmCarregar->definirArgumentos(QApplication::arguments().mid(1));
        frmPrincipal->show();
        QApplication::exec();
    } catch (...) {
        relatarExcecaoAtual();
    }
    definirInteracao(nullptr);
    return 0;
}
