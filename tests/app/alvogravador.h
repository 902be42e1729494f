/*
 * Gives the configuration a window target that records instead of acting. Each override appends
 * one short text to chamadas, in call order, so a test compares the whole sequence with one list.
 * Booleans become "name:1" or "name:0". Values that don't matter for the chosen case are dropped
 * or zeroed, so they can't make two equal results differ. linhasExemplo and chamadasExemplo go
 * together: applying the first must record exactly the second.
 */
#pragma once

#include <QStringList>

#include "app/configuracao.h"

// Records every call the configuration makes on the windows, in order, as short texts.
class AlvoGravador : public AlvoConfiguracao {
public:
    QStringList chamadas;

    void definirEditorAtivo(bool a) override { registrar("editor", a); }
    void definirAtualizacaoCodigo(bool a) override { registrar("atualizacao", a); }
    // QString::number uses its default format, so 20 is recorded as "fonte:20" and 16.5 as
    // "fonte:16.5", independent of any locale.
    void definirTamanhoFonte(double t) override { chamadas << "fonte:" + QString::number(t); }
    void definirMostrarTransp(bool l) override { registrar("transp", l); }
    void definirMostrarLogo(bool l) override { registrar("logo", l); }
    void definirMostrarData(bool l) override { registrar("data", l); }
    // With style 3 and colour 0xFF0000FF this records "estilo:3:ff0000ff", padded to eight
    // lowercase hex digits; style 2 records just "estilo:2".
    void definirEstiloInterface(int estilo, quint32 cor) override {
        // The colour only matters for style 3.
        chamadas << QStringLiteral("estilo:%1").arg(estilo) +
                        (estilo == 3 ? QStringLiteral(":%1").arg(cor, 8, 16, QChar(u'0'))
                                     : QString());
    }
    void definirSalvarAuto(bool l) override { registrar("salvarAuto", l); }
    // With entry 3, minutes 5 and 1800000 ms this records "intervalo:3:0:1800000", because the
    // minutes only count for entry 5.
    void definirIntervaloCopia(int entrada, int minutos, int ms) override {
        // The custom minutes are only shown for the custom entry.
        chamadas << QStringLiteral("intervalo:%1:%2:%3")
                        .arg(entrada)
                        .arg(entrada == 5 ? minutos : 0)
                        .arg(ms);
    }
    void definirIncluirNaoSalvas() override { chamadas << QStringLiteral("naoSalvas"); }
    void definirUsarAppData(bool u) override { registrar("appData", u); }
    void definirNomeUsuario(const QString& nome) override { chamadas << "nome:" + nome; }
    void definirIdioma(int i) override { chamadas << QStringLiteral("idioma:%1").arg(i); }
    void marcarComoPadrao() override { chamadas << QStringLiteral("padrao"); }

private:
    // Shared by all the boolean setters so every one records the same "name:0/1" shape.
    void registrar(const char* nome, bool valor) {
        chamadas << QStringLiteral("%1:%2").arg(QLatin1String(nome)).arg(valor ? 1 : 0);
    }
};

// A valid configuration that reads every line (backup on), and the calls it must produce.
inline QStringList linhasExemplo() {
    return {"TLEDT",  "!TLATC", "20", "!TLMSTR", "TLMSLG",  "TLMSDT",        "2", "-29696",
            "TLSVSA", "TLSVAT", "3",  "5",       "!TLSVAD", "Fulano de Tal", "0"};
}

inline QStringList chamadasExemplo() {
    // Fourteen calls from fifteen lines: the colour line gives no call for style 2. Entry 3
    // becomes 30 minutes, which is 1800000 ms, and the custom 5 minutes become 0.
    return {"editor:1",  "atualizacao:0", "fonte:20",
            "transp:0",  "logo:1",        "data:1",
            "estilo:2",  "salvarAuto:1",  "intervalo:3:0:1800000",
            "naoSalvas", "appData:0",     "nome:Fulano de Tal",
            "idioma:0",  "padrao"};
}
