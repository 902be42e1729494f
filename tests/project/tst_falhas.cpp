#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "ambienteprojeto.h"
#include "project/textosprojeto.h"
#include "support/limitearquivo.h"
#include "support/semprivilegios.h"
#include "support/travaexterna.h"
#include "ui/aplicacao.h"

// Platform failures in the middle of the file commands: whatever fails, the user's files stay
// as they were, the program reports the problem by name and goes on with the same document.

namespace {
enum class Operacao {
    Salvar,              // saved presentation, edit mode
    PrimeiroSalvamento,  // unsaved presentation, edit mode
    SalvarComo,          // saved presentation into another folder
    Exportar,            // save, Yes: the package of a saved presentation
    CopiaSeg,            // backup under CPSEG
    CopiaSegPropria,     // backup into the folder chosen at start-up
    FecharSalvando,      // close, Yes, saved presentation
    FecharNaoSalvo,      // close, Yes, unsaved presentation
    CopiaSegNaoSalvo,    // backup of an unsaved presentation under CPSEG
};

enum class Falha { SomenteLeitura, DestinoExiste, Travado };

constexpr QFile::Permissions kSomenteLeitura = QFile::ReadOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kNormal = kSomenteLeitura | QFile::WriteOwner;

// Folders made read-only for one case, writable again before the temporary folder goes.
class SomenteLeitura {
public:
    ~SomenteLeitura() {
        for (const QString& p : m_pastas) QFile::setPermissions(p, kNormal);
    }
    void aplicar(const QString& pasta) {
        QDir().mkpath(pasta);
        QVERIFY(QFile::setPermissions(pasta, kSomenteLeitura));
        m_pastas << pasta;
    }

private:
    QStringList m_pastas;
};

QString nativo(const QString& c) {
    return QDir::toNativeSeparators(c);
}

OpcoesCopiaSeg emAppData() {
    return {true, false, QString()};
}

// A presentation saved for the first time: it lives in `pasta`, which holds no lock of ours.
void salvoSemTravas(Ambiente& a, const QString& pasta) {
    a.prepararNaoSalvo();
    a.interacao.responder(Resposta::Nao);
    a.interacao.responder(pasta);
    a.cmd.salvar();
    a.interacao.limpar();
}

QStringList arquivosDe(const QString& pasta) {
    return {pasta + "/TLCA.fvs", pasta + "/TLST.stl"};
}

// Everything under the temporary folder except the two files the first save writes into the
// workspace before it moves it (they stay there when the move fails).
QMap<QString, QByteArray> discoDe(const Ambiente& a) {
    QMap<QString, QByteArray> r = conteudoPasta(a.tmp.path());
    const QString trabalho = QDir(a.tmp.path()).relativeFilePath(a.trabalho);
    r.remove(trabalho + "/TLCA.fvs");
    r.remove(trabalho + "/TLST.stl");
    return r;
}

// One failing command, ready to run.
struct Caso {
    std::function<bool()> rodar;  // false when the window would stay open
    QString nomeado;              // the path the message must name
    bool comparaTravas = true;    // the command keeps the locks it found
};

Caso preparar(Ambiente& a, Operacao op, Falha falha, SomenteLeitura& ro,
              std::unique_ptr<TravaExterna>& outro) {
    const QString d = a.caminho("D");
    const QString p = a.caminho("saida/P");
    QDir().mkpath(a.caminho("saida"));
    escreverBytes(a.caminho("saida/vizinho.txt"), "vizinho");
    const auto abrirD = [&] { a.abrirProjeto(a.criarProjeto("D")); };
    const auto travarD = [&] {
        salvoSemTravas(a, d);
        outro = std::make_unique<TravaExterna>(arquivosDe(d));
    };
    Caso c;
    switch (op) {
    case Operacao::Salvar:
    case Operacao::FecharSalvando: {
        if (falha == Falha::Travado) {
            travarD();
            c.nomeado = d + "/TLCA.fvs";
        } else {
            abrirD();
            ro.aplicar(d);
            c.nomeado = d;
        }
        if (op == Operacao::Salvar) {
            a.interacao.responder(Resposta::Nao);
            c.rodar = [&a] { return a.cmd.salvar(), true; };
        } else {
            a.interacao.responder(Resposta::Sim);
            c.rodar = [&a] { return a.cmd.fechar(); };
        }
        break;
    }
    case Operacao::PrimeiroSalvamento:
    case Operacao::FecharNaoSalvo:
    case Operacao::CopiaSegNaoSalvo:
        a.prepararNaoSalvo();
        if (falha == Falha::SomenteLeitura)
            ro.aplicar(a.caminho("saida"));
        else
            escreverBytes(p, "um arquivo no lugar da pasta");
        c.nomeado = p;
        a.interacao.responder(op == Operacao::FecharNaoSalvo ? Resposta::Sim : Resposta::Nao);
        a.interacao.responder(p);
        if (op == Operacao::PrimeiroSalvamento)
            c.rodar = [&a] { return a.cmd.salvar(), true; };
        else
            c.rodar = [&a] { return a.cmd.fechar(); };
        break;
    case Operacao::SalvarComo:
        abrirD();
        if (falha == Falha::SomenteLeitura) {
            escreverBytes(p + "/TLCA.fvs", "de outra apresentação");
            ro.aplicar(p);
        } else if (falha == Falha::DestinoExiste) {
            escreverBytes(p, "um arquivo no lugar da pasta");
        } else {
            a.criarProjeto("saida/P", roteiroExemplo("Outra"));
            outro = std::make_unique<TravaExterna>(arquivosDe(p));
        }
        c.nomeado = falha == Falha::Travado ? p + "/TLCA.fvs" : p;
        c.comparaTravas = falha == Falha::Travado;  // a failed copy has released them
        a.interacao.responder(Resposta::Nao);
        a.interacao.responder(p);
        c.rodar = [&a] { return a.cmd.salvarComo(), true; };
        break;
    case Operacao::Exportar:
        if (falha == Falha::Travado) {
            travarD();
            c.nomeado = d + "/TLCA.fvs";
        } else {
            abrirD();
            const QString pacote = a.caminho("saida/p.zip");
            if (falha == Falha::SomenteLeitura) {
                escreverBytes(pacote, "pacote anterior");
                ro.aplicar(a.caminho("saida"));
            } else {
                escreverBytes(pacote + "/dentro.txt", "uma pasta com o nome do pacote");
            }
            c.nomeado = pacote;
        }
        a.interacao.responder(Resposta::Sim);
        // Another instance's files are refused before the package is asked for.
        if (falha != Falha::Travado) a.interacao.responder(a.caminho("saida/p.zip"));
        c.rodar = [&a] { return a.cmd.salvar(), true; };
        break;
    case Operacao::CopiaSeg:
    case Operacao::CopiaSegPropria: {
        abrirD();
        const bool propria = op == Operacao::CopiaSegPropria;
        const QString destino = propria ? p : a.copias + "/Relatório anual";
        if (falha == Falha::SomenteLeitura) {
            escreverBytes(destino + "/TLCA.fvs", "cópia anterior");
            escreverBytes(destino + "/IMG/CAPA.png", "imagem da cópia anterior");
            ro.aplicar(destino + "/IMG");
            ro.aplicar(destino);
            if (!propria) ro.aplicar(a.copias);
            c.nomeado = propria ? destino : a.copias;
        } else if (falha == Falha::DestinoExiste) {
            escreverBytes(destino, "um arquivo no lugar da pasta");
            c.nomeado = destino;
        } else {
            a.criarProjeto(QDir(a.tmp.path()).relativeFilePath(destino), roteiroExemplo("Outra"));
            outro = std::make_unique<TravaExterna>(arquivosDe(destino));
            c.nomeado = destino + "/TLCA.fvs";
        }
        const OpcoesCopiaSeg opcoes = propria ? OpcoesCopiaSeg{false, false, p} : emAppData();
        c.rodar = [&a, opcoes] { return a.cmd.copiaSeguranca(opcoes), true; };
        break;
    }
    }
    // Unsaved changes, except for the export, which writes the project's files before it asks
    // for the package (the files must stay byte-identical there).
    if (op != Operacao::Exportar) {
        a.doc.definirLinha(Lista::Roteiro, 1, "Autor mudado na memória");
        a.doc.definirLinha(Lista::Estilo, 9, "TAM:31");
    }
    return c;
}

// The state a command must leave in memory after it failed.
struct Memoria {
    QStringList roteiro;
    QStringList estilo;
    bool salvo;
    QString dir;
    bool operator==(const Memoria&) const = default;
};

Memoria memoriaDe(const Ambiente& a) {
    return {a.doc.roteiro(), a.doc.estilo(), a.local.projetoSalvo(), a.local.dirProjeto()};
}

// Runs the command as the window does: through the top-level handler, which shows the error.
bool comoAJanela(const Caso& c) {
    bool fecha = false;
    comoManipulador([&] { fecha = c.rodar(); });
    return fecha;
}
}  // namespace

