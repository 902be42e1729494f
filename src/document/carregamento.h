#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "document/cena.h"

// Texts the editor shows for empty fields.
namespace TextoVazio {
inline const QString TituloTransp = QStringLiteral("Digite o título da transparência");
inline const QString ConteudoTransp =
    QStringLiteral("Digite seu conteúdo de texto para esta transparência aqui.");
inline const QString& TituloApres = TextoCenaInicial::Titulo;
inline const QString Autores = QStringLiteral(
    "Nome do Autor, Nome do Segundo Autor, Nome do Terceiro Autor, Nome do Autor nºx.");
// The preview's title while a title field is emptied by typing or leaving it.
inline const QString TituloCapaEditado = QStringLiteral("Título da apresentação");
inline const QString TituloTranspEditado = QStringLiteral("Título da transparência");
}  // namespace TextoVazio

// Markers of script lines 0 and 1.
namespace MarcadorApres {
inline const QString SemTitulo = QStringLiteral("Apresentação sem título");
inline const QString SemAutor = QStringLiteral("Tramontela");
}  // namespace MarcadorApres

// The path field's text after a slide's image file was not found.
inline const QString CaminhoImagemErro = QStringLiteral("ERRO 000003");

// What loading a slide puts on screen, field by field, in the order the editor applies them.
// A field left empty was not reached (or keeps what it showed): the editor applies every
// present field in this order and then, when `erro` is not empty, throws Erro(erro). Laying
// the preview out for `tipo` may itself fail; the fields after it are then not applied.
struct TranspCarregada {
    std::optional<int> tipo;  // layout to make: 0 the cover, 1..7 the slide type

    // Cover only, before the title: edtApresTitulo for an untitled presentation.
    std::optional<QString> apresTitulo;
    std::optional<QString> tituloPrevia;  // lblTitulo
    std::optional<QString> tituloEdicao;  // edTranspTitulo

    std::optional<QString> imagem;  // imgTransp: empty hides it, else load this file and show it
    std::optional<QString> caminhoImagem;  // edCamTranspImg

    std::optional<QString> legenda;  // lblImgLeg and edtImgLeg

    std::optional<QString> textoPrevia;   // lblTranspTexto
    std::optional<QStringList> conteudo;  // mmTranspCont, its lines (empty: memo emptied)

    std::optional<bool> conteudoSomenteLeitura;  // mmTranspCont; set once the load completed

    QString erro;  // message of the step that failed; empty on success
};

// Reads slide `numero` (0 = the cover) from the script lines. Image files are looked for in
// `pastaImagens` ("/"-separated; empty: no image can be found). Lines after the last field
// and before the block's "!(FDT)" are ignored.
TranspCarregada decidirCarregamento(const QStringList& roteiro, int numero,
                                    const QString& pastaImagens);
