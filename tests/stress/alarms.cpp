/*
 * Ends the process with a report when the driver's thread crashes, breaks an expectation or stops
 * making progress. A watchdog thread waits on an event: a failing thread stores its reason and
 * registers, sets the event and sleeps, while a hang is noticed by a step counter that stands
 * still. Hooks on the driver's thread keep track of its messages, and the steps it notes form a
 * short trail. The watchdog prints all of this with the stack, then terminates the process.
 * ArmAlarms has to run on the thread that is to be watched.
 */
#include "stress/alarms.h"

#include <dbghelp.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace sidedeck::stress {
namespace {

constexpr DWORD kLongestStepMs = 60'000;
constexpr std::size_t kTrailLength = 30;
// Keeps the report short when a runaway recursion has filled the stack.
constexpr int kMostFrames = 60;

// The watchdog does all the reporting, since the thread at fault may have no stack left.
struct {
    HMODULE control;
    HANDLE driver;
    HANDLE raised;
    char reason[120];
    CONTEXT context;
    std::atomic<unsigned> steps;
    std::deque<std::string> trail;
    // The messages that windows of the driver's thread are handling now, outermost first.
    std::vector<CWPSTRUCT> handling;
    std::deque<MSG> taken;
} g_watch;

LRESULT CALLBACK OnSentMessage(int code, WPARAM wParam, LPARAM lParam) {
    // Stores a copy, because the structure belongs to the system and is valid only during the hook
    // call.
    if (code == HC_ACTION) g_watch.handling.push_back(*reinterpret_cast<const CWPSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK OnSentMessageDone(int code, WPARAM wParam, LPARAM lParam) {
    // A message that was already being handled when the hooks were set returns without having been
    // pushed, hence the check for an empty list.
    if (code == HC_ACTION && !g_watch.handling.empty()) g_watch.handling.pop_back();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Input and posted messages reach a window through a queue, and are seen only as they are taken.
LRESULT CALLBACK OnQueuedMessage(int code, WPARAM wParam, LPARAM lParam) {
    constexpr std::size_t kRemembered = 8;
    // A message that is only peeked at stays in the queue and comes by again, so it counts only
    // once it is removed.
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        if (g_watch.taken.size() == kRemembered) g_watch.taken.pop_front();
        g_watch.taken.push_back(*reinterpret_cast<const MSG*>(lParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void PrintMessage(UINT message, WPARAM wParam, LPARAM lParam, HWND window) {
    char name[64] = "?";
    GetClassNameA(window, name, sizeof name);
    std::printf("  0x%04x (%u, %ld) to %p, of class %s\n", message, wParam, lParam, window, name);
}

void PrintMessagesBeingHandled() {
    std::printf("The last messages taken from the queue:\n");
    for (const MSG& taken : g_watch.taken) {
        PrintMessage(taken.message, taken.wParam, taken.lParam, taken.hwnd);
    }
    // The modal loops of menus, moves and scroll bars show in the driver's thread state.
    GUITHREADINFO state{};
    // GetGUIThreadInfo fails unless the size is filled in.
    state.cbSize = sizeof state;
    GetGUIThreadInfo(GetThreadId(g_watch.driver), &state);
    std::printf("Messages being handled, outermost first; capture at %p, flags %lx:\n",
                state.hwndCapture, state.flags);
    for (const CWPSTRUCT& sent : g_watch.handling) {
        PrintMessage(sent.message, sent.wParam, sent.lParam, sent.hwnd);
    }
}

// An address in the control is given as it is, for addr2line; any other by its module.
void PrintFrame(DWORD64 address) {
    HMODULE module = nullptr;
    // Finds the module that contains the address, without adding a reference that would have to be
    // released. The handle stays null if the address is in no module.
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<const char*>(address), &module);
    if (module == g_watch.control) return void(std::printf(" 0x%llx", address));
    char path[MAX_PATH] = "?";
    if (module) GetModuleFileNameA(module, path, MAX_PATH);
    const char* name = std::strrchr(path, '\\');
    // Without a module the path is "?" and the base is zero, so the whole address is printed.
    std::printf(" %s+0x%llx", name ? name + 1 : path, address - reinterpret_cast<DWORD64>(module));
}

// The system's walker also finds its way through frames that keep no frame pointer.
void PrintStack(const CONTEXT& context) {
    std::printf("The stack; the control was loaded at %p:", g_watch.control);
    const HANDLE process = GetCurrentProcess();
    SymInitialize(process, nullptr, TRUE);
    // The walker changes the context as it goes, so it gets a copy.
    CONTEXT walked = context;
    STACKFRAME64 frame{};
    frame.AddrPC = {context.Eip, 0, AddrModeFlat};
    frame.AddrFrame = {context.Ebp, 0, AddrModeFlat};
    frame.AddrStack = {context.Esp, 0, AddrModeFlat};
    for (int i = 0; i < kMostFrames &&
                    StackWalk64(IMAGE_FILE_MACHINE_I386, process, g_watch.driver, &frame, &walked,
                                nullptr, SymFunctionTableAccess64, SymGetModuleBase64, nullptr);
         ++i) {
        PrintFrame(frame.AddrPC.Offset);
    }
    std::puts("");
}

void StopHungDriver() {
    // The thread has to stand still before its registers are read, and the flags have to say which
    // ones are wanted.
    SuspendThread(g_watch.driver);
    g_watch.context.ContextFlags = CONTEXT_FULL;
    GetThreadContext(g_watch.driver, &g_watch.context);
    lstrcpyA(g_watch.reason, "a step does not end");
}

DWORD WINAPI Watchdog(void*) {
    // The wait ends early when an alarm is raised, and the loop with it. A timeout leads to a
    // comparison of the step counter with its value at the last timeout, so a hang is reported
    // after one to two periods: between 60 and 120 seconds. The first step has to be noted within
    // the first period, as the count starts at zero.
    for (unsigned seen = 0; WaitForSingleObject(g_watch.raised, kLongestStepMs) == WAIT_TIMEOUT;) {
        if (std::exchange(seen, g_watch.steps.load()) != g_watch.steps) continue;
        StopHungDriver();
        break;
    }
    for (const std::string& line : g_watch.trail) std::puts(line.c_str());
    std::printf("ALARM in step %u: %s\n", g_watch.steps.load(), g_watch.reason);
    PrintStack(g_watch.context);
    PrintMessagesBeingHandled();
    // TerminateProcess does not flush the C library's buffers, so the report would be lost without
    // this.
    std::fflush(stdout);
    return TerminateProcess(GetCurrentProcess(), 1);
}

// Never returns. The context is stored before the event is set, since the watchdog reads it at
// once, and the sleeping thread keeps its stack intact for the walk.
void Raise(const CONTEXT& context) {
    g_watch.context = context;
    SetEvent(g_watch.raised);
    Sleep(INFINITE);
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    // Compares only the upper half, 0xC000, which an access violation (0xC0000005) shares with a
    // stack overflow (0xC00000FD) or an illegal instruction (0xC000001D). C++ exceptions have
    // other codes and go on to their handlers.
    if (HIWORD(record.ExceptionCode) == HIWORD(EXCEPTION_ACCESS_VIOLATION)) {
        wsprintfA(g_watch.reason, "exception %lX at %p", record.ExceptionCode,
                  record.ExceptionAddress);
        Raise(*exception->ContextRecord);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

// Fills in the handles before the watchdog starts, because it uses them from its first wait on.
void ArmAlarms(HMODULE control) {
    g_watch.control = control;
    g_watch.raised = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    const HANDLE process = GetCurrentProcess();
    // GetCurrentThread returns a pseudo handle that means whichever thread uses it. The duplicate
    // names the driver's thread for the watchdog too.
    DuplicateHandle(process, GetCurrentThread(), process, &g_watch.driver, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    // Closing the handle does not end the thread.
    CloseHandle(CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));
    // TRUE puts the handler first in line, and vectored handlers run before any that are bound to
    // a stack frame.
    AddVectoredExceptionHandler(TRUE, OnException);
    // The hooks, like the watchdog, last as long as the process.
    SetWindowsHookExA(WH_CALLWNDPROC, OnSentMessage, nullptr, GetCurrentThreadId());
    SetWindowsHookExA(WH_CALLWNDPROCRET, OnSentMessageDone, nullptr, GetCurrentThreadId());
    SetWindowsHookExA(WH_GETMESSAGE, OnQueuedMessage, nullptr, GetCurrentThreadId());
    // The control shares our C library, where its failed assertions end.
    std::signal(SIGABRT, [](int) { Expect(false, "nothing aborts"); });
}

void NoteStep(int depth, const std::string& text) {
    // Nested steps do not count as progress, so an outer step must end in time together with all
    // that it contains.
    if (depth == 0) ++g_watch.steps;
    if (g_watch.trail.size() == kTrailLength) g_watch.trail.pop_front();
    // Two spaces for each level: a step at depth 2 is indented by four.
    g_watch.trail.push_back(std::string(2 * depth, ' ') + text);
}

// Returns only if the claim holds. The claim has to fit into the reason behind its 14 character
// prefix, which leaves 105 characters and the terminating zero.
void Expect(bool holds, const char* claim) {
    if (holds) return;
    wsprintfA(g_watch.reason, "expected that %s", claim);
    CONTEXT context{};
    // Makes up a context from the three registers that the stack walk starts with. The return
    // address puts the caller, not this function, at the top of the printed stack.
    context.Esp = context.Ebp = reinterpret_cast<DWORD>(__builtin_frame_address(0));
    context.Eip = reinterpret_cast<DWORD>(__builtin_return_address(0));
    Raise(context);
}

}  // namespace sidedeck::stress
