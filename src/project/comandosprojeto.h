#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "document/documento.h"

class AlvoProjeto;
class LocalProjeto;

// Settings the automatic backup reads (configuration and start-up).
struct OpcoesCopiaSeg {
    bool copiaAppData = true;     // backups under CPSEG, one folder per title
    bool copiaNaoSalvas = false;  // also back up a presentation never saved
    QString dirCopiaSeg;          // the folder chosen at start-up when copiaAppData is false
};

enum class ResultadoCopia {
    Feita,
    Nenhuma,   // nothing to back up (unsaved presentations excluded, no folder chosen)
    Adiada,    // another file command is waiting in a dialog: left to the next tick
    Ignorada,  // the backup folder and the project folder overlap: the backup would destroy
               // or overwrite the project itself
};

// The file commands of the "Arquivo" tab, the start-up open, the backup tick and the close
// question, over the document, the location state and the interaction seam. Every failure
// throws Erro; what was done before it stays done unless a step says otherwise.
class ComandosProjeto {
public:
    // `pastaBin` is the program's BIN folder (see localizarBin).
    ComandosProjeto(Documento& doc, LocalProjeto& local, AlvoProjeto& alvo, QString pastaBin);

    void novo();                                // btNovoProjClick
    void abrir();                               // btAbrirProjClick
    void abrirCaminho(const QString& arquivo);  // start-up: the first command-line argument
    void salvar();                              // btSalvarProjClick
    void salvarComo();                          // btSalvarComoClick
    // FormClose: true when the application may end; false keeps the window (Cancel). Throws
    // Erro when a platform step fails: the window must stay open too.
    bool fechar();
    // tmCopiaSegTimer.
    ResultadoCopia copiaSeguranca(const OpcoesCopiaSeg& opcoes);

    // The pieces the save commands are made of, for the encrypted save to reuse. A
    // Transformacao gives the lines to write in place of the document's own (for example
    // their encrypted form); it runs once, before any step, and the document never changes.
    using Transformacao = std::function<QStringList(Lista lista, const QStringList& linhas)>;
    bool perguntarExportacao();  // true for Yes
    // Export of the presentation, saved or not, with dsExportar preset to `nomePacote`.
    void exportar(const QString& nomePacote, const Transformacao& transformacao = {});
    // Save in edit mode (btSalvarProj): rewrite with the locks, or the first save.
    void salvarEdicao(const QString& nomePasta);
    // Save as in edit mode (btSalvarComo) with dsSalvarProj preset to `nomePasta`.
    void salvarComoEdicao(const QString& nomePasta, const Transformacao& transformacao = {});

    // True while a command runs (also while it waits in a dialog).
    bool ocupado() const { return m_emCurso > 0; }

    // Marks a command as running for its lifetime; the backup leaves such a moment alone.
    class EmCurso {
    public:
        explicit EmCurso(ComandosProjeto& c) : m_c(c) { ++m_c.m_emCurso; }
        ~EmCurso() { --m_c.m_emCurso; }
        EmCurso(const EmCurso&) = delete;
        EmCurso& operator=(const EmCurso&) = delete;

    private:
        ComandosProjeto& m_c;
    };

private:
    struct LinhasGravadas;
    struct Abertura;

    LinhasGravadas linhasParaGravar(const Transformacao& transformacao) const;
    void gravarLista(Lista lista, const QString& pasta, const LinhasGravadas& linhas);
    void gravarDocumento(const QString& pasta, const LinhasGravadas& linhas);
    void exigirPastaLivre(const QString& pasta) const;
    QString pastaTrabalhoExigida() const;
    QString pedirPastaProjeto(const QString& nome) const;
    void moverTrabalhoPara(const QString& pasta, const LinhasGravadas& linhas);

    void exportarSalvo(const QString& nomePacote, const LinhasGravadas& linhas);
    void exportarNaoSalvo(const QString& nomePacote, const LinhasGravadas& linhas);
    void copiarBin(const QString& destino);
    void empacotar(const QString& origem, const QString& pacote);

    void abrirArquivo(const QString& arquivo);
    void prepararAbertura(const QString& arquivo, Abertura& abertura);

    ResultadoCopia copiarSalvo(const OpcoesCopiaSeg& opcoes);
    ResultadoCopia copiarNaoSalvo(const OpcoesCopiaSeg& opcoes);
    QString pastaCopiaTitulo() const;
    QStringList substituirCopia(const QString& origem, const QString& destino,
                                const LinhasGravadas& linhas);

    void descartarTrabalho();

    Documento& m_doc;
    LocalProjeto& m_local;
    AlvoProjeto& m_alvo;
    QString m_pastaBin;
    int m_emCurso = 0;
};
