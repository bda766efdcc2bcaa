// The executable memory that stands in for one window's procedure.
#pragma once

#include <windows.h>

#include <cstddef>

#include "infra/message_table.h"
#include "infra/module.h"

namespace sidedeck {

class SubclassCallback;
class WindowThunks;

// What a development environment says about the program that it runs.
enum class RunMode : int { Stopped, Running, Break };

// Puts the block's address in front of the four arguments and jumps to a C++ function. That one
// returns straight to our caller, so it may free the block.
struct [[gnu::packed]] ThunkCode {
    BYTE popReturnAddress = 0x58;  // pop eax
    BYTE pushBlock = 0x68;         // push block
    const void* block = nullptr;
    BYTE pushReturnAddress = 0x50;  // push eax
    BYTE jump = 0xE9;               // jmp distance
    UINT_PTR distance = 0;          // Counted from `unused`.
    BYTE unused[192] = {};
};

struct ThunkBlock {
    int depth = 0;          // Calls that are inside the thunk now.
    BOOL released = FALSE;  // It only passes messages on, and goes as soon as it can.
    HWND window = nullptr;  // Null once the window has ended.
    RunMode(WINAPI* queryRunMode)() = nullptr;
    decltype(CallWindowProcA)* callWindowProc = nullptr;  // These two in the window's
    decltype(SetWindowLongA)* setWindowLong = nullptr;    // character set.
    decltype(VirtualFree)* virtualFree = VirtualFree;
    decltype(IsBadCodePtr)* isBadCodePtr = IsBadCodePtr;
    const WindowThunks* owner = nullptr;
    WNDPROC previous = nullptr;
    SubclassCallback* callback = nullptr;
    MessageTable* before = &beforeTable;
    MessageTable* after = &afterTable;
    LPARAM user = 0;
    ThunkCode code;
    MessageTable beforeTable;
    MessageTable afterTable;
    [[no_unique_address]] ModuleLock lock;
};

static_assert(offsetof(ThunkBlock, code) == 56 && offsetof(ThunkBlock, beforeTable) == 260 &&
              offsetof(ThunkBlock, afterTable) == 392 && sizeof(ThunkBlock) == 524);

}  // namespace sidedeck
