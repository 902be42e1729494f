#pragma once

#include <QString>

// What the file commands say to the user, each text once.
namespace TextoProjeto {
// Caption shared by the warning boxes; only the body text changes between them.
inline const QString TituloAviso = QStringLiteral("Aviso - Folhavista");

// Asked before new, because new discards the current presentation for good.
inline const QString PerguntaNovo = QStringLiteral(
    "Está certo de que deseja reiniciar a aplicação?\nEsta ação não poderá ser desfeita.");
// A Yes goes to export; a No goes to the edit-mode save described in the text.
inline const QString PerguntaExportar = QStringLiteral(
    "Você gostaria de exportar a apresentação concluída?\nCaso não deseje, você irá salvá-la no "
    "modo de edição.\nPara maiores informações visite nossa docwiki.");
// Asked on close. The answer decides between saving first, ending without saving, or cancelling.
inline const QString PerguntaFechar = QStringLiteral(
    "Você encerrará a aplicação.\nOs dados não salvos da apresentação serão perdidos.\nDeseja "
    "salvar os dados da apresentação atual?");

// Dialogs: dsExportar, dsSalvarProj, daAbrirProj.
inline const QString TituloExportar = QStringLiteral("Salvar apresentação - Folhavista");
// Written as description, then "|", then pattern. The pattern only filters the listing;
// comExtensaoZip still adds the extension when the chosen name lacks it.
inline const QString FiltroExportar = QStringLiteral("Exportar apresentação concluída|*.zip");
// Compared ignoring case in comExtensaoZip.
inline const QString ExtensaoPacote = QStringLiteral(".zip");
inline const QString TituloSalvarProj = QStringLiteral("Salvar projeto de apresentação");
// Opening lists only script files; the style file is expected beside the chosen script.
inline const QString FiltroAbrir = QStringLiteral("Arquivo de apresentação do Folhavista|*.fvs");
inline const QString SemTitulo = QStringLiteral("Apresentação sem título");
// Preset package name used only for save as of an unsaved, untitled presentation.
inline const QString SemTituloPacote = QStringLiteral("Apresentação sem título - Folhavista");
inline const QString SemAutor = QStringLiteral("Tramontela");

// Shown when the template script for a new presentation is absent.
inline const QString ErroModeloApresentacao = QStringLiteral(
    "ERRO 000009: O modelo de apresentação novo não pode ser encontrado.\nPara corrigir este "
    "problema, por favor, reinicie o programa.\nPara maiores informações à respeito deste erro, "
    "por favor visite nossa docwiki.");
// Shown when the template style sheet for a new presentation is absent.
inline const QString ErroModeloEstilo = QStringLiteral(
    "ERRO 000010: O modelo de estilos novo não pode ser encontrado.\nPara corrigir este "
    "problema, por favor, reinicie o programa.\nPara maiores informações à respeito deste erro, "
    "por favor visite nossa docwiki.");
// Shown when the per-user application folder cannot be found, so the backup has nowhere to go.
inline const QString ErroCopiaSeg = QStringLiteral(
    "ERRO 000020: Falha ao localizar o diretório Folhavista.\nA cópia de segurança da "
    "apresentação não pôde ser salva.");
// The three cancellation texts differ only in the failed operation: open, save or export.
inline const QString CanceladoAbrir = QStringLiteral(
    "Você cancelou a operação!\nCaso esta ação não tenha sido sua, por favor, considere os dados "
    "apresentados a seguir:\nERRO 000100: Falha na operação de abertura de arquivo.\nPara "
    "maiores informações sobre este erro visite nossa DocWiki.");
inline const QString CanceladoSalvar = QStringLiteral(
    "Você cancelou a operação!\nCaso esta ação não tenha sido sua, por favor, considere os dados "
    "apresentados a seguir:\nERRO 000100: Não foi possível executar a operação de salvamento de "
    "arquivo.\nPara maiores informações sobre este erro visite nossa DocWiki.");
inline const QString CanceladoExportar = QStringLiteral(
    "Você cancelou a operação!\nCaso esta ação não tenha sido sua, por favor, considere os dados "
    "apresentados a seguir:\nERRO 000102: Não foi possível executar a operação de exportação.\n"
    "Para maiores informações sobre este erro visite nossa DocWiki.");
// Shown when a start-up path cannot be used as a starting folder.
inline const QString ErroCaminhoInicial = QStringLiteral(
    "Não foi possível continuar com a opeção de abertura.\nProcesso abortado devido diretório "
    "inválido.");
// Shown when a script is opened with no style sheet beside it.
inline const QString AvisoSemFolhaEstilo = QStringLiteral(
    "Parece que não há folha de estilo para esta apresentação!\nEsta apresentação poderá ser "
    "lida incorretamente!\nBaixe uma versão mais antiga do Folhavista para ler esta "
    "apresentação.\nOBS.: A última versão a suportar apresentações sem folha de estilo foi a "
    "0.9.1.43-BETA\nPara maiores informações visite nossa docwiki.");
// %1 is the slide number n being rebuilt when its type line does not parse as a base-10 integer.
inline const QString ErroTipoTransp =
    QStringLiteral("Erro na identificação do tipo na transparência #%1. Dado inválido.");

// Our own wording for cases the program must refuse instead of failing half-way.
inline const QString ErroFimRoteiro = QStringLiteral(
    "O roteiro termina antes da linha de tipo da transparência #%1.\nA apresentação não foi "
    "aberta.");
// %1 is the path of a file too short to hold a title line and an author line.
inline const QString ErroSemCabecalho = QStringLiteral(
    "O arquivo \"%1\" não é uma apresentação do Folhavista: faltam as linhas do título e dos "
    "autores.");
// %1 is the path and %2 the size limit in megabytes.
inline const QString ErroArquivoGrande = QStringLiteral(
    "O arquivo \"%1\" é grande demais para ser uma apresentação do Folhavista (%2 MB no "
    "máximo).");
// %1 is the path of a file that is not accepted as text.
inline const QString ErroArquivoBinario =
    QStringLiteral("O arquivo \"%1\" não é um arquivo de texto do Folhavista.");
// %1 is the path, for a path that exists but is not a regular file.
inline const QString ErroNaoEhArquivo =
    QStringLiteral("Não foi possível ler o arquivo \"%1\": o caminho não é um arquivo comum.");
// %1 is the template file that cannot be located without the per-user data root.
inline const QString ErroSemRaizModelo = QStringLiteral(
    "Não foi possível ler o arquivo \"%1\": a pasta de dados do usuário não foi encontrada.");
// Reported before anything is written, so a missing workspace leaves no partial files.
inline const QString ErroPastaTrabalho = QStringLiteral(
    "Não foi possível localizar a pasta de trabalho do Folhavista (pasta de dados do usuário "
    "não encontrada).\nNada foi gravado.");
// %1 is the folder name. Export refuses to run rather than use and delete a BIN folder the user
// made.
inline const QString ErroBinExistente = QStringLiteral(
    "A pasta \"%1\" já existe na pasta do projeto.\nO Folhavista a usaria e a apagaria durante a "
    "exportação; mova-a ou renomeie-a e exporte novamente.");
// %1 is the BIN file whose copy failed; export stops at that point.
inline const QString ErroBinIncompleto = QStringLiteral(
    "Não foi possível copiar o arquivo \"%1\" da pasta BIN.\nA exportação foi interrompida.");
// %1 lists the paths that failed. The save itself went through, so this is a warning, not a
// failure.
inline const QString AvisoNaoCopiados = QStringLiteral(
    "A apresentação foi salva, mas estes arquivos não puderam ser copiados para a nova pasta:\n%1");
// %1 lists the files missing from a backup left in a partial state.
inline const QString ErroCopiaIncompleta = QStringLiteral(
    "A cópia de segurança da apresentação ficou incompleta; estes arquivos não puderam ser "
    "copiados:\n%1");
// %1 lists the files that failed, in the case where the earlier backup was kept unchanged.
inline const QString ErroCopiaMantida = QStringLiteral(
    "A cópia de segurança da apresentação não foi atualizada; a cópia anterior foi mantida. "
    "Estes arquivos não puderam ser copiados:\n%1");
// %1 is the backup folder and %2 the reason given by the failed create step.
inline const QString ErroCriarCopia =
    QStringLiteral("Não foi possível criar a cópia de segurança na pasta \"%1\": %2");
}  // namespace TextoProjeto
