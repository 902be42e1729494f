#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Fixed names inside a presentation folder and under the per-user application folder.
namespace NomeProjeto {
inline const QString Roteiro = QStringLiteral("TLCA.fvs");
inline const QString Estilo = QStringLiteral("TLST.stl");
inline const QString Imagens = QStringLiteral("IMG");
inline const QString Bin = QStringLiteral("BIN");
inline const QString ModeloRoteiro = QStringLiteral("TLNV.fvs");
inline const QString ModeloEstilo = QStringLiteral("TLST.stl");
inline const QString SobraRoteiro = QStringLiteral("TLTEMP.fvs");
inline const QString SobraEstilo = QStringLiteral("TLSTEMP.stl");
inline const QString Copias = QStringLiteral("CPSEG");
}  // namespace NomeProjeto

// The slide-list rebuild of an open: walks the script for "$TRANSP1", then "$TRANSP2", ... in
// increasing order; the type line is the first non-comment line after a marker. Returns the
// types of the listed slides (slide n at index n - 1). A type outside 1..7 lists nothing more.
// Throws Erro with the type-identification text for a type line that is not an integer, and
// with our own text when the script ends before a marker's type line.
QList<int> reconstruirTransps(const QStringList& roteiro);

// The folder name inside CPSEG for a presentation title: always exactly one folder directly
// inside it, never CPSEG itself. Path separators, the drive colon and control characters become
// "_", a name of dots only has its dots replaced, an empty title gives "_", and the name is cut
// to 255 UTF-8 bytes.
QString nomePastaCopia(const QString& titulo);

// Preset names of the dialogs. The package: script line 0; for save as of an unsaved untitled
// presentation "Apresentação sem título - Folhavista". The project folder: script line 0.
QString nomeSugeridoPacote(const QStringList& roteiro, bool salvarComo, bool projetoSalvo);
QString nomeSugeridoPasta(const QStringList& roteiro);

// edtApresAutor after new and open: script line 1, empty for the no-author marker.
QString autoresDoRoteiro(const QStringList& roteiro);

// The package path with ".zip" added when the chosen name does not end with it.
QString comExtensaoZip(const QString& caminho);

// The program's BIN folder: beside the executable when there is one, otherwise in the working
// directory (which may not have one either: the export then reports the missing folder).
QString localizarBin(const QString& dirExecutavel, const QString& dirTrabalho);
