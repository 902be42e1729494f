#pragma once

#include <QString>

// Buttons of a question box; the answer is the button the user chose (closing the box counts
// as the last button offered: Não for Yes/No, Cancelar for Yes/No/Cancel).
enum class Resposta { Sim, Nao, Cancelar };
enum class BotoesPergunta { SimNao, SimNaoCancelar };

// Every question, message and file or folder dialog of the program goes through here, so that
// tests can script the user's answers. The real implementation lives in ui/.
class Interacao {
public:
    virtual ~Interacao() = default;

    // System question box with the question icon and no owner window.
    virtual Resposta perguntar(const QString& titulo, const QString& texto,
                               BotoesPergunta botoes) = 0;
    // Simple information box with an OK button; returns when closed.
    virtual void mensagem(const QString& texto) = 0;
    // The error dialog (the full-stop rule is applied by the caller: see textoComPonto).
    virtual void erro(const QString& texto) = 0;
    // File and folder dialogs; an empty result means the user cancelled.
    virtual QString abrirArquivo(const QString& titulo, const QString& filtro,
                                 const QString& pastaInicial) = 0;
    virtual QString salvarArquivo(const QString& titulo, const QString& filtro,
                                  const QString& nomeInicial) = 0;
    virtual QString escolherPasta(const QString& titulo, const QString& pastaInicial) = 0;
};

// The implementation in force. The program installs the Qt one at start; tests install a
// scripted one. Not owned.
Interacao& interacao();
void definirInteracao(Interacao* implementacao);
