#include "app/inicio.h"

#include <QFileInfo>
#include <exception>

#include "app/pastas.h"
#include "document/arquivotexto.h"
#include "document/erro.h"
#include "platform/interacao.h"

namespace {
const QString kArquivoConfig = QStringLiteral("CONF.conf");

// Only a file counts, as the platform's file-exists test does.
bool arquivoExiste(const QString& caminho) {
    const QFileInfo info(caminho);
    return info.exists() && !info.isDir();
}

// The damaged file goes, so the next start uses the defaults. When it cannot go, the user is
// told rather than left believing the message that it was deleted.
void descartar(const QString& caminho, const QString& aviso) {
    interacao().mensagem(aviso);
    try {
        excluirArquivo(caminho);
    } catch (const Erro& e) {
        interacao().erro(textoComPonto(e.texto()));
    }
}
}  // namespace

int etapaConfiguracao(const QString& dirConfig, Documento& doc, EstadoInicio& estado,
                      AlvoConfiguracao& alvo, QStringList& mmConfig, Codificacao& codConfig,
                      const QLocale& locale) {
    const QString caminho = juntarCaminho(dirConfig, kArquivoConfig);
    if (!arquivoExiste(caminho)) {
        estado.bordaSistema = true;
        return kIntervaloSemConfig;
    }

    estado.configEncontrada = true;
    try {
        TextoCarregado texto = carregarLinhas(caminho);
        mmConfig = texto.linhas;
        codConfig = texto.codificacao;
    } catch (const Erro&) {
        mmConfig.clear();
    }

    if (mmConfig.size() < kLinhasConfiguracao) {
        descartar(caminho, kErroConfigCurta);
        return kIntervaloComConfig;
    }
    try {
        aplicarConfiguracao(mmConfig, doc, estado, alvo, locale);
    } catch (const std::exception&) {
        descartar(caminho, kErroConfigAplicar);
    }
    return kIntervaloComConfig;
}

Codificacao salvarConfiguracao(const QString& raiz, const QStringList& linhas, Codificacao cod) {
    const QString caminho = caminhoConfiguracao(raiz);
    criarPasta(pastasDe(raiz).dirConfig);
    return gravarLinhas(caminho, linhas, cod);
}
