// Preloaded into 32-bit Wine when it runs under QEMU, which leaves the processor's trap number out
// of a signal's context. Wine needs it to tell a page fault, by which a stack grows, from a crash.
//
// No headers are included, so that a 64-bit compiler can build this without a 32-bit C library.

enum { kIllegalSignal = 4, kTrapSignal = 5, kArithmeticSignal = 8, kAccessSignal = 11 };
enum { kDivideTrap = 0, kBreakpointTrap = 3, kOpcodeTrap = 6, kPageTrap = 14 };
enum { kWantsContext = 4, kTrapWordOfContext = 17 };

typedef void (*Handler)(int signal, void* info, int* context);
struct Action {
    Handler handler;
    unsigned mask[32];
    int flags;
    void* restorer;
};
int __sigaction(int signal, const struct Action* action, struct Action* earlier);
int unsetenv(const char* name);

static Handler g_handlers[kAccessSignal + 1];

// -1 for a signal that no trap raises.
static int TrapOf(int signal) {
    switch (signal) {
        case kIllegalSignal: return kOpcodeTrap;
        case kTrapSignal: return kBreakpointTrap;
        case kArithmeticSignal: return kDivideTrap;
        case kAccessSignal: return kPageTrap;
        default: return -1;
    }
}

static void HandleWithTrap(int signal, void* info, int* context) {
    if (context[kTrapWordOfContext] < 0) context[kTrapWordOfContext] = TrapOf(signal);
    g_handlers[signal](signal, info, context);
}

int sigaction(int signal, const struct Action* action, struct Action* earlier) {
    if (!action || !(action->flags & kWantsContext) || TrapOf(signal) < 0) {
        return __sigaction(signal, action, earlier);
    }
    struct Action wrapped = *action;
    g_handlers[signal] = action->handler;
    wrapped.handler = HandleWithTrap;
    return __sigaction(signal, &wrapped, earlier);
}

// The 64-bit programs that Wine starts would complain of this library.
__attribute__((constructor)) static void HideFromChildren(void) {
    unsetenv("LD_PRELOAD");
}
