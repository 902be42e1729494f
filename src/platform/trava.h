#pragma once

#include <QString>

// Exclusive hold on an existing file: an open read-write descriptor carrying flock(LOCK_EX).
// Other instances of the program respect it; like every lock on this system it is advisory, so
// a program that never asks for it is not stopped. The program's own reads and writes of a
// locked file come after liberar(): a write that replaces the file would leave the lock on the
// old one.
class TravaArquivo {
public:
    TravaArquivo() = default;
    ~TravaArquivo();
    TravaArquivo(TravaArquivo&& outra) noexcept;
    TravaArquivo& operator=(TravaArquivo&& outra) noexcept;
    TravaArquivo(const TravaArquivo&) = delete;
    TravaArquivo& operator=(const TravaArquivo&) = delete;

    // Opens the existing file (never creates it) and locks it. A lock held before is released
    // first, so after a failure no lock is held. Throws Erro naming the file: with the system's
    // message when it cannot be opened, or saying that another program holds it.
    void travar(const QString& caminho);
    // Closes and clears; an absent lock: nothing happens.
    void liberar() noexcept;
    bool ativa() const noexcept { return m_descritor >= 0; }
    const QString& caminho() const noexcept { return m_caminho; }

    // True when some holder (this process included) has the file locked right now.
    static bool estaTravado(const QString& caminho);
    // Throws the "in use" Erro naming the file when some holder has it locked right now. The
    // program's writes call it after releasing their own lock: flock is advisory and a write
    // that replaces the file would otherwise go through another instance's lock unnoticed.
    static void exigirLivre(const QString& caminho);

private:
    int m_descritor = -1;
    QString m_caminho;
};
