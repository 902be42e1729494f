/*
 * Holds whether the presentation is saved and where, plus the two locks on its script and style
 * files. The per-user folders come from a root lookup that runs anew on every call. Going back to
 * unsaved drops the locks first, so no lock outlives the saved state.
 */
#include "project/localprojeto.h"

#include "app/pastas.h"
#include "platform/raiz.h"
#include "project/regrasprojeto.h"

LocalProjeto::LocalProjeto(FonteRaiz raiz)
    : m_raiz(raiz ? std::move(raiz) : FonteRaiz(raizDadosUsuario)) {}

void LocalProjeto::definirSalvo(const QString& pasta) {
    m_dirProjeto = pasta;
    m_salvo = true;
}

void LocalProjeto::definirNaoSalvo() noexcept {
    liberarTravas();
    m_salvo = false;
}

void LocalProjeto::liberarTravas() noexcept {
    m_travaCodigo.liberar();
    m_travaEstilo.liberar();
}

void LocalProjeto::travarPasta(const QString& pasta) {
    m_travaCodigo.travar(juntarCaminho(pasta, NomeProjeto::Roteiro));
    m_travaEstilo.travar(juntarCaminho(pasta, NomeProjeto::Estilo));
}

QString LocalProjeto::raiz() const {
    return m_raiz();
}

QString LocalProjeto::pastaAplicativo() const {
    return pastasDe(raiz()).dirAplicativo;
}

QString LocalProjeto::pastaTrabalho() const {
    return pastasDe(raiz()).dirTemp;
}

QString LocalProjeto::pastaCopias() const {
    const QString aplicativo = pastaAplicativo();
    return aplicativo.isEmpty() ? QString() : juntarCaminho(aplicativo, NomeProjeto::Copias);
}

QString LocalProjeto::pastaImagens() const {
    if (m_salvo)
        return m_dirProjeto.isEmpty() ? QString()
                                      : juntarCaminho(m_dirProjeto, NomeProjeto::Imagens);
    const QString trabalho = pastaTrabalho();
    return trabalho.isEmpty() ? QString() : juntarCaminho(trabalho, NomeProjeto::Imagens);
}
