/*
 * Shared fixture for the project command tests. It provides file helpers and snapshots, a sample
 * script, recording doubles for the editor (AlvoRegistro) and the user (InteracaoProjeto), and
 * Ambiente, which builds a private per-user data root and connects a Documento, a LocalProjeto and
 * a ComandosProjeto over it. A test creates an Ambiente, sets up presentations with criarProjeto
 * or prepararNaoSalvo, queues answers on interacao and runs a command on cmd. It then compares
 * folder snapshots, EstadoLocal values, locks and the recorded calls. lerZip reads packages with
 * python3's zipfile, so the check does not rely on the code under test.
 */
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "document/arquivotexto.h"
#include "document/carregamento.h"
#include "document/documento.h"
#include "document/erro.h"
#include "document/estilo.h"
#include "platform/trava.h"
#include "project/alvoprojeto.h"
#include "project/comandosprojeto.h"
#include "project/localprojeto.h"
#include "support/interacaoroteirizada.h"

// A file that cannot be read yields the marker "<ausente>" instead of empty bytes. This way a
// missing file never compares equal to an empty one.
inline QByteArray lerBytes(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

inline void escreverBytes(const QString& caminho, const QByteArray& bytes) {
    // Creates the parent folders first. A failed or short write aborts the run rather than letting
    // a test go on with a bad fixture.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("could not write %s", qPrintable(caminho));
}

// Random contents make every image distinct, so a copy is checked byte for byte and cannot match
// by chance.
inline QByteArray bytesAleatorios(int n) {
    QByteArray b(n, Qt::Uninitialized);
    for (char& c : b) c = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// Every file under `pasta`, by relative path, with its bytes: a folder's whole state.
inline QMap<QString, QByteArray> conteudoPasta(const QString& pasta) {
    QMap<QString, QByteArray> r;
    // Hidden and system files are included, so leftovers count. Folders themselves are not listed,
    // so an empty folder leaves no entry.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        // Keys are relative to pasta, so snapshots of two different folders can be compared
        // directly.
        r.insert(QDir(pasta).relativeFilePath(c), lerBytes(c));
    }
    return r;
}

// The text of the Erro that `passo` throws; "<sem erro>" when it returns.
template <typename F>
QString erroDe(F&& passo) {
    // Only Erro is caught. Any other exception still reaches the test framework.
    try {
        passo();
    } catch (const Erro& e) {
        return e.texto();
    }
    return QStringLiteral("<sem erro>");
}

// A script with a cover image and two slides of types 3 and 7.
inline QStringList roteiroExemplo(const QString& titulo = QStringLiteral("Relatório anual")) {
    // The third line is taken from the initial template, so the sample matches whatever that
    // template holds there.
    return {titulo,
            QStringLiteral("Rud Roror, Varad Rora"),
            Documento::roteiroInicial().at(2),
            QStringLiteral("$CAPA"),
            QStringLiteral("..\\IMG\\CAPA.png"),
            QStringLiteral("Capa"),
            QStringLiteral("!(FDT)"),
            QStringLiteral("$TRANSP1"),
            QStringLiteral("3"),
            QStringLiteral("Resultados"),
            QStringLiteral("..\\IMG\\TRANSP1.png"),
            QStringLiteral("Vendas"),
            QStringLiteral("As vendas cresceram."),
            QStringLiteral("!(FDT)"),
            QStringLiteral("$TRANSP2"),
            QStringLiteral("7"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("*.*"),
            QStringLiteral("!(FDT)")};
}

// Records what the commands change on the editor. The stylesheet and the cover go through the
// document's real rules, so a bad stylesheet or cover fails as it does on screen.
class AlvoRegistro : public AlvoProjeto {
public:
    // Keeps references only, so the Documento and the LocalProjeto must outlive this object.
    AlvoRegistro(const Documento& doc, const LocalProjeto& local) : m_doc(doc), m_local(local) {}

    // Each override appends one tag, such as "transp:0" or "lista:3,7", so tests compare the order
    // of calls as a string list.
    QStringList chamadas;
    // When set, progressoExportacao returns false, which asks the running export to cancel.
    bool cancelarProgresso = false;
    int progressos = 0;
    int encerramentos = 0;
    // These two fields stay at -1 until the first progress report arrives.
    qint64 ultimoFeito = -1;
    qint64 ultimoTotal = -1;

    void definirTranspAtual(int indice) override {
        chamadas << QStringLiteral("transp:%1").arg(indice);
    }
    void reconstruirListaTransp(const QList<int>& tipos) override {
        QStringList t;
        for (int x : tipos) t << QString::number(x);
        chamadas << QStringLiteral("lista:") + t.join(u',');
    }
    void definirTituloAberto(const QString& titulo) override {
        chamadas << QStringLiteral("titulo:") + titulo;
    }
    void definirAutores(const QString& autores) override {
        chamadas << QStringLiteral("autores:") + autores;
    }
    void limparTituloTransp() override { chamadas << QStringLiteral("tituloTransp"); }
    void aplicarEstilo() override {
        chamadas << QStringLiteral("estilo");
        // Decides with the C locale, which is fixed whatever the machine's settings are. An error
        // text is thrown as Erro, just as the screen would fail.
        const EstiloAplicado e = decidirEstilo(m_doc.estilo(), QLocale::c());
        if (!e.erro.isEmpty()) throw Erro(e.erro);
    }
    void carregarCapa() override {
        chamadas << QStringLiteral("capa");
        // Index 0 is the cover. It is loaded from the project's image folder, so a missing or
        // unended cover throws.
        const TranspCarregada t = decidirCarregamento(m_doc.roteiro(), 0, m_local.pastaImagens());
        if (!t.erro.isEmpty()) throw Erro(t.erro);
    }
    bool progressoExportacao(qint64 feito, qint64 total) override {
        ++progressos;
        ultimoFeito = feito;
        ultimoTotal = total;
        return !cancelarProgresso;
    }
    void encerrarProgresso() noexcept override { ++encerramentos; }

private:
    const Documento& m_doc;
    const LocalProjeto& m_local;
};

// The scripted user, also recording the filters and initial names of the file dialogs, and
// running `duranteDialogo` inside every question and dialog, as a timer tick would.
class InteracaoProjeto : public InteracaoRoteirizada {
public:
    QStringList filtros;
    QStringList iniciais;
    std::function<void()> duranteDialogo;

    Resposta perguntar(const QString& titulo, const QString& texto,
                       BotoesPergunta botoes) override {
        // Runs the hook before answering, so it sees the state that exists while the dialog is
        // open.
        tique();
        return InteracaoRoteirizada::perguntar(titulo, texto, botoes);
    }
    QString abrirArquivo(const QString& titulo, const QString& filtro,
                         const QString& inicial) override {
        // Both file dialogs record their filter and initial name before delegating.
        filtros << filtro;
        iniciais << inicial;
        tique();
        return InteracaoRoteirizada::abrirArquivo(titulo, filtro, inicial);
    }
    QString salvarArquivo(const QString& titulo, const QString& filtro,
                          const QString& inicial) override {
        filtros << filtro;
        iniciais << inicial;
        tique();
        return InteracaoRoteirizada::salvarArquivo(titulo, filtro, inicial);
    }

private:
    void tique() {
        if (duranteDialogo) duranteDialogo();
    }
};

// A per-user data root with the templates, a BIN folder, and the commands over them.
struct Ambiente {
    // Members are initialised in declaration order. The paths derive from tmp, and doc and local
    // must exist before alvo and cmd take references to them.
    QTemporaryDir tmp;
    QString raiz = tmp.filePath(QStringLiteral("dados"));
    QString aplicativo = raiz + QStringLiteral("/Tramontela/Folhavista");
    QString trabalho = aplicativo + QStringLiteral("/TEMP");
    QString copias = aplicativo + QStringLiteral("/CPSEG");
    QString modeloRoteiro = aplicativo + QStringLiteral("/TLNV.fvs");
    QString modeloEstilo = aplicativo + QStringLiteral("/TLST.stl");
    QString bin = tmp.filePath(QStringLiteral("programa/BIN"));
    Documento doc;
    LocalProjeto local;
    AlvoRegistro alvo{doc, local};
    InteracaoProjeto interacao;
    ComandosProjeto cmd{doc, local, alvo, bin};

    // Without a root, the per-user lookup fails.
    explicit Ambiente(bool comRaiz = true)
        : local(comRaiz ? LocalProjeto::FonteRaiz{} : [] { return QString(); }) {
        // The environment variable is process-wide, so every later Ambiente overwrites it with its
        // own root.
        qputenv("XDG_DATA_HOME", QFile::encodeName(raiz));
        QDir().mkpath(trabalho);
        // Both templates are written in Windows-1252.
        gravarLinhas(modeloRoteiro, Documento::roteiroInicial(), Codificacao::Windows1252);
        gravarLinhas(modeloEstilo, Documento::estiloInicial(), Codificacao::Windows1252);
        // BIN gets a text file with CRLF line endings and a nested binary file, so copies of it
        // can be checked byte for byte.
        escreverBytes(bin + QStringLiteral("/LEIA-ME.txt"), "leia\r\n");
        escreverBytes(bin + QStringLiteral("/sub/ferramenta.bin"), bytesAleatorios(3000));
    }

    QString caminho(const QString& relativo) const { return tmp.filePath(relativo); }

    // A saved presentation on disk: TLCA.fvs, TLST.stl and images.
    QString criarProjeto(const QString& nome, const QStringList& roteiro = roteiroExemplo(),
                         const QStringList& estilo = Documento::estiloInicial()) const {
        // Each name becomes a folder under tmp, and criarProjeto overwrites any earlier files with
        // the same names.
        const QString pasta = caminho(nome);
        QDir().mkpath(pasta);
        gravarLinhas(pasta + QStringLiteral("/TLCA.fvs"), roteiro, Codificacao::Windows1252);
        gravarLinhas(pasta + QStringLiteral("/TLST.stl"), estilo, Codificacao::Windows1252);
        escreverBytes(pasta + QStringLiteral("/IMG/CAPA.png"), bytesAleatorios(500));
        escreverBytes(pasta + QStringLiteral("/IMG/TRANSP1.png"), bytesAleatorios(700));
        return pasta;
    }

    // Opens pasta/TLCA.fvs the way start-up does, then forgets what was recorded.
    void abrirProjeto(const QString& pasta) {
        // Opening takes the locks on TLCA.fvs and TLST.stl. The recordings are then cleared, so
        // the test sees only what its own command did.
        cmd.abrirCaminho(pasta + QStringLiteral("/TLCA.fvs"));
        alvo.chamadas.clear();
        interacao.limpar();
    }

    // An unsaved presentation with an image in the workspace.
    void prepararNaoSalvo(const QStringList& roteiro = roteiroExemplo()) {
        // Only the script is replaced. The cover image is written into the workspace, because an
        // unsaved presentation keeps its images there.
        doc.substituir(Lista::Roteiro, roteiro);
        escreverBytes(trabalho + QStringLiteral("/IMG/CAPA.png"), bytesAleatorios(400));
    }
};

// The presentation's place and its locks, to compare before and after a command.
struct EstadoLocal {
    bool salvo;
    QString dir;
    QString travaCodigo;
    QString travaEstilo;
    // Equality is defaulted, and toString below lets QCOMPARE print both sides when they differ.
    bool operator==(const EstadoLocal&) const = default;
};

inline EstadoLocal estadoDe(const LocalProjeto& l) {
    // An inactive lock has an empty path, so EstadoLocal records whether each lock is held and on
    // which file.
    return {l.projetoSalvo(), l.dirProjeto(), l.travaCodigo().caminho(), l.travaEstilo().caminho()};
}

inline char* toString(const EstadoLocal& e) {
    // QtTest finds this overload and frees the string that QTest::toString allocates.
    return QTest::toString(QStringLiteral("salvo=%1 dir=%2 codigo=%3 estilo=%4")
                               .arg(e.salvo)
                               .arg(e.dir, e.travaCodigo, e.travaEstilo));
}

// An entry of a ZIP package as Python's zipfile reads it.
struct EntradaZip {
    // -1 means no method was read. Otherwise this is zipfile's compress_type, for example 0 for
    // stored and 8 for deflated.
    int metodo = -1;
    int flags = 0;
    QByteArray conteudo;
};

// The package through an independent reader; fails the process on an unreadable package.
inline QMap<QString, EntradaZip> lerZip(const QString& pacote) {
    // testzip checks every entry's CRC, and the assert fails the script on any bad entry. Contents
    // travel as base64 inside JSON.
    static const char* const kLer = R"(
import base64, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None
    print(json.dumps([{'nome': i.filename, 'metodo': i.compress_type, 'flags': i.flag_bits,
                       'conteudo': base64.b64encode(z.read(i)).decode()} for i in z.infolist()]))
)";
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kLer), pacote});
    // A reader that fails or takes more than 60 s aborts the run and prints python's stderr.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("zipfile could not read %s: %s", qPrintable(pacote),
               p.readAllStandardError().constData());
    QMap<QString, EntradaZip> r;
    // Entries are keyed by name, so a duplicate name keeps only the last entry read.
    for (const QJsonValue& v : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        const QJsonObject o = v.toObject();
        r.insert(
            o.value(QStringLiteral("nome")).toString(),
            {o.value(QStringLiteral("metodo")).toInt(), o.value(QStringLiteral("flags")).toInt(),
             QByteArray::fromBase64(o.value(QStringLiteral("conteudo")).toString().toLatin1())});
    }
    return r;
}