Q_DECLARE_METATYPE(Operacao)
Q_DECLARE_METATYPE(Falha)

class TstFalhas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void falhaDaPlataforma_data();
    void falhaDaPlataforma();
    void discoCheio_data();
    void discoCheio();
};

void TstFalhas::initTestCase() {
    QTemporaryDir tmp;
    QVERIFY2(permissoesValem(tmp.path()),
             "a 0555 folder still accepts writes: the read-only cases would prove nothing");
}

void TstFalhas::falhaDaPlataforma_data() {
    QTest::addColumn<Operacao>("op");
    QTest::addColumn<Falha>("falha");
    const struct {
        const char* nome;
        Operacao op;
    } ops[] = {{"salvar", Operacao::Salvar},
               {"primeiro salvamento", Operacao::PrimeiroSalvamento},
               {"salvar como", Operacao::SalvarComo},
               {"exportar", Operacao::Exportar},
               {"cópia em CPSEG", Operacao::CopiaSeg},
               {"cópia em pasta própria", Operacao::CopiaSegPropria},
               {"fechar salvando", Operacao::FecharSalvando},
               {"fechar salvando não salvo", Operacao::FecharNaoSalvo}};
    for (const auto& o : ops) {
        QTest::addRow("%s, somente leitura", o.nome) << o.op << Falha::SomenteLeitura;
        // The first save of a project folder that exists is in tst_gravacao/tst_fechamento:
        // here a file stands where the folder goes.
        if (o.op != Operacao::Salvar && o.op != Operacao::FecharSalvando)
            QTest::addRow("%s, destino já existe", o.nome) << o.op << Falha::DestinoExiste;
        // Unsaved presentations write only into a new folder, which no one can hold yet.
        if (o.op != Operacao::PrimeiroSalvamento && o.op != Operacao::FecharNaoSalvo)
            QTest::addRow("%s, travado por outra instância", o.nome) << o.op << Falha::Travado;
    }
}

