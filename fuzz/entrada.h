#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

#include "document/arquivotexto.h"

// Takes a fuzzer's bytes apart piece by piece; past the end every read gives zeros, so a short
// input is still a whole (if dull) case.
class Entrada {
public:
    Entrada(const uint8_t* dados, size_t tamanho) : m_dados(dados), m_tamanho(tamanho) {}

    bool vazia() const { return m_pos >= m_tamanho; }

    uint8_t byte() { return m_pos < m_tamanho ? m_dados[m_pos++] : 0; }

    // A number in [0, limite).
    int ate(int limite) { return limite <= 0 ? 0 : byte() % limite; }

    bool sim() { return byte() & 1; }

    // Up to `maximo` raw bytes, their count taken from the input.
    QByteArray bytes(int maximo) {
        const int n = std::min<int>(ate(maximo + 1), int(m_tamanho - std::min(m_pos, m_tamanho)));
        QByteArray b(reinterpret_cast<const char*>(m_dados + m_pos), n);
        m_pos += size_t(n);
        return b;
    }

    // A short text: raw bytes read as Windows-1252, so every byte value becomes a character.
    QString texto(int maximo) { return decodificarLinhas(bytes(maximo)).linhas.join(QLatin1Char(' ')); }

    // Everything not yet taken.
    QByteArray resto() {
        const size_t de = std::min(m_pos, m_tamanho);
        m_pos = m_tamanho;
        return QByteArray(reinterpret_cast<const char*>(m_dados + de), qsizetype(m_tamanho - de));
    }

private:
    const uint8_t* m_dados;
    size_t m_tamanho;
    size_t m_pos = 0;
};

// The fuzzers' own contract failures: a broken invariant ends the run as a crash would.
#define EXIGIR(cond)                                                                   \
    do {                                                                               \
        if (!(cond)) {                                                                 \
            fprintf(stderr, "invariante violado: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            abort();                                                                   \
        }                                                                              \
    } while (0)
