#pragma once

#include <QString>
#include <QStringList>

// The image files of slide n in an image folder: "TRANSP" followed by n, with any extension
// (an earlier pick with another extension leaves its copy beside the current one).
QStringList arquivosImagemTransp(const QString& pasta, int n);

// After slide `excluida` of `total` slides was deleted and the later ones renumbered: deletes
// the deleted slide's image files and renames those of slides excluida + 1 .. total to their
// new numbers, in ascending order so that no name is ever taken twice. Gives every path whose
// file changed. Throws Erro naming the file that could not be deleted or renamed; the files
// of later slides then keep their old names.
QStringList renumerarImagensTransp(const QString& pasta, int excluida, int total);
