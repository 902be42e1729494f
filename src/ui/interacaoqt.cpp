/*
 * Implements the Interacao interface with Qt message boxes and file dialogs. Each call builds a
 * modal dialog, runs it with exec() and maps the button pressed or the path chosen back to the
 * interface's return value; an empty string means the user cancelled. Pipe-separated filters pass
 * through filtroQt before they reach any file dialog. A save request without a filter switches to
 * a dialog subclass that returns a folder. Button captions and the window title come from the
 * constants in the anonymous namespace.
 */
#include "ui/interacaoqt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString kTituloAplicacao = QStringLiteral("Folhavista");
const QString kSim = QStringLiteral("Sim");
const QString kNao = QStringLiteral("Não");
const QString kCancelar = QStringLiteral("Cancelar");
const QString kOk = QStringLiteral("OK");

// The project-folder dialog: a save dialog whose answer is a folder, new or existing. Qt's own
// would enter an existing folder typed as the name; here that name is the answer.
class DialogoPastaProjeto : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // When the name field holds text and the first selected path is an existing folder,
    // QDialog::accept closes the dialog with that folder as the answer. This skips
    // QFileDialog::accept, which would navigate into the folder. The field is looked up by its
    // object name, and that field exists only in Qt's widget-based dialog.
    void accept() override {
        const auto* nome = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QStringList escolhidos = selectedFiles();
        if (nome && !nome->text().isEmpty() && !escolhidos.isEmpty() &&
            QFileInfo(escolhidos.first()).isDir()) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

// Shared by mensagem and erro: a single OK button relabelled with kOk, run modally with no owner
// window.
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
    // With three buttons, anything other than Sim or Não counts as Cancelar, including closing the
    // box, which clicks the escape button.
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
    QFileDialog dialogo(QApplication::activeWindow(), titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilter(filtroQt(filtro));
    // Given a folder the dialog starts there; anything else is the name it proposes.
    if (QFileInfo(pastaInicial).isDir())
        dialogo.setDirectory(pastaInicial);
    else if (!pastaInicial.isEmpty())
        dialogo.selectFile(pastaInicial);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

QString InteracaoQt::salvarArquivo(const QString& titulo, const QString& filtro,
                                   const QString& nomeInicial) {
    if (!filtro.isEmpty())
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, nomeInicial,
                                            filtroQt(filtro));
    // No filter: the answer is the project folder, typed as a name.
    DialogoPastaProjeto dialogo(QApplication::activeWindow(), titulo);
    // The name-field lookup in DialogoPastaProjeto::accept depends on the widget dialog, so the
    // native one is switched off here.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // An existing folder is a valid answer here, so no overwrite question is asked.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    if (!nomeInicial.isEmpty()) dialogo.selectFile(nomeInicial);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

QString InteracaoQt::escolherPasta(const QString& titulo, const QString& pastaInicial) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, pastaInicial);
}
