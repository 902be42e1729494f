#pragma once

#include <QString>
#include <QStringList>

// File-system operations with exact semantics. Failures throw Erro with a Portuguese text that
// names the file or folder. Symbolic links are never followed out of a tree: copying recreates
// the link itself, deleting removes the link and leaves its target alone.

// True for a folder (or a link to one).
bool pastaExiste(const QString& caminho);
// True for a file (or a link to one); false for a folder.
bool arquivoExiste(const QString& caminho);

// The absolute path with every link of its existing part resolved; the missing tail is kept as
// written. Lets two spellings of the same place compare equal before the place exists.
QString caminhoResolvido(const QString& caminho);
// True when `caminho` is `pasta` itself or lies somewhere inside it.
bool contidoEm(const QString& caminho, const QString& pasta);

// Creates a folder with its missing parents.
void criarPasta(const QString& pasta);

// Deletes a file where one exists; nothing exists: nothing happens; a folder of that name is
// left alone.
void excluirArquivo(const QString& arquivo);

// Copies one file, replacing a file of the same name atomically: when the copy fails, the
// previous destination file stays whole. Keeps the source's modification time and permissions.
void copiarArquivo(const QString& origem, const QString& destino);

// Creates `destino` with its parents, then copies every file of the `origem` tree into the same
// relative place, replacing same-named files and keeping every other file of `destino`. A file
// that fails to copy is skipped and the copy goes on; the skipped source paths are returned so
// that the caller decides whether to tell the user (a skipped file keeps its previous copy in
// `destino`, if any). Fails before copying anything when `origem` is not a folder, or when
// `destino` is `origem` or lies inside it (the copy would never end).
[[nodiscard]] QStringList copiarPasta(const QString& origem, const QString& destino);

// Moves a whole folder to a new path; the source no longer exists afterwards. Fails without
// moving anything when `destino` already exists, lies inside `origem` or its parent folder is
// missing. Across file systems the tree is first copied beside `destino` under a hidden name
// and renamed into place only when every file arrived; the source is removed only after that
// (a leftover of the source that cannot be removed is not reported: the data is safe).
void moverPasta(const QString& origem, const QString& destino);

// Deletes a folder with everything in it. A missing folder: nothing happens. A link to a
// folder: only the link is removed. Goes on past items it cannot remove, then fails naming the
// first one.
void excluirPasta(const QString& caminho);
