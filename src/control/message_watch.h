#pragma once

#include <array>
#include <functional>

#include "infra/timer.h"
#include "infra/window_thunks.h"
#include "ole/user_control.h"

namespace sidedeck {

// Listens for the messages that the framework does not pass on. Changes of the system are sent to
// top-level windows only, so they are heard from the window of a plain form; on anything else the
// colours are polled instead.
class MessageWatch final : private SubclassCallback {
public:
    // Runs after the window's own procedure, with the control held.
    using Handler = std::function<void(UINT message)>;

    MessageWatch(UserControl& control, Handler handler);

    void InstallSubclassing();
    void Stop();

private:
    using SystemColors = std::array<DWORD, 3>;
    static SystemColors CurrentColors();

    void Watch(HWND window, std::span<const UINT> messages);
    void WindowProc(bool bBefore, bool& bHandled, LRESULT& lReturn, HWND hWnd, UINT uMsg,
                    WPARAM wParam, LPARAM lParam, LPARAM& lParamUser) override;
    void PollColors();
    void Deliver(UINT message);

    UserControl& m_control;
    Handler m_handler;
    WindowThunks m_thunks;
    CTimer m_oColorTimer;
    SystemColors m_lastColors = CurrentColors();
};

}  // namespace sidedeck
