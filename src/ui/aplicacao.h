#pragma once

#include <QApplication>
#include <functional>

// The application object with the top-level error handler: whatever escapes an event handler
// or a timer is shown in the error dialog, and the program goes on.
class AplicacaoFolhavista : public QApplication {
    Q_OBJECT

public:
    AplicacaoFolhavista(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
};

// Shows the exception being handled through interacao().erro, with the full-stop rule. Call it
// only from a catch block.
void relatarExcecaoAtual();

// Runs an event handler: a failure is reported and the program goes on.
void comoManipulador(const std::function<void()>& manipulador);

// Entry point: creates the application and the eight windows, runs the message loop. Returns 0.
int executarAplicacao(int argc, char** argv);
