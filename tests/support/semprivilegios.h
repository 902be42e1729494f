#pragma once

#include <QString>

// Tests run as root, and root writes into read-only folders anyway. Call at the very start of
// main, before any thread exists: drops CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and CAP_FOWNER
// from the effective set of this thread, which every thread and child started later inherits,
// so permission bits count again. Nothing happens for another user. False when the kernel
// refused.
bool abandonarPrivilegiosDeArquivo();

// True when a write into a 0555 folder really fails for this process (checked on a scratch
// folder under `base`).
bool permissoesValem(const QString& base);
