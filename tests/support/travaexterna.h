#pragma once

#include <QProcess>
#include <QStringList>

// Another running instance of the program: a separate process holding flock(LOCK_EX) on each
// of `arquivos` (which must exist) until this object goes away.
class TravaExterna {
public:
    explicit TravaExterna(const QStringList& arquivos);
    ~TravaExterna();
    TravaExterna(const TravaExterna&) = delete;
    TravaExterna& operator=(const TravaExterna&) = delete;

private:
    QProcess m_processo;
};
