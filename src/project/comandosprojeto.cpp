#include "project/comandosprojeto.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <exception>

#include "app/pastas.h"
#include "document/arquivotexto.h"
#include "document/erro.h"
#include "platform/arquivos.h"
#include "platform/interacao.h"
#include "platform/pacotezip.h"
#include "platform/trava.h"
#include "project/alvoprojeto.h"
#include "project/localprojeto.h"
#include "project/regrasprojeto.h"
#include "project/textosprojeto.h"

namespace {
// A script or stylesheet is a few kilobytes; anything this large is not one.
constexpr qint64 kMaximoMB = 32;
constexpr qint64 kTamanhoMaximo = kMaximoMB * 1024 * 1024;
constexpr qsizetype kCaminhosListados = 10;

QString nativo(const QString& caminho) {
    return QDir::toNativeSeparators(caminho);
}

// Clean-up on a path that already failed: its own failure must not hide the first one.
template <typename F>
void tentar(F&& passo) noexcept {
    try {
        passo();
    } catch (...) {
    }
}

// A file the user pointed the program at: only a regular text file of sensible size is read.
TextoCarregado lerArquivoUsuario(const QString& caminho) {
    const QFileInfo info(caminho);
    if (info.exists() && !info.isFile())
        throw Erro(TextoProjeto::ErroNaoEhArquivo.arg(nativo(caminho)));
    if (info.size() > kTamanhoMaximo)
        throw Erro(TextoProjeto::ErroArquivoGrande.arg(nativo(caminho)).arg(kMaximoMB));
    TextoCarregado texto = carregarLinhas(caminho);
    for (const QString& linha : texto.linhas)
        if (linha.contains(QChar(u'\0')))
            throw Erro(TextoProjeto::ErroArquivoBinario.arg(nativo(caminho)));
    return texto;
}

// Lines 0 and 1 (title and authors) are read by index after new and open.
void exigirCabecalho(const QStringList& roteiro, const QString& caminho) {
    if (roteiro.size() < 2) throw Erro(TextoProjeto::ErroSemCabecalho.arg(nativo(caminho)));
}

QString listaCaminhos(const QStringList& caminhos) {
    QStringList linhas;
    for (const QString& c : caminhos.mid(0, kCaminhosListados)) linhas << nativo(c);
    if (caminhos.size() > kCaminhosListados) linhas << QStringLiteral("...");
    return linhas.join(u'\n');
}

void exigirCopiaCompleta(const QStringList& falhas) {
    if (!falhas.isEmpty()) throw Erro(TextoProjeto::ErroCopiaIncompleta.arg(listaCaminhos(falhas)));
}

bool sobrepostas(const QString& a, const QString& b) {
    return contidoEm(a, b) || contidoEm(b, a);
}

QString pastaDoArquivo(const QString& arquivo) {
    const QString pasta = QFileInfo(arquivo).absolutePath();
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}
}  // namespace

struct ComandosProjeto::LinhasGravadas {
    QStringList roteiro;
    QStringList estilo;
    // The document's own lines: the encoding actually written becomes the document's.
    bool doDocumento = true;

    const QStringList& de(Lista lista) const { return lista == Lista::Roteiro ? roteiro : estilo; }
};

struct ComandosProjeto::Abertura {
    QString pasta;
    TextoCarregado roteiro;
    TextoCarregado estilo;
    bool estiloDoModelo = false;
    QList<int> tipos;
    TravaArquivo travaCodigo;
    TravaArquivo travaEstilo;
};

ComandosProjeto::ComandosProjeto(Documento& doc, LocalProjeto& local, AlvoProjeto& alvo,
                                 QString pastaBin)
    : m_doc(doc), m_local(local), m_alvo(alvo), m_pastaBin(std::move(pastaBin)) {}

// ---- writing -------------------------------------------------------------------------------

ComandosProjeto::LinhasGravadas ComandosProjeto::linhasParaGravar(
    const Transformacao& transformacao) const {
    if (!transformacao) return {m_doc.roteiro(), m_doc.estilo(), true};
    return {transformacao(Lista::Roteiro, m_doc.roteiro()),
            transformacao(Lista::Estilo, m_doc.estilo()), false};
}

