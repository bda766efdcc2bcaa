#include "stress/alarms.h"

#include <dbghelp.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <utility>

namespace sidedeck::stress {
namespace {

constexpr DWORD kLongestStepMs = 60'000;
constexpr std::size_t kTrailLength = 30;
constexpr int kMostFrames = 60;

// The watchdog does all the reporting, since the thread at fault may have no stack left.
struct {
    HMODULE control;
    HANDLE driver;
    DWORD stackTop;
    HANDLE raised;
    char reason[120];
    CONTEXT context;
    std::atomic<unsigned> steps;
    std::deque<std::string> trail;
} g_watch;

// An address in the control is given as it is, for addr2line; any other by its module.
void PrintFrame(DWORD64 address) {
    HMODULE module = nullptr;
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<const char*>(address), &module);
    if (module == g_watch.control) return void(std::printf(" 0x%llx", address));
    char path[MAX_PATH] = "?";
    if (module) GetModuleFileNameA(module, path, MAX_PATH);
    const char* name = std::strrchr(path, '\\');
    std::printf(" %s+0x%llx", name ? name + 1 : path, address - reinterpret_cast<DWORD64>(module));
}

// The system's walker also finds its way through frames that keep no frame pointer.
void PrintStack(const CONTEXT& context) {
    std::printf("The stack; the control was loaded at %p:", g_watch.control);
    const HANDLE process = GetCurrentProcess();
    SymInitialize(process, nullptr, TRUE);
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
    SuspendThread(g_watch.driver);
    g_watch.context.ContextFlags = CONTEXT_FULL;
    GetThreadContext(g_watch.driver, &g_watch.context);
    lstrcpyA(g_watch.reason, "a step does not end");
}

DWORD WINAPI Watchdog(void*) {
    for (unsigned seen = 0; WaitForSingleObject(g_watch.raised, kLongestStepMs) == WAIT_TIMEOUT;) {
        if (std::exchange(seen, g_watch.steps.load()) != g_watch.steps) continue;
        StopHungDriver();
        break;
    }
    for (const std::string& line : g_watch.trail) std::puts(line.c_str());
    std::printf("ALARM in step %u: %s\n", g_watch.steps.load(), g_watch.reason);
    PrintStack(g_watch.context);
    std::fflush(stdout);
    return TerminateProcess(GetCurrentProcess(), 1);
}

void Raise(const CONTEXT& context) {
    g_watch.context = context;
    SetEvent(g_watch.raised);
    Sleep(INFINITE);
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (HIWORD(record.ExceptionCode) == HIWORD(EXCEPTION_ACCESS_VIOLATION)) {
        wsprintfA(g_watch.reason, "exception %lX at %p", record.ExceptionCode,
                  record.ExceptionAddress);
        Raise(*exception->ContextRecord);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void ArmAlarms(HMODULE control) {
    g_watch.control = control;
    MEMORY_BASIC_INFORMATION stack{};
    VirtualQuery(&stack, &stack, sizeof stack);
    g_watch.stackTop = reinterpret_cast<DWORD>(stack.BaseAddress) + stack.RegionSize;
    g_watch.raised = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    const HANDLE process = GetCurrentProcess();
    DuplicateHandle(process, GetCurrentThread(), process, &g_watch.driver, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    CloseHandle(CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));
    AddVectoredExceptionHandler(TRUE, OnException);
    // The control shares our C library, where its failed assertions end.
    std::signal(SIGABRT, [](int) { Expect(false, "nothing aborts"); });
}

void NoteStep(int depth, const std::string& text) {
    if (depth == 0) ++g_watch.steps;
    if (g_watch.trail.size() == kTrailLength) g_watch.trail.pop_front();
    g_watch.trail.push_back(std::string(2 * depth, ' ') + text);
}

void Expect(bool holds, const char* claim) {
    if (holds) return;
    wsprintfA(g_watch.reason, "expected that %s", claim);
    CONTEXT context{};
    context.Esp = context.Ebp = reinterpret_cast<DWORD>(__builtin_frame_address(0));
    context.Eip = reinterpret_cast<DWORD>(__builtin_return_address(0));
    Raise(context);
}

}  // namespace sidedeck::stress
