#pragma once

#include <sys/resource.h>

#include <functional>

// Runs `corpo` in a forked child whose files cannot grow past `limite` bytes and gives its exit
// code (90 when `corpo` returns nothing useful, 91 when it throws, -1 when the child died).
// A write past the limit fails with EFBIG instead of killing the child: a disk filling up.
int emFilhoComLimite(rlim_t limite, const std::function<int()>& corpo);