void TstFalhas::falhaDaPlataforma() {
    QFETCH(Operacao, op);
    QFETCH(Falha, falha);
    Ambiente a;
    std::unique_ptr<TravaExterna> outro;
    SomenteLeitura ro;
    const Caso caso = preparar(a, op, falha, ro, outro);
    if (QTest::currentTestFailed()) return;
    const auto disco = discoDe(a);
    const Memoria memoria = memoriaDe(a);
    const EstadoLocal travas = estadoDe(a.local);

    const bool fecha = comoAJanela(caso);

    QVERIFY(!fecha);
    const QStringList erros = a.interacao.erros();
    QCOMPARE(erros.size(), 1);
    QVERIFY2(erros.first().contains(nativo(caso.nomeado)), qPrintable(erros.first()));
    if (falha == Falha::Travado)
        QVERIFY2(erros.first().contains("em uso por outro programa"), qPrintable(erros.first()));
    QCOMPARE(a.interacao.respostasRestantes(), 0);
    QCOMPARE(discoDe(a), disco);
    QCOMPARE(memoriaDe(a), memoria);
    if (caso.comparaTravas) QCOMPARE(estadoDe(a.local), travas);
    // Nothing the export made is left behind, in the project or in the workspace.
    QVERIFY(!QFileInfo::exists(a.caminho("D/BIN")));
    QVERIFY(!QFileInfo::exists(a.trabalho + "/BIN"));
}

void TstFalhas::discoCheio_data() {
    QTest::addColumn<Operacao>("op");
    QTest::newRow("salvar como") << Operacao::SalvarComo;
    QTest::newRow("cópia em CPSEG com cópia anterior") << Operacao::CopiaSeg;
    QTest::newRow("cópia de não salva em CPSEG com cópia anterior") << Operacao::CopiaSegNaoSalvo;
    QTest::newRow("fechar salvando") << Operacao::FecharSalvando;
    QTest::newRow("exportar sobre pacote anterior") << Operacao::Exportar;
}

