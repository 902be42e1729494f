// Measures the program against the physical limit of the same work, in the same process and
// the same run, alternating the two so that both see the same machine state.
//
//   fv_bench abertura   <pasta> <repetições>            open vs reading and decoding the files
//   fv_bench troca      <pasta> <repetições>            slide switch vs decoding its JPEG
//   fv_bench exportacao <pasta> <saída> <repetições>     export vs zip -r -q -6
//   fv_bench inicio     <folhavista> <janela> <pasta> <repetições>
//                                                        start-up and memory (needs an X display)
//
// Each prints "RESULTADO <nome> <Folhavista> <referência> <unidade>" lines with the medians;
// bench/run turns them into the table. Anything unexpected (a dialog, an error, a decode on a
// second visit, a package unzip rejects) ends the run with a non-zero status.

#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "comum.h"
#include "document/arquivotexto.h"
#include "document/documento.h"
#include "document/erro.h"
#include "document/roteiro.h"
#include "inicio.h"
#include "platform/interacao.h"
#include "project/comandosprojeto.h"
#include "ui/desenhocena.h"
#include "ui/janelas.h"
#include "ui/principal.h"

namespace {
double segundos(const std::function<void()>& trabalho) {
    QElapsedTimer relogio;
    relogio.start();
    trabalho();
    return double(relogio.nsecsElapsed()) / 1e9;
}

void relatar(const char* nome, const QList<double>& fv, const QList<double>& ref,
             const char* unidade) {
    if (qEnvironmentVariableIsSet("FV_BENCH_AMOSTRAS")) {
        for (qsizetype i = 0; i < std::max(fv.size(), ref.size()); ++i)
            std::printf("# %s %lld: %.6f %.6f\n", nome, i, fv.value(i), ref.value(i));
    }
    std::printf("RESULTADO %s %.6f %.6f %s\n", nome, mediana(fv), mediana(ref), unidade);
    std::fflush(stdout);
}

// No dialog may appear while measuring; the export's file dialog answers with a preset name.
class InteracaoBench : public Interacao {
public:
    QString destino;

    Resposta perguntar(const QString&, const QString& texto, BotoesPergunta) override {
        falhar(QStringLiteral("pergunta inesperada: ") + texto);
    }
    void mensagem(const QString& texto) override {
        falhar(QStringLiteral("mensagem inesperada: ") + texto);
    }
    void erro(const QString& texto) override { falhar(QStringLiteral("erro: ") + texto); }
    QString abrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString salvarArquivo(const QString&, const QString&, const QString&) override {
        return destino;
    }
    QString escolherPasta(const QString&, const QString&) override { return {}; }
};

// The editor as start-up leaves it, with the per-user files in a temporary folder.
class Editor {
public:
    Editor() {
        if (!m_raiz.isValid()) falhar(QStringLiteral("sem pasta temporária"));
        qputenv("XDG_DATA_HOME", m_raiz.path().toUtf8());
        definirInteracao(&interacao);
        m_janelas = std::make_unique<Janelas>(m_doc);
        // The first show only prepares the window (the loading window shows it afterwards).
        frmPrincipal->show();
        frmPrincipal->show();
        esperar([] {
            return frmPrincipal->windowHandle() && frmPrincipal->windowHandle()->isExposed();
        });
    }
    ~Editor() {
        m_janelas.reset();
        definirInteracao(nullptr);
    }

    TfrmPrincipal& janela() { return *frmPrincipal; }

    // Runs a command as the window's handlers do: an Erro ends the benchmark.
    void executar(const std::function<void()>& comando) {
        try {
            comando();
        } catch (const Erro& e) {
            falhar(e.texto());
        }
    }

