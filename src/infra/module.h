// The module that this code is linked into.
#pragma once

#include <windows.h>

namespace sidedeck {

HINSTANCE ThisModule();

// Keeps the library loaded. Whatever can be called from outside holds one: each COM object,
// window, timer and thunk.
class ModuleLock {
public:
    ModuleLock();
    ModuleLock(const ModuleLock&) : ModuleLock() {}
    ModuleLock& operator=(const ModuleLock&) = default;
    ~ModuleLock();

    static long Count();
};

}  // namespace sidedeck
