#include "ui/interacaoqt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString kTituloAplicacao = QStringLiteral("Folhavista");
const QString kSim = QStringLiteral("Sim");
const QString kNao = QStringLiteral("Não");
const QString kCancelar = QStringLiteral("Cancelar");
const QString kOk = QStringLiteral("OK");

void caixaSimples(QMessageBox::Icon icone, const QString& texto) {
    QMessageBox caixa(icone, kTituloAplicacao, texto, QMessageBox::Ok);
    caixa.button(QMessageBox::Ok)->setText(kOk);
    caixa.exec();
}
}  // namespace

QString filtroQt(const QString& filtro) {
    if (!filtro.contains(u'|')) return filtro;
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString padroes = partes.at(i + 1);
        padroes.replace(u';', u' ');
        filtros << QStringLiteral("%1 (%2)").arg(partes.at(i), padroes);
    }
    return filtros.join(QStringLiteral(";;"));
}

Resposta InteracaoQt::perguntar(const QString& titulo, const QString& texto,
                                BotoesPergunta botoes) {
    // No owner window, as a system message box.
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton);
    QPushButton* sim = caixa.addButton(kSim, QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(kNao, QMessageBox::NoRole);
    QPushButton* cancelar = nullptr;
    if (botoes == BotoesPergunta::SimNaoCancelar)
        cancelar = caixa.addButton(kCancelar, QMessageBox::RejectRole);
    caixa.setDefaultButton(sim);
    // Closing the box answers with the last button offered.
    caixa.setEscapeButton(cancelar ? cancelar : nao);
    caixa.exec();
    if (caixa.clickedButton() == sim) return Resposta::Sim;
    if (cancelar && caixa.clickedButton() != nao) return Resposta::Cancelar;
    return Resposta::Nao;
}

void InteracaoQt::mensagem(const QString& texto) {
    caixaSimples(QMessageBox::Information, texto);
}

void InteracaoQt::erro(const QString& texto) {
    caixaSimples(QMessageBox::Critical, texto);
}

QString InteracaoQt::abrirArquivo(const QString& titulo, const QString& filtro,
                                  const QString& pastaInicial) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, pastaInicial,
                                        filtroQt(filtro));
}

QString InteracaoQt::salvarArquivo(const QString& titulo, const QString& filtro,
                                   const QString& nomeInicial) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, nomeInicial,
                                        filtroQt(filtro));
}

QString InteracaoQt::escolherPasta(const QString& titulo, const QString& pastaInicial) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, pastaInicial);
}