void ComandosProjeto::gravarLista(Lista lista, const QString& pasta, const LinhasGravadas& linhas) {
    const QString nome = lista == Lista::Roteiro ? NomeProjeto::Roteiro : NomeProjeto::Estilo;
    const Codificacao pedida = m_doc.codificacao(lista);
    const QString arquivo = juntarCaminho(pasta, nome);
    TravaArquivo::exigirLivre(arquivo);
    const Codificacao usada = gravarLinhas(arquivo, linhas.de(lista), pedida);
    if (linhas.doDocumento && usada != pedida)
        m_doc.substituir(lista, QStringList(m_doc.linhas(lista)), usada);
}

void ComandosProjeto::gravarDocumento(const QString& pasta, const LinhasGravadas& linhas) {
    gravarLista(Lista::Roteiro, pasta, linhas);
    gravarLista(Lista::Estilo, pasta, linhas);
}

// A folder whose files another instance holds is that instance's presentation: a copy or write
// into it would replace its files under its locks. Our own locks are released before we write.
void ComandosProjeto::exigirPastaLivre(const QString& pasta) const {
    const auto proprio = [](const TravaArquivo& trava, const QString& resolvido) {
        return trava.ativa() && caminhoResolvido(trava.caminho()) == resolvido;
    };
    for (const QString& nome : {NomeProjeto::Roteiro, NomeProjeto::Estilo}) {
        const QString arquivo = juntarCaminho(pasta, nome);
        const QString resolvido = caminhoResolvido(arquivo);
        if (!proprio(m_local.travaCodigo(), resolvido) && !proprio(m_local.travaEstilo(), resolvido))
            TravaArquivo::exigirLivre(arquivo);
    }
}

QString ComandosProjeto::pastaTrabalhoExigida() const {
    const QString trabalho = m_local.pastaTrabalho();
    if (trabalho.isEmpty()) throw Erro(TextoProjeto::ErroPastaTrabalho);
    return trabalho;
}

QString ComandosProjeto::pedirPastaProjeto(const QString& nome) const {
    const QString pasta =
        interacao().salvarArquivo(TextoProjeto::TituloSalvarProj, QString(), nome);
    if (pasta.isEmpty()) throw Erro(TextoProjeto::CanceladoSalvar);
    return pasta;
}

// The first save of a presentation: the workspace, images included, becomes the project
// folder. The move refuses an existing destination, so nothing of the user's is replaced.
void ComandosProjeto::moverTrabalhoPara(const QString& pasta, const LinhasGravadas& linhas) {
    const QString trabalho = pastaTrabalhoExigida();
    criarPasta(trabalho);
    gravarDocumento(trabalho, linhas);
    moverPasta(trabalho, pasta);
}

// ---- save, save as, export ----------------------------------------------------------------

bool ComandosProjeto::perguntarExportacao() {
    return interacao().perguntar(TextoProjeto::TituloAviso, TextoProjeto::PerguntaExportar,
                                 BotoesPergunta::SimNao) == Resposta::Sim;
}

void ComandosProjeto::salvar() {
    EmCurso emCurso(*this);
    const QString nome = nomeSugeridoPasta(m_doc.roteiro());
    if (perguntarExportacao())
        exportar(nome);
    else
        salvarEdicao(nome);
}

void ComandosProjeto::salvarComo() {
    EmCurso emCurso(*this);
    if (perguntarExportacao())
        exportar(nomeSugeridoPacote(m_doc.roteiro(), true, m_local.projetoSalvo()));
    else
        salvarComoEdicao(nomeSugeridoPasta(m_doc.roteiro()));
}

void ComandosProjeto::exportar(const QString& nomePacote, const Transformacao& transformacao) {
    EmCurso emCurso(*this);
    const LinhasGravadas linhas = linhasParaGravar(transformacao);
    if (m_local.projetoSalvo())
        exportarSalvo(nomePacote, linhas);
    else
        exportarNaoSalvo(nomePacote, linhas);
}

void ComandosProjeto::exportarSalvo(const QString& nomePacote, const LinhasGravadas& linhas) {
    const QString dir = m_local.dirProjeto();
    const QString bin = juntarCaminho(dir, NomeProjeto::Bin);
    // The export deletes its BIN copy afterwards: a BIN of the user's must not be merged into it.
    const QFileInfo infoBin(bin);
    if (infoBin.exists() || infoBin.isSymLink())
        throw Erro(TextoProjeto::ErroBinExistente.arg(nativo(bin)));
    copiarBin(bin);
    try {
        m_local.liberarTravas();
        gravarDocumento(dir, linhas);
        const QString pacote = interacao().salvarArquivo(TextoProjeto::TituloExportar,
                                                         TextoProjeto::FiltroExportar, nomePacote);
        if (pacote.isEmpty()) throw Erro(TextoProjeto::CanceladoExportar);
        empacotar(dir, comExtensaoZip(pacote));
    } catch (...) {
        // However the export ends, the project folder is left as the save left it: no BIN,
        // both files locked.
        tentar([&] { excluirPasta(bin); });
        tentar([&] { m_local.travarPasta(dir); });
        throw;
    }
    try {
        excluirPasta(bin);
    } catch (...) {
        tentar([&] { m_local.travarPasta(dir); });
        throw;
    }
    m_local.travarPasta(dir);
}