    // Lets the window repaint what the command changed, as the event loop does after a click.
    static void pintar() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    static void esperar(const std::function<bool()>& condicao) {
        QElapsedTimer limite;
        limite.start();
        while (!condicao()) {
            if (limite.elapsed() > 10000) falhar(QStringLiteral("a janela não apareceu"));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    InteracaoBench interacao;

private:
    QTemporaryDir m_raiz;
    Documento m_doc;
    std::unique_ptr<Janelas> m_janelas;
};

QString roteiroDe(const QString& pasta) {
    return pasta + QStringLiteral("/TLCA.fvs");
}

// The least an open must do: read both files and decode their lines, the plain Qt way (the deck
// is generated in Windows-1252 with CR LF line ends).
QStringList lerLinhas(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) falhar(QStringLiteral("não abriu ") + caminho);
    QStringDecoder decodificador("windows-1252");
    const QString texto = decodificador(arquivo.readAll());
    return texto.split(QStringLiteral("\r\n"));
}

void lerArquivosDoDeck(const QString& pasta) {
    const QStringList roteiro = lerLinhas(roteiroDe(pasta));
    const QStringList estilo = lerLinhas(pasta + QStringLiteral("/TLST.stl"));
    if (roteiro.size() < 3 || estilo.isEmpty()) falhar(QStringLiteral("deck vazio"));
}

int abertura(const QString& pasta, int repeticoes) {
    Editor editor;
    const auto abrir = [&] {
        editor.executar([&] { editor.janela().comandos().abrirCaminho(roteiroDe(pasta)); });
        Editor::pintar();
    };
    // Warm-up: files in the page cache, fonts and pictures of the layouts loaded.
    lerArquivosDoDeck(pasta);
    abrir();
    const int linhas = editor.janela().SelecTransp->count();
    QList<double> fv, ref;
    for (int i = 0; i < repeticoes; ++i) {
        ref << segundos([&] { lerArquivosDoDeck(pasta); });
        // Every open decodes its cover, as the first open of a session does.
        cacheImagens().esquecerTudo();
        fv << segundos(abrir);
    }
    if (linhas < 2) falhar(QStringLiteral("a lista de transparências ficou vazia"));
    std::printf("# abertura: %d linhas na lista de transparências\n", linhas);
    relatar("open", fv, ref, "s");
    return 0;
}

// Slides with a picture, by their number, and the picture's file.
QList<QPair<int, QString>> transpsComImagem(const QString& pasta) {
    const QStringList roteiro = carregarLinhas(roteiroDe(pasta)).linhas;
    QList<QPair<int, QString>> achadas;
    for (int n = 1;; ++n) {
        const int i = localizarBloco(roteiro, n, false);
        if (i < 0) break;
        const QString imagem = roteiro.value(i + 3);
        if (!imagem.startsWith(QStringLiteral("..\\IMG\\"))) continue;
        achadas.append({n, pasta + QStringLiteral("/IMG/") + imagem.mid(7)});
    }
    return achadas;
}

QImage decodificar(const QString& arquivo) {
    QImageReader leitor(arquivo);
    const QImage imagem = leitor.read();
    if (imagem.isNull()) falhar(QStringLiteral("não decodificou ") + arquivo);
    return imagem;
}

int troca(const QString& pasta, int repeticoes) {
    const QList<QPair<int, QString>> comImagem = transpsComImagem(pasta);
    if (comImagem.size() < repeticoes + 1) falhar(QStringLiteral("poucas imagens no deck"));
    Editor editor;
    editor.executar([&] { editor.janela().comandos().abrirCaminho(roteiroDe(pasta)); });
    Editor::pintar();
    QListWidget* lista = editor.janela().SelecTransp;
    const auto selecionar = [&](int linha) {
        lista->setCurrentRow(linha);
        Editor::pintar();
    };
    // Warm-up on a slide left out of the measures: page cache, decoder, fonts.
    for (const auto& [n, arquivo] : comImagem) decodificar(arquivo);
    selecionar(comImagem.last().first);
    selecionar(1);

    QList<double> primeira, segunda, ref;
    for (int i = 0; i < repeticoes; ++i) {
        const auto& [n, arquivo] = comImagem.at(i);
        ref << segundos([&] { decodificar(arquivo); });
        primeira << segundos([&] { selecionar(n); });
        selecionar(n + 1 < lista->count() ? n + 1 : 1);
    }
    const int decodificadas = cacheImagens().decodificacoes();
    std::printf("# troca: %d decodificações\n", decodificadas);
    for (int i = 0; i < repeticoes; ++i) {
        segunda << segundos([&] { selecionar(comImagem.at(i).first); });
        selecionar(1);
    }
    if (cacheImagens().decodificacoes() != decodificadas)
        falhar(QStringLiteral("a segunda visita decodificou a imagem de novo"));
    relatar("switch", primeira, ref, "s");
    relatar("revisit", segunda, ref, "s");
    return 0;
}

// `unzip -t` must accept every package the benchmark times.
void conferirPacote(const QString& pacote) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), pacote});
    if (!unzip.waitForFinished(-1) || unzip.exitStatus() != QProcess::NormalExit ||
        unzip.exitCode() != 0)
        falhar(QStringLiteral("unzip -t recusou %1: %2")
                   .arg(pacote, QString::fromLocal8Bit(unzip.readAll())));
}

