#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// Told the bytes read so far and the bytes to read in all; returning false cancels.
using ProgressoPacote = std::function<bool(qint64 feito, qint64 total)>;

// Writes every file under `origem`, recursively, into the ZIP file `arquivoZip`: one entry per
// file named by its path relative to `origem` with "/" separators, in sorted order, no folder
// entries (an empty folder leaves no trace), Deflate (method 8), the file's last-write local
// time as DOS date and time, UTF-8 names flagged by general-purpose bit 11, zip64 for files
// too large for plain ZIP.
//
// What is packed: regular files, and links to regular files that resolve inside `origem` (their
// content, under the link's name). Never packed: links to folders (not followed: no loops, no
// second copy of a subtree), links resolving outside `origem`, dangling links, pipes and
// devices, and the package itself when `arquivoZip` lies inside `origem`.
//
// The package is written beside `arquivoZip` under a temporary name and then renamed over it,
// so an existing package is replaced whole or not at all: a failure or a cancel leaves the
// previous file untouched and no temporary file behind.
//
// `progresso` is called once before the first byte, then after every block read, and last with
// feito == total, always on the calling thread: files are read there, while worker threads
// compress what was read before. Returns false when `progresso` cancelled, true when the package was written.
// Throws Erro naming the file or folder that could not be read or written.
bool empacotarPasta(const QString& origem, const QString& arquivoZip,
                    const ProgressoPacote& progresso = {});