void ComandosProjeto::exportarNaoSalvo(const QString& nomePacote, const LinhasGravadas& linhas) {
    const QString pacote = interacao().salvarArquivo(TextoProjeto::TituloExportar,
                                                     TextoProjeto::FiltroExportar, nomePacote);
    if (pacote.isEmpty()) throw Erro(TextoProjeto::CanceladoExportar);
    const QString trabalho = pastaTrabalhoExigida();
    const QString bin = juntarCaminho(trabalho, NomeProjeto::Bin);
    const QString roteiro = juntarCaminho(trabalho, NomeProjeto::Roteiro);
    // A BIN in the workspace can only be the leftover of an interrupted export.
    excluirPasta(bin);
    copiarBin(bin);
    try {
        gravarDocumento(trabalho, linhas);
        empacotar(trabalho, comExtensaoZip(pacote));
    } catch (...) {
        tentar([&] { excluirArquivo(roteiro); });
        tentar([&] { excluirPasta(bin); });
        throw;
    }
    excluirArquivo(roteiro);
    excluirPasta(bin);
}

// A package missing part of BIN would be reported as a finished export: stop instead.
void ComandosProjeto::copiarBin(const QString& destino) {
    const QStringList falhas = copiarPasta(m_pastaBin, destino);
    if (falhas.isEmpty()) return;
    tentar([&] { excluirPasta(destino); });
    throw Erro(TextoProjeto::ErroBinIncompleto.arg(nativo(falhas.first())));
}

void ComandosProjeto::empacotar(const QString& origem, const QString& pacote) {
    struct Fim {
        AlvoProjeto& alvo;
        ~Fim() { alvo.encerrarProgresso(); }
    } fim{m_alvo};
    std::exception_ptr falha;
    const auto progresso = [&](qint64 feito, qint64 total) {
        try {
            return m_alvo.progressoExportacao(feito, total);
        } catch (...) {
            falha = std::current_exception();
            return false;
        }
    };
    const bool feito = empacotarPasta(origem, pacote, progresso);
    if (falha) std::rethrow_exception(falha);
    if (!feito) throw Erro(TextoProjeto::CanceladoExportar);
}

void ComandosProjeto::salvarEdicao(const QString& nomePasta) {
    EmCurso emCurso(*this);
    const LinhasGravadas linhas = linhasParaGravar({});
    if (m_local.projetoSalvo()) {
        const QString dir = m_local.dirProjeto();
        const auto regravar = [&](TravaArquivo& trava, Lista lista, const QString& nome) {
            const QString arquivo = juntarCaminho(dir, nome);
            const bool travado = trava.ativa();
            trava.liberar();
            try {
                gravarLista(lista, dir, linhas);
            } catch (...) {
                // The file is as it was: it stays locked against another instance.
                if (travado) tentar([&] { trava.travar(arquivo); });
                throw;
            }
            trava.travar(arquivo);
        };
        regravar(m_local.travaCodigo(), Lista::Roteiro, NomeProjeto::Roteiro);
        regravar(m_local.travaEstilo(), Lista::Estilo, NomeProjeto::Estilo);
        return;
    }
    const QString pasta = pedirPastaProjeto(nomePasta);
    moverTrabalhoPara(pasta, linhas);
    m_local.definirSalvo(pasta);
}

void ComandosProjeto::salvarComoEdicao(const QString& nomePasta,
                                       const Transformacao& transformacao) {
    EmCurso emCurso(*this);
    const LinhasGravadas linhas = linhasParaGravar(transformacao);
    const QString pasta = pedirPastaProjeto(nomePasta);
    QStringList falhas;
    if (m_local.projetoSalvo()) {
        exigirPastaLivre(pasta);
        m_local.liberarTravas();
        falhas = copiarPasta(m_local.dirProjeto(), pasta);
        // The presentation moves to `pasta` only once its files are there: a failed write
        // leaves it in its folder, not in one that holds none of it.
        gravarDocumento(pasta, linhas);
    } else {
        moverTrabalhoPara(pasta, linhas);
    }
    m_local.definirSalvo(pasta);
    m_local.travarPasta(pasta);
    if (!falhas.isEmpty())
        interacao().mensagem(TextoProjeto::AvisoNaoCopiados.arg(listaCaminhos(falhas)));
}

