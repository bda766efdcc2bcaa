#include "infra/subclasser.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "infra/guard.h"
#include "infra/module.h"
#include "infra/scoped.h"
#include "infra/window_proc.h"
#include "infra/window_thunks.h"

namespace sidedeck::modSubclasser {
namespace {

// A window property that is absent while its value is 0. Its name starts from the window's handle.
template <class T>
class Property {
public:
    template <class... Numbers>
    Property(HWND window, const char* format, Numbers... numbers) : m_window(window) {
        wsprintfA(m_name, format, window, numbers...);
    }

    T Get() const { return reinterpret_cast<T>(GetPropA(m_window, m_name)); }

    bool Set(T value) const {
        if (value) return SetPropA(m_window, m_name, reinterpret_cast<HANDLE>(value)) != FALSE;
        RemovePropA(m_window, m_name);
        return true;
    }

private:
    HWND m_window;
    char m_name[40] = {};
};

// Present for exactly as long as our procedure is in the window's chain.
Property<WNDPROC> PreviousProc(HWND window) {
    return {window, "%d"};
}

Property<ModuleLock*> Lock(HWND window) {
    return {window, "L%d"};
}

Property<int> Registrations(HWND window) {
    return {window, "C%d"};
}

Property<int> ClientCount(HWND window, UINT message) {
    return {window, "%d#%dC", message};
}

Property<ISubclass*> ClientAt(HWND window, UINT message, int position) {
    return {window, "%d#%d#%d", message, position};
}

// 0 when the client is not registered.
int PositionOf(const ISubclass* client, HWND window, UINT message) {
    int position = ClientCount(window, message).Get();
    while (position > 0 && ClientAt(window, message, position).Get() != client) --position;
    return position;
}

void RemoveClientAt(HWND window, UINT message, int position) {
    const int count = ClientCount(window, message).Get();
    for (; position <= count; ++position) {
        ClientAt(window, message, position).Set(ClientAt(window, message, position + 1).Get());
    }
    ClientCount(window, message).Set(count - 1);
}

bool IsOwnProcessWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

// One procedure for each character set, because a later subclasser can change the window's.
template <auto CallPrevious>
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

WNDPROC OurProcFor(HWND window) {
    return IsWindowUnicode(window) ? WindowProc<CallWindowProcW> : WindowProc<CallWindowProcA>;
}

void Forget(HWND window) {
    const std::unique_ptr<ModuleLock> lock{Lock(window).Get()};
    Lock(window).Set(nullptr);
    PreviousProc(window).Set(nullptr);
    Registrations(window).Set(0);
}

bool Hook(HWND window) {
    if (PreviousProc(window).Get()) return true;
    std::unique_ptr<ModuleLock> lock{new (std::nothrow) ModuleLock};
    if (!lock || !Lock(window).Set(lock.get())) return false;
    std::ignore = lock.release();  // The property owns it now.
    if (PreviousProc(window).Set(CurrentWindowProc(window)) &&
        SetWindowProc(window, OurProcFor(window))) {
        return true;
    }
    Forget(window);
    return false;
}

// Under someone else's procedure ours has to stay, and passes the messages through.
void UnhookIfCurrent(HWND window) {
    const WNDPROC previous = PreviousProc(window).Get();
    if (!previous || CurrentWindowProc(window) != OurProcFor(window)) return;
    SetWindowProc(window, previous);
    Forget(window);
}

bool AddRegistration(HWND window) {
    return Registrations(window).Set(Registrations(window).Get() + 1);
}

void DropRegistration(HWND window) {
    const int remaining = std::max(Registrations(window).Get() - 1, 0);
    Registrations(window).Set(remaining);
    if (remaining > 0) return;
    UnhookIfCurrent(window);
    FreeReleasedThunks();
}

// For a procedure of the other character set, the system gives a handle in place of an address.
bool IsCallable(WNDPROC procedure) {
    constexpr WORD kHandleMark = 0xFFFF;
    const auto value = reinterpret_cast<UINT_PTR>(procedure);
    if (value == 0) return false;
    return HIWORD(value) == kHandleMark || !IsBadCodePtr(reinterpret_cast<FARPROC>(value));
}

struct Message {
    decltype(CallWindowProcA)* callPrevious;
    HWND window;
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    LRESULT PassTo(WNDPROC previous) const {
        return IsCallable(previous) ? callPrevious(previous, window, id, wParam, lParam) : 0;
    }

    // Looks the procedure up afresh, as a client may have destroyed the window.
    LRESULT PassOn() const { return PassTo(PreviousProc(window).Get()); }
};

LRESULT CallClients(const Message& message, int count) {
    const HWND window = message.window;
    std::vector<ISubclass*> clients;
    for (int position = count; position >= 1; --position) {
        if (auto* client = ClientAt(window, message.id, position).Get()) clients.push_back(client);
    }
    if (clients.empty()) return message.PassOn();

    // The call counts as a registration, so that we stay in the chain even if every client leaves.
    const bool counted = AddRegistration(window);
    const ScopeExit uncount([&] {
        if (counted) DropRegistration(window);
    });

    const MessageAction action = clients.back()->WindowMessageAction();
    LRESULT result = 0;
    for (ISubclass* client : clients) {
        if (client == clients.back() && action == MessageAction::PreviousFirst) message.PassOn();
        if (PositionOf(client, window, message.id) == 0) continue;
        Guarded([&] {
            result = client->WindowProc(window, message.id, message.wParam, message.lParam);
        });
    }
    return action == MessageAction::PreviousAfter ? message.PassOn() : result;
}

template <auto CallPrevious>
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const Message received{CallPrevious, window, message, wParam, lParam};
    LRESULT result = 0;
    if (const int count = ClientCount(window, message).Get()) {
        Guarded([&] { result = CallClients(received, count); });
    } else {
        const WNDPROC previous = PreviousProc(window).Get();
        if (message == WM_DESTROY || Registrations(window).Get() == 0) UnhookIfCurrent(window);
        result = received.PassTo(previous);
    }
    if (message == WM_NCDESTROY) Forget(window);
    return result;
}

}  // namespace

void AttachMessage(ISubclass& client, HWND window, UINT message) {
    if (!IsOwnProcessWindow(window) || PositionOf(&client, window, message) != 0) return;
    const int position = ClientCount(window, message).Get() + 1;
    if (!ClientCount(window, message).Set(position)) return;
    if (ClientAt(window, message, position).Set(&client) && Hook(window) &&
        AddRegistration(window)) {
        return;
    }
    RemoveClientAt(window, message, position);
    if (Registrations(window).Get() == 0) UnhookIfCurrent(window);
}

void DetachMessage(ISubclass& client, HWND window, UINT message) {
    if (!IsOwnProcessWindow(window)) return;
    const int position = PositionOf(&client, window, message);
    if (position == 0) return;
    RemoveClientAt(window, message, position);
    DropRegistration(window);
}

}  // namespace sidedeck::modSubclasser
