#include "infra/window_thunks.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "infra/guard.h"
#include "infra/letter_case.h"
#include "infra/optional_apis.h"
#include "infra/text.h"
#include "infra/thread_data.h"
#include "infra/thunk_block.h"
#include "infra/window_proc.h"

namespace sidedeck {
namespace {

constexpr char kIdeLibrary[] = "vba6";
constexpr char kIdeRunModeExport[] = "EbMode";
constexpr wchar_t kIdeProgram[] = L"VB6.EXE";

// Not an owner: a thunk that is still hooked has to outlive even the thread's data.
struct ThreadThunks {
    std::vector<ThunkBlock*> blocks;
};

std::vector<ThunkBlock*>& Blocks() {
    return PerThread<ThreadThunks>().blocks;
}

WNDPROC EntryOf(ThunkBlock& block) {
    return reinterpret_cast<WNDPROC>(&block.code);
}

void FreeBlock(ThunkBlock* block) {
    const auto virtualFree = block->virtualFree;
    std::destroy_at(block);
    virtualFree(block, 0, MEM_RELEASE);
}

using UniqueBlock = UniqueHandle<ThunkBlock*, FreeBlock>;

void Release(ThunkBlock& block) {
    block.released = TRUE;
    block.owner = nullptr;
    block.callback = nullptr;
    block.before->Remove(kAllMessages);
    block.after->Remove(kAllMessages);
}

bool CanGo(ThunkBlock* block) {
    if (!block->released || block->depth > 0) return false;
    return !IsWindow(block->window) || CurrentWindowProc(block->window) == EntryOf(*block);
}

struct Call {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
};

// True when the callback has handled the message.
bool Notify(ThunkBlock& block, bool before, Call& call) {
    if (!(before ? block.before : block.after)->Contains(call.message)) return false;
    if (block.isBadCodePtr(reinterpret_cast<FARPROC>(block.callback))) return false;
    bool handled = false;
    Guarded([&] {
        block.callback->WindowProc(before, handled, call.result, block.window, call.message,
                                   call.wParam, call.lParam, block.user);
    });
    return handled;
}

void Route(ThunkBlock& block, Call& call) {
    const RunMode mode = block.queryRunMode ? block.queryRunMode() : RunMode::Running;
    if (mode == RunMode::Stopped) Release(block);
    const bool running = mode == RunMode::Running;

    if (running && Notify(block, true, call)) return;
    // If the callback destroyed the window, the thunks beneath this one have gone with it.
    if (!block.window) return;
    call.result =
        block.callWindowProc(block.previous, block.window, call.message, call.wParam, call.lParam);
    if (running) Notify(block, false, call);
}

LRESULT CALLBACK ThunkProc(ThunkBlock* block, HWND /*window*/, UINT message, WPARAM wParam,
                           LPARAM lParam) noexcept {
    Call call{message, wParam, lParam};
    ++block->depth;
    Route(*block, call);
    --block->depth;

    if (message == WM_NCDESTROY) {
        Release(*block);
        block->window = nullptr;
    }
    if (block->released) FreeReleasedThunks();
    return call.result;
}

UniqueBlock MakeBlock(HWND window) {
    void* memory = VirtualAlloc(nullptr, sizeof(ThunkBlock), MEM_COMMIT, PAGE_EXECUTE_READWRITE);
    if (!memory) return nullptr;
    UniqueBlock block{new (memory) ThunkBlock};
    const bool unicode = IsWindowUnicode(window) != FALSE;
    block->window = window;
    block->callWindowProc = unicode ? CallWindowProcW : CallWindowProcA;
    block->setWindowLong = unicode ? SetWindowLongW : SetWindowLongA;
    block->code.block = memory;
    block->code.distance =
        reinterpret_cast<UINT_PTR>(ThunkProc) - reinterpret_cast<UINT_PTR>(block->code.unused);
    FlushInstructionCache(GetCurrentProcess(), &block->code, sizeof block->code);
    return block;
}

// Returns the procedure that was replaced.
WNDPROC Hook(const ThunkBlock& block, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        block.setWindowLong(block.window, GWL_WNDPROC, reinterpret_cast<LONG>(procedure)));
}

}  // namespace

bool WindowThunks::SubclassAttach(HWND window, SubclassCallback& callback, LPARAM user,
                                  bool ideSafety) {
    // On another thread's window the callback would run beside its owner's own calls.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return false;
    if (ThunkOfWindow(window)) return false;
    UniqueBlock block = MakeBlock(window);
    if (!block) return false;

    block->owner = this;
    block->callback = &callback;
    block->user = user;
    if (ideSafety) {
        block->queryRunMode =
            FindExport<RunMode WINAPI()>(GetModuleHandleA(kIdeLibrary), kIdeRunModeExport);
    }
    // Room first, since nothing may fail once the window is hooked.
    Blocks().reserve(Blocks().size() + 1);
    block->previous = Hook(*block, EntryOf(*block));
    if (!block->previous) return false;
    Blocks().push_back(block.release());
    return true;
}

void WindowThunks::SubclassAddMsg(HWND window, UINT message, MessageTime time) {
    ThunkBlock* const block = ThunkOfWindow(window);
    if (!block) return;
    if (time != MessageTime::After) block->before->Add(message);
    if (time != MessageTime::Before) block->after->Add(message);
}

void WindowThunks::SubclassDelMsg(HWND window, UINT message, MessageTime time) {
    ThunkBlock* const block = ThunkOfWindow(window);
    if (!block) return;
    if (time != MessageTime::After) block->before->Remove(message);
    if (time != MessageTime::Before) block->after->Remove(message);
}

void WindowThunks::SubclassDetach(HWND window) {
    if (ThunkBlock* const block = ThunkOfWindow(window)) Release(*block);
    FreeReleasedThunks();
}

void WindowThunks::SubclassTerminate() noexcept {
    Guarded([this] {
        for (ThunkBlock* block : Blocks()) {
            if (block->owner == this) Release(*block);
        }
    });
    FreeReleasedThunks();
}

LRESULT WindowThunks::CallOrigWndProc(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) const {
    const ThunkBlock* const block = ThunkOfWindow(window);
    return block ? block->callWindowProc(block->previous, window, message, wParam, lParam) : 0;
}

LPARAM WindowThunks::SubclassUserParam(HWND window) const {
    const ThunkBlock* const block = ThunkOfWindow(window);
    return block ? block->user : 0;
}

void WindowThunks::SetSubclassUserParam(HWND window, LPARAM user) {
    if (ThunkBlock* const block = ThunkOfWindow(window)) block->user = user;
}

ThunkBlock* WindowThunks::ThunkOfWindow(HWND window) const {
    for (ThunkBlock* block : Blocks()) {
        if (block->owner == this && block->window == window) return block;
    }
    return nullptr;
}

void FreeReleasedThunks() noexcept {
    Guarded([] {
        // Each one that goes may uncover another.
        auto& blocks = Blocks();
        for (auto next = std::ranges::find_if(blocks, CanGo); next != blocks.end();
             next = std::ranges::find_if(blocks, CanGo)) {
            const UniqueBlock block{*next};
            blocks.erase(next);
            if (IsWindow(block->window)) Hook(*block, block->previous);
        }
    });
}

bool InIDE() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return UpperCase(ToWide(path)).find(kIdeProgram) != std::wstring::npos;
}

}  // namespace sidedeck