// ---- new and open --------------------------------------------------------------------------

void ComandosProjeto::novo() {
    EmCurso emCurso(*this);
    if (interacao().perguntar(TextoProjeto::TituloAviso, TextoProjeto::PerguntaNovo,
                              BotoesPergunta::SimNao) != Resposta::Sim)
        return;
    m_alvo.definirTranspAtual(0);
    m_local.liberarTravas();
    const PastasUsuario pastas = pastasDe(m_local.raiz());
    if (pastas.dirAplicativo.isEmpty())
        throw Erro(TextoProjeto::ErroSemRaizModelo.arg(NomeProjeto::ModeloRoteiro));
    criarPasta(pastas.dirTemp);
    excluirArquivo(juntarCaminho(pastas.dirTemp, NomeProjeto::SobraRoteiro));
    excluirArquivo(juntarCaminho(pastas.dirTemp, NomeProjeto::SobraEstilo));
    const QString modeloRoteiro = juntarCaminho(pastas.dirAplicativo, NomeProjeto::ModeloRoteiro);
    const QString modeloEstilo = juntarCaminho(pastas.dirAplicativo, NomeProjeto::ModeloEstilo);
    if (!arquivoExiste(modeloRoteiro)) throw Erro(TextoProjeto::ErroModeloApresentacao);
    if (!arquivoExiste(modeloEstilo)) throw Erro(TextoProjeto::ErroModeloEstilo);
    // Both templates are read before either list changes: a bad one leaves the document whole.
    const TextoCarregado roteiro = lerArquivoUsuario(modeloRoteiro);
    exigirCabecalho(roteiro.linhas, modeloRoteiro);
    const TextoCarregado estilo = lerArquivoUsuario(modeloEstilo);
    m_doc.substituir(Lista::Roteiro, roteiro.linhas, roteiro.codificacao);
    m_doc.substituir(Lista::Estilo, estilo.linhas, estilo.codificacao);
    // From here the lines are the templates': whatever fails next, no save may write them into
    // the previous project folder.
    m_local.definirNaoSalvo();
    m_alvo.reconstruirListaTransp({});
    m_alvo.definirAutores(autoresDoRoteiro(m_doc.roteiro()));
    m_alvo.aplicarEstilo();
    m_alvo.limparTituloTransp();
    m_alvo.carregarCapa();
}

void ComandosProjeto::abrir() {
    EmCurso emCurso(*this);
    const QString arquivo =
        interacao().abrirArquivo(QString(), TextoProjeto::FiltroAbrir, TextoProjeto::SemTitulo);
    if (arquivo.isEmpty()) throw Erro(TextoProjeto::CanceladoAbrir);
    abrirArquivo(arquivo);
}

void ComandosProjeto::abrirCaminho(const QString& arquivo) {
    EmCurso emCurso(*this);
    if (!arquivoExiste(arquivo)) throw Erro(TextoProjeto::ErroCaminhoInicial);
    abrirArquivo(arquivo);
}

void ComandosProjeto::abrirArquivo(const QString& arquivo) {
    const QString codigoAnterior = m_local.travaCodigo().caminho();
    const QString estiloAnterior = m_local.travaEstilo().caminho();
    m_local.liberarTravas();
    Abertura abertura;
    try {
        prepararAbertura(arquivo, abertura);
    } catch (...) {
        // Nothing of the open happened: the presentation in memory keeps its files locked.
        if (!codigoAnterior.isEmpty())
            tentar([&] { m_local.travaCodigo().travar(codigoAnterior); });
        if (!estiloAnterior.isEmpty())
            tentar([&] { m_local.travaEstilo().travar(estiloAnterior); });
        throw;
    }
    m_local.definirSalvo(abertura.pasta);
    m_doc.substituir(Lista::Roteiro, abertura.roteiro.linhas, abertura.roteiro.codificacao);
    m_local.travaCodigo() = std::move(abertura.travaCodigo);
    m_doc.substituir(Lista::Estilo, abertura.estilo.linhas, abertura.estilo.codificacao);
    m_local.travaEstilo() = std::move(abertura.travaEstilo);
    if (abertura.estiloDoModelo) interacao().mensagem(TextoProjeto::AvisoSemFolhaEstilo);
    m_alvo.definirTranspAtual(0);
    m_alvo.reconstruirListaTransp(abertura.tipos);
    m_alvo.definirTranspAtual(0);
    m_alvo.definirTituloAberto(m_doc.roteiro().value(0));
    m_alvo.definirAutores(autoresDoRoteiro(m_doc.roteiro()));
    m_alvo.aplicarEstilo();
    m_alvo.carregarCapa();
}

