/*
 * Lowers a root process's file-access capabilities, and probes whether permission bits now stop a
 * write.
 */
#include "support/semprivilegios.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

bool abandonarPrivilegiosDeArquivo() {
    if (::geteuid() != 0) return true;
    // The version 3 header with pid 0 addresses the calling thread. capget fills the current sets
    // first, so only the three bits are cleared from the effective set while permitted stays as it
    // was.
    __user_cap_header_struct cabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct dados[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &cabecalho, dados) != 0) return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        dados[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
    return ::syscall(SYS_capset, &cabecalho, dados) == 0;
}

bool permissoesValem(const QString& base) {
    const QString pasta = base + QStringLiteral("/.sonda-permissoes");
    if (!QDir().mkpath(pasta)) return false;
    // The scratch folder is made read-and-execute only. Write access is restored afterwards so the
    // file can be removed and the folder deleted.
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QFile f(pasta + QStringLiteral("/x"));
    const bool escreveu = f.open(QIODevice::WriteOnly);
    f.close();
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(pasta + QStringLiteral("/x"));
    QDir().rmdir(pasta);
    // Creating the file succeeded only if the bits were bypassed, so success means permissions do
    // not hold.
    return !escreveu;
}
