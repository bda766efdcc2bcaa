#include "infra/module.h"

#include <atomic>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace sidedeck {
namespace {

std::atomic<long> g_locks;

}  // namespace

HINSTANCE ThisModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

ModuleLock::ModuleLock() {
    ++g_locks;
}

ModuleLock::~ModuleLock() {
    --g_locks;
}

long ModuleLock::Count() {
    return g_locks;
}

}  // namespace sidedeck