// Everything that can refuse the file, before anything changes: a bad file leaves the
// presentation in memory, its folder and its locks as they were, so no later save can write
// one presentation's lines into another's folder.
void ComandosProjeto::prepararAbertura(const QString& arquivo, Abertura& abertura) {
    abertura.pasta = pastaDoArquivo(arquivo);
    abertura.roteiro = lerArquivoUsuario(arquivo);
    m_alvo.anteciparCapa(abertura.roteiro.linhas,
                         juntarCaminho(abertura.pasta, NomeProjeto::Imagens));
    abertura.travaCodigo.travar(arquivo);
    QString estilo = juntarCaminho(abertura.pasta, NomeProjeto::Estilo);
    const QString aplicativo = m_local.pastaAplicativo();
    if (!arquivoExiste(estilo) && !aplicativo.isEmpty()) {
        estilo = juntarCaminho(aplicativo, NomeProjeto::ModeloEstilo);
        if (!arquivoExiste(estilo)) throw Erro(TextoProjeto::ErroModeloEstilo);
        abertura.estiloDoModelo = true;
    }
    abertura.estilo = lerArquivoUsuario(estilo);
    abertura.travaEstilo.travar(estilo);
    abertura.tipos = reconstruirTransps(abertura.roteiro.linhas);
    exigirCabecalho(abertura.roteiro.linhas, arquivo);
}

// ---- automatic backup ----------------------------------------------------------------------

ResultadoCopia ComandosProjeto::copiaSeguranca(const OpcoesCopiaSeg& opcoes) {
    // A tick inside another command's dialog would release or take locks and write files in
    // the middle of that command.
    if (ocupado()) return ResultadoCopia::Adiada;
    EmCurso emCurso(*this);
    return m_local.projetoSalvo() ? copiarSalvo(opcoes) : copiarNaoSalvo(opcoes);
}

QString ComandosProjeto::pastaCopiaTitulo() const {
    const QString copias = m_local.pastaCopias();
    if (copias.isEmpty()) throw Erro(TextoProjeto::ErroCopiaSeg);
    return juntarCaminho(copias, nomePastaCopia(m_doc.roteiro().value(0)));
}

// The new backup is built beside the previous one and takes its place only when complete: a
// backup that fails half-way (a full disk) must not cost the previous one. Without a previous
// backup an incomplete one is still worth keeping; the skipped files are returned.
QStringList ComandosProjeto::substituirCopia(const QString& origem, const QString& destino,
                                             const LinhasGravadas& linhas) {
    const QFileInfo info(destino);
    // Never deletes a file in the folder's place: refuses, naming it.
    if (info.exists() && !info.isDir()) excluirPasta(destino);
    const bool haviaAnterior = info.exists() || info.isSymLink();
    const QString copias = info.absolutePath();
    criarPasta(copias);
    QTemporaryDir nova(juntarCaminho(copias, QStringLiteral(".fv-copia-XXXXXX")));
    if (!nova.isValid())
        throw Erro(TextoProjeto::ErroCriarCopia.arg(nativo(copias), nova.errorString()));
    const QStringList falhas = copiarPasta(origem, nova.path());
    gravarDocumento(nova.path(), linhas);
    if (!falhas.isEmpty() && haviaAnterior)
        throw Erro(TextoProjeto::ErroCopiaMantida.arg(listaCaminhos(falhas)));
    const QString anterior = nova.path() + QStringLiteral("-anterior");
    if (haviaAnterior) moverPasta(destino, anterior);
    try {
        moverPasta(nova.path(), destino);
    } catch (...) {
        if (haviaAnterior) tentar([&] { moverPasta(anterior, destino); });
        throw;
    }
    nova.setAutoRemove(false);
    // The new backup is in place; a leftover of the old one loses nothing.
    if (haviaAnterior) tentar([&] { excluirPasta(anterior); });
    return falhas;
}

