#pragma once

#include <doctest.h>

#include <functional>
#include <string>

#include "infra/handles.h"
#include "infra/window_proc.h"

namespace sidedeck {

constexpr UINT kProbe = WM_APP + 1;
constexpr LRESULT kWindowAnswer = 77;

// A Unicode window that answers kProbe, and writes "w" into its log each time.
class ProbeWindow {
public:
    ProbeWindow() {
        WNDCLASSW type{};
        type.lpfnWndProc = Proc;
        type.lpszClassName = L"ProbeWindow";
        RegisterClassW(&type);
        m_window.reset(CreateWindowExW(0, type.lpszClassName, L"", WS_POPUP, 0, 0, 200, 200,
                                       nullptr, nullptr, nullptr, nullptr));
        window = m_window.get();
        REQUIRE(window);
        SetWindowLongW(window, GWL_USERDATA, reinterpret_cast<LONG>(this));
    }

    LRESULT Probe() {
        log.clear();
        return SendMessageW(window, kProbe, 0, 0);
    }
    bool IsUnhooked() const { return CurrentWindowProc(window) == Proc; }

    HWND window = nullptr;
    std::string log;
    std::function<void(UINT)> onMessage;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<ProbeWindow*>(GetWindowLongW(window, GWL_USERDATA));
        if (self && self->onMessage) self->onMessage(message);
        if (!self || message != kProbe) return DefWindowProcW(window, message, wParam, lParam);
        self->log += 'w';
        return kWindowAnswer;
    }

    UniqueWindow m_window;
};

// Someone else's subclassing, of the simple kind that knows nothing of ours.
struct ForeignSubclass {
    static void Hook(HWND window) { previous = SetWindowProc(window, Proc); }
    static void Unhook(HWND window) { SetWindowProc(window, previous); }
    static bool IsOnTop(HWND window) { return CurrentWindowProc(window) == Proc; }
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return CallWindowProcW(previous, window, message, wParam, lParam);
    }

    static inline WNDPROC previous = nullptr;
};

}  // namespace sidedeck
