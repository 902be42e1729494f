#pragma once

#include <QString>

class Documento;

// Joins two path parts with "/"; an empty folder gives the bare name, as the start-up paths do
// when the per-user root could not be found.
QString juntarCaminho(const QString& pasta, const QString& nome);

// The per-user folders, all empty when the root lookup failed.
struct PastasUsuario {
    QString dirAplicativo;   // <root>/Tramontela/Folhavista
    QString dirTemp;         // <dirAplicativo>/TEMP (workspace)
    QString dirConfig;       // <dirAplicativo>/Config
    QString dirAtualizacao;  // <dirAplicativo>/TLFVATL
};

PastasUsuario pastasDe(const QString& raiz);

// These two live in platform/arquivos (declared there as well).
// Creates a folder with its missing parents. Throws Erro naming the folder.
void criarPasta(const QString& pasta);
// Deletes a file where one exists; a folder of that name is left alone. Throws Erro naming the
// file when it stays.
void excluirArquivo(const QString& arquivo);

// Start-up step 0: creates the workspace, update and configuration folders and deletes the
// leftovers TLTEMP.fvs and TLSTEMP.stl. Does nothing for an empty root. Throws Erro naming the
// folder that could not be created.
PastasUsuario prepararPastas(const QString& raiz);

// Start-up step 1: writes TLNV.fvs and TLST.stl from the document's lines, each only when it
// does not exist yet.
void gravarModelos(const QString& dirAplicativo, const Documento& doc);
