#pragma once

#include "platform/interacao.h"

// The program's questions, messages and file dialogs as Qt dialogs: the only place that uses
// QMessageBox and QFileDialog.
class InteracaoQt : public Interacao {
public:
    InteracaoQt() = default;

    Resposta perguntar(const QString& titulo, const QString& texto, BotoesPergunta botoes) override;
    void mensagem(const QString& texto) override;
    void erro(const QString& texto) override;
    QString abrirArquivo(const QString& titulo, const QString& filtro,
                         const QString& pastaInicial) override;
    QString salvarArquivo(const QString& titulo, const QString& filtro,
                          const QString& nomeInicial) override;
    QString escolherPasta(const QString& titulo, const QString& pastaInicial) override;
};

// Filters may come as "description|*.a;*.b|..." pairs; Qt wants "description (*.a *.b);;...".
QString filtroQt(const QString& filtro);