ResultadoCopia ComandosProjeto::copiarSalvo(const OpcoesCopiaSeg& opcoes) {
    const QString dir = m_local.dirProjeto();
    // A backup is not a save: the encoding the document keeps is left alone.
    const LinhasGravadas linhas{m_doc.roteiro(), m_doc.estilo(), false};
    QString destino;
    if (opcoes.copiaAppData) {
        destino = pastaCopiaTitulo();
        if (sobrepostas(dir, destino)) return ResultadoCopia::Ignorada;
    } else {
        destino = opcoes.dirCopiaSeg;
        if (destino.isEmpty()) return ResultadoCopia::Nenhuma;
        if (contidoEm(destino, dir)) return ResultadoCopia::Ignorada;
    }
    exigirPastaLivre(destino);
    const auto travarDeNovo = [&] {
        m_local.travaEstilo().travar(juntarCaminho(dir, NomeProjeto::Estilo));
        m_local.travaCodigo().travar(juntarCaminho(dir, NomeProjeto::Roteiro));
    };
    m_local.liberarTravas();
    QStringList falhas;
    try {
        if (opcoes.copiaAppData) {
            falhas = substituirCopia(dir, destino, linhas);
        } else {
            falhas = copiarPasta(dir, destino);
            gravarDocumento(destino, linhas);
        }
    } catch (...) {
        // A failed backup must not leave the project open to another instance.
        tentar(travarDeNovo);
        throw;
    }
    travarDeNovo();
    exigirCopiaCompleta(falhas);
    return ResultadoCopia::Feita;
}

ResultadoCopia ComandosProjeto::copiarNaoSalvo(const OpcoesCopiaSeg& opcoes) {
    if (!opcoes.copiaNaoSalvas) return ResultadoCopia::Nenhuma;
    const QString trabalho = m_local.pastaTrabalho();
    if (trabalho.isEmpty()) throw Erro(TextoProjeto::ErroCopiaSeg);
    const LinhasGravadas linhas{m_doc.roteiro(), m_doc.estilo(), false};
    QString destino;
    if (opcoes.copiaAppData) {
        destino = pastaCopiaTitulo();
        if (sobrepostas(trabalho, destino)) return ResultadoCopia::Ignorada;
    } else {
        destino = opcoes.dirCopiaSeg;
        if (destino.isEmpty()) return ResultadoCopia::Nenhuma;
        if (contidoEm(destino, trabalho)) return ResultadoCopia::Ignorada;
    }
    exigirPastaLivre(destino);
    criarPasta(trabalho);
    gravarDocumento(trabalho, linhas);
    if (opcoes.copiaAppData)
        exigirCopiaCompleta(substituirCopia(trabalho, destino, linhas));
    else
        exigirCopiaCompleta(copiarPasta(trabalho, destino));
    return ResultadoCopia::Feita;
}

// ---- closing -------------------------------------------------------------------------------

bool ComandosProjeto::fechar() {
    EmCurso emCurso(*this);
    for (;;) {
        const Resposta resposta =
            interacao().perguntar(TextoProjeto::TituloAviso, TextoProjeto::PerguntaFechar,
                                  BotoesPergunta::SimNaoCancelar);
        if (resposta == Resposta::Cancelar) return false;
        if (resposta == Resposta::Nao) {
            descartarTrabalho();
            return true;
        }
        const LinhasGravadas linhas = linhasParaGravar({});
        if (m_local.projetoSalvo()) {
            const QString dir = m_local.dirProjeto();
            const bool travado = m_local.travaCodigo().ativa() || m_local.travaEstilo().ativa();
            m_local.liberarTravas();
            try {
                gravarDocumento(dir, linhas);
            } catch (...) {
                // The window stays open on the same presentation: keep its files locked.
                if (travado) tentar([&] { m_local.travarPasta(dir); });
                throw;
            }
            return true;
        }
        const QString pasta = interacao().salvarArquivo(TextoProjeto::TituloSalvarProj, QString(),
                                                        nomeSugeridoPasta(m_doc.roteiro()));
        if (pasta.isEmpty()) continue;
        moverTrabalhoPara(pasta, linhas);
        // The data is safe in `pasta`; a leftover of the workspace is not worth keeping the
        // window open for.
        tentar([&] { excluirPasta(m_local.pastaTrabalho()); });
        return true;
    }
}

void ComandosProjeto::descartarTrabalho() {
    const QString trabalho = m_local.pastaTrabalho();
    if (trabalho.isEmpty() || !pastaExiste(trabalho)) return;
    // A presentation saved inside the workspace (opened from there) is not unsaved data.
    if (m_local.projetoSalvo() && contidoEm(m_local.dirProjeto(), trabalho)) return;
    excluirPasta(trabalho);
}
