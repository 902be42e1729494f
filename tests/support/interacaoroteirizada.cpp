/*
 * Answers the program's dialogs from a queue and records every request. Each dialog call appends a
 * Pedido, then takes the front answer from m_respostas. Constructing an instance installs it
 * through definirInteracao and keeps the previous one in m_anterior, and the destructor reinstalls
 * that previous one. So instances nest and must end in reverse order.
 */
#include "support/interacaoroteirizada.h"

#include <QtTest>

namespace {
// The instance installed last; each new one chains to it through m_anterior.
Interacao* g_atual = nullptr;
}

InteracaoRoteirizada::InteracaoRoteirizada() : m_anterior(g_atual) {
    g_atual = this;
    definirInteracao(this);
}

InteracaoRoteirizada::~InteracaoRoteirizada() {
    g_atual = m_anterior;
    definirInteracao(m_anterior);
}

// With no answer left, the current test is marked failed with the dialog kind in the message, and
// an invalid QVariant comes back so the caller still returns its cancel value.
QVariant InteracaoRoteirizada::proxima(const char* tipo) {
    if (m_respostas.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected %1 dialog: no scripted answer left")
                                    .arg(QLatin1String(tipo))),
                     __FILE__, __LINE__);
        return {};
    }
    return m_respostas.takeFirst();
}

QStringList InteracaoRoteirizada::mensagens() const {
    QStringList r;
    for (const Pedido& p : m_pedidos)
        if (p.tipo == QLatin1String("mensagem")) r << p.texto;
    return r;
}

QStringList InteracaoRoteirizada::erros() const {
    QStringList r;
    for (const Pedido& p : m_pedidos)
        if (p.tipo == QLatin1String("erro")) r << p.texto;
    return r;
}

Resposta InteracaoRoteirizada::perguntar(const QString& titulo, const QString& texto,
                                         BotoesPergunta botoes) {
    m_pedidos.append({QStringLiteral("perguntar"), titulo, texto});
    const QVariant v = proxima("question");
    // An invalid answer, or a string queued where a Resposta was expected, counts as closing the
    // box: Não for two buttons, Cancelar for three.
    if (!v.isValid() || v.typeId() != QMetaType::Int)
        return botoes == BotoesPergunta::SimNao ? Resposta::Nao : Resposta::Cancelar;
    return static_cast<Resposta>(v.toInt());
}

// Messages and errors are only recorded and consume no queued answer.
void InteracaoRoteirizada::mensagem(const QString& texto) {
    m_pedidos.append({QStringLiteral("mensagem"), QString(), texto});
}

void InteracaoRoteirizada::erro(const QString& texto) {
    m_pedidos.append({QStringLiteral("erro"), QString(), texto});
}

QString InteracaoRoteirizada::abrirArquivo(const QString& titulo, const QString& filtro,
                                           const QString&) {
    m_pedidos.append({QStringLiteral("abrir"), titulo, filtro});
    // An empty string, or the invalid QVariant given when the queue is empty, converts to an empty
    // path, which means cancel.
    return proxima("open").toString();
}

QString InteracaoRoteirizada::salvarArquivo(const QString& titulo, const QString&,
                                            const QString& nomeInicial) {
    m_pedidos.append({QStringLiteral("salvar"), titulo, nomeInicial});
    return proxima("save").toString();
}

QString InteracaoRoteirizada::escolherPasta(const QString& titulo, const QString& pastaInicial) {
    m_pedidos.append({QStringLiteral("pasta"), titulo, pastaInicial});
    return proxima("folder").toString();
}