int exportacao(const QString& pasta, const QString& saida, int repeticoes) {
    if (!QDir().mkpath(saida)) falhar(QStringLiteral("sem pasta de saída ") + saida);
    Editor editor;
    editor.executar([&] { editor.janela().comandos().abrirCaminho(roteiroDe(pasta)); });
    Editor::pintar();
    const QString nosso = saida + QStringLiteral("/folhavista.zip");
    const QString deles = saida + QStringLiteral("/infozip.zip");
    editor.interacao.destino = nosso;

    const auto exportar = [&] {
        editor.executar([&] { editor.janela().comandos().exportar(QStringLiteral("bench")); });
        Editor::pintar();
    };
    const auto zip = [&] {
        QProcess processo;
        processo.setWorkingDirectory(pasta);
        processo.start(QStringLiteral("zip"), {QStringLiteral("-r"), QStringLiteral("-q"),
                                               QStringLiteral("-6"), deles, QStringLiteral(".")});
        if (!processo.waitForFinished(-1) || processo.exitCode() != 0)
            falhar(QStringLiteral("zip falhou: ") + QString::fromLocal8Bit(processo.readAll()));
    };
    // Warm-up: the folder in the page cache.
    zip();
    QList<double> fv, ref;
    for (int i = 0; i < repeticoes; ++i) {
        QFile::remove(deles);
        ref << segundos(zip);
        QFile::remove(nosso);
        fv << segundos(exportar);
    }
    conferirPacote(nosso);
    std::printf("# exportacao: pacote %.1f MB, zip %.1f MB\n", QFileInfo(nosso).size() / 1e6,
                QFileInfo(deles).size() / 1e6);
    QFile::remove(nosso);
    QFile::remove(deles);
    relatar("export", fv, ref, "s");
    return 0;
}

int uso() {
    std::fprintf(stderr,
                 "uso: fv_bench abertura|troca <pasta> <repetições>\n"
                 "     fv_bench exportacao <pasta> <saída> <repetições>\n"
                 "     fv_bench inicio <folhavista> <janela mínima> <pasta> <repetições>\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    const QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i) a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    const QString modo = args.value(0);
    // Start-up is watched from outside: no Qt here, to stay out of the measured process's way.
    if (modo == QLatin1String("inicio") && args.size() == 5)
        return medirInicio(args.at(1), args.at(2), args.at(3), args.at(4).toInt());

    const bool deUmDeck =
        (modo == QLatin1String("abertura") || modo == QLatin1String("troca")) && args.size() == 3;
    if (!deUmDeck && !(modo == QLatin1String("exportacao") && args.size() == 4)) return uso();

    // Every decoded picture gets fresh pages, on both sides of a comparison: otherwise glibc's
    // moving threshold lets one side reuse pages the other has just freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    QApplication app(argc, argv);
    if (modo == QLatin1String("abertura")) return abertura(args.at(1), args.at(2).toInt());
    if (modo == QLatin1String("troca")) return troca(args.at(1), args.at(2).toInt());
    return exportacao(args.at(1), args.at(2), args.at(3).toInt());
}