// Files cannot grow past 64 KiB in the child that runs the command: the disk fills while it
// writes. The child checks the message and the memory; the parent the files.
void TstFalhas::discoCheio() {
    QFETCH(Operacao, op);
    constexpr rlim_t kLimite = 64 * 1024;
    Ambiente a;
    const QString d = a.criarProjeto("D");
    const QString p = a.caminho("P");
    const QString pacote = a.caminho("p.zip");
    const QString copia = a.copias + "/Relatório anual";
    QString nomeado;
    std::function<bool()> rodar;
    if (op == Operacao::CopiaSegNaoSalvo) {
        a.prepararNaoSalvo();
    } else {
        a.abrirProjeto(d);
    }
    if (op == Operacao::Exportar) {
        // Each BIN file fits, the package of all of them does not.
        for (int i = 0; i < 4; ++i)
            escreverBytes(a.bin + QStringLiteral("/parte%1.bin").arg(i), bytesAleatorios(30000));
        escreverBytes(pacote, "pacote anterior");
        a.interacao.responder(Resposta::Sim);
        a.interacao.responder(pacote);
        rodar = [&a] { return a.cmd.salvar(), true; };
        nomeado = pacote;
    } else {
        QStringList grande = a.doc.roteiro();
        for (int i = 0; i < 20000; ++i) grande << QStringLiteral("// comentário longo %1").arg(i);
        a.doc.substituir(Lista::Roteiro, grande);
    }
    switch (op) {
    case Operacao::SalvarComo:
        a.interacao.responder(Resposta::Nao);
        a.interacao.responder(p);
        rodar = [&a] { return a.cmd.salvarComo(), true; };
        nomeado = p + "/TLCA.fvs";
        break;
    case Operacao::CopiaSeg:
    case Operacao::CopiaSegNaoSalvo:
        escreverBytes(copia + "/TLCA.fvs", "cópia anterior");
        escreverBytes(copia + "/IMG/CAPA.png", "imagem da cópia anterior");
        rodar = [&a] { return a.cmd.copiaSeguranca({true, true, QString()}), true; };
        // The unsaved presentation's lines go to the workspace first; that write fails.
        nomeado = op == Operacao::CopiaSeg ? a.copias : a.trabalho;
        break;
    case Operacao::FecharSalvando:
        a.interacao.responder(Resposta::Sim);
        rodar = [&a] { return a.cmd.fechar(); };
        nomeado = d + "/TLCA.fvs";
        break;
    default:
        break;
    }
    const auto antes = conteudoPasta(a.tmp.path());
    const Memoria memoria = memoriaDe(a);

    // A forked child shares the parent's open files and so its locks: the child takes them.
    const bool travado = a.local.travaCodigo().ativa();
    a.local.liberarTravas();
    const int codigo = emFilhoComLimite(kLimite, [&] {
        if (travado) a.local.travarPasta(d);
        bool fecha = false;
        comoManipulador([&] { fecha = rodar(); });
        const QStringList erros = a.interacao.erros();
        if (erros.size() != 1) return 1;
        if (!erros.first().contains(nativo(nomeado))) {
            fprintf(stderr, "mensagem: %s\n", qPrintable(erros.first()));
            return 2;
        }
        // The cause is the disk, not something else on the way.
        if (!erros.first().contains(qt_error_string(EFBIG))) {
            fprintf(stderr, "mensagem: %s\n", qPrintable(erros.first()));
            return 5;
        }
        if (!(memoriaDe(a) == memoria)) return 3;
        if (fecha) return 4;
        return 0;
    });

    QCOMPARE(codigo, 0);
    // Every file that was there is still there, byte for byte.
    const auto depois = conteudoPasta(a.tmp.path());
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        QVERIFY2(depois.value(it.key(), "<ausente>") == it.value(), qPrintable(it.key()));
    // Only the save as may leave what it copied in its new folder; nothing else is new (no
    // half-made backup, no temporary file, no BIN).
    for (auto it = depois.cbegin(); it != depois.cend(); ++it)
        if (!antes.contains(it.key()) && !(op == Operacao::CopiaSegNaoSalvo &&
                                           it.key().startsWith("dados/Tramontela/Folhavista/TEMP/")))
            QVERIFY2(op == Operacao::SalvarComo && it.key().startsWith("P/"), qPrintable(it.key()));
}

int main(int argc, char** argv) {
    // Before QApplication, so that every thread Qt starts inherits it.
    if (!abandonarPrivilegiosDeArquivo()) qFatal("capset failed");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstFalhas teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_falhas.moc"
