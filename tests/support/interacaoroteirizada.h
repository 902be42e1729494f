#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/interacao.h"

// Answers the program's questions and dialogs from a script, in order, and records everything
// it was asked. Installed for the lifetime of the object.
class InteracaoRoteirizada : public Interacao {
public:
    struct Pedido {
        QString tipo;    // "perguntar", "mensagem", "erro", "abrir", "salvar", "pasta"
        QString titulo;  // caption or dialog title (empty for mensagem/erro)
        QString texto;   // text, filter or initial name
    };

    InteracaoRoteirizada();
    ~InteracaoRoteirizada() override;

    // Queue answers: a Resposta for perguntar, a QString (empty = cancel) for the dialogs.
    void responder(Resposta r) { m_respostas.append(QVariant::fromValue(static_cast<int>(r))); }
    void responder(const QString& caminho) { m_respostas.append(caminho); }

    const QList<Pedido>& pedidos() const { return m_pedidos; }
    QStringList mensagens() const;  // texts of mensagem calls, in order
    QStringList erros() const;      // texts of erro calls, in order
    int respostasRestantes() const { return m_respostas.size(); }
    void limpar() { m_pedidos.clear(); }

    Resposta perguntar(const QString& titulo, const QString& texto, BotoesPergunta botoes) override;
    void mensagem(const QString& texto) override;
    void erro(const QString& texto) override;
    QString abrirArquivo(const QString& titulo, const QString& filtro,
                         const QString& pastaInicial) override;
    QString salvarArquivo(const QString& titulo, const QString& filtro,
                          const QString& nomeInicial) override;
    QString escolherPasta(const QString& titulo, const QString& pastaInicial) override;

private:
    QVariant proxima(const char* tipo);

    QList<QVariant> m_respostas;
    QList<Pedido> m_pedidos;
    Interacao* m_anterior = nullptr;
};
