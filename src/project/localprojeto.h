#pragma once

#include <QString>
#include <functional>

#include "platform/trava.h"

// Where the presentation lives: the project folder once saved (or opened), the per-user
// workspace folder before. Keeps the invariant that no file lock is held while unsaved.
class LocalProjeto {
public:
    using FonteRaiz = std::function<QString()>;

    // `raiz` finds the per-user data root (empty: the lookup failed); tests replace it.
    explicit LocalProjeto(FonteRaiz raiz = {});

    bool projetoSalvo() const { return m_salvo; }
    // Meaningful only while saved; with or without a trailing "/".
    const QString& dirProjeto() const { return m_dirProjeto; }

    TravaArquivo& travaCodigo() { return m_travaCodigo; }
    TravaArquivo& travaEstilo() { return m_travaEstilo; }
    const TravaArquivo& travaCodigo() const { return m_travaCodigo; }
    const TravaArquivo& travaEstilo() const { return m_travaEstilo; }

    // The presentation now lives in `pasta`; the locks are left as they are.
    void definirSalvo(const QString& pasta);
    // Back to the workspace: releases both locks; dirProjeto is kept but no longer meaningful.
    void definirNaoSalvo() noexcept;

    // travaCodigo, then travaEstilo.
    void liberarTravas() noexcept;
    // travaCodigo on pasta/TLCA.fvs, then travaEstilo on pasta/TLST.stl. Throws Erro; a lock
    // that could not be taken stays absent.
    void travarPasta(const QString& pasta);

    // Per-user places, all empty when the root lookup fails.
    QString raiz() const;
    QString pastaAplicativo() const;  // <root>/Tramontela/Folhavista
    QString pastaTrabalho() const;    // <root>/Tramontela/Folhavista/TEMP
    QString pastaCopias() const;      // <root>/Tramontela/Folhavista/CPSEG
    // Where the presentation's images are: dirProjeto/IMG when saved, the workspace's IMG
    // otherwise (empty when the root lookup fails).
    QString pastaImagens() const;

private:
    FonteRaiz m_raiz;
    bool m_salvo = false;
    QString m_dirProjeto;
    TravaArquivo m_travaCodigo;
    TravaArquivo m_travaEstilo;
};
