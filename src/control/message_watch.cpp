#include "control/message_watch.h"

namespace sidedeck {
namespace {

constexpr int kColorPollInterval = 1250;
constexpr UINT kSystemMessages[] = {WM_DISPLAYCHANGE, WM_SYSCOLORCHANGE, WM_SETTINGCHANGE,
                                    WM_THEMECHANGED};
constexpr UINT kOwnMessages[] = {WM_MOUSEHOVER, WM_MOUSELEAVE, WM_CAPTURECHANGED, WM_SETFOCUS};

}  // namespace

MessageWatch::MessageWatch(UserControl& control, Handler handler)
    : m_control(control), m_handler(std::move(handler)) {
    m_oColorTimer.TimerEventNotify = [this] { PollColors(); };
}

void MessageWatch::InstallSubclassing() {
    const ParentInfo parent = m_control.Parent();
    if (m_control.IsTerminated()) return;
    if (parent.kind != ParentKind::Form || !parent.window) {
        m_oColorTimer.SetInterval(kColorPollInterval);
    } else if (!InIDE()) {
        Watch(parent.window, kSystemMessages);
    }
    Watch(m_control.hWnd(), kOwnMessages);
}

void MessageWatch::Stop() {
    m_thunks.SubclassTerminate();
    m_oColorTimer.SetInterval(0);
}

MessageWatch::SystemColors MessageWatch::CurrentColors() {
    return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_HIGHLIGHT),
            GetSysColor(COLOR_ACTIVECAPTION)};
}

void MessageWatch::Watch(HWND window, std::span<const UINT> messages) {
    if (!m_thunks.SubclassAttach(window, *this)) return;
    for (const UINT message : messages) m_thunks.SubclassAddMsg(window, message);
}

void MessageWatch::WindowProc(bool /*bBefore*/, bool& /*bHandled*/, LRESULT& /*lReturn*/,
                              HWND /*hWnd*/, UINT uMsg, WPARAM /*wParam*/, LPARAM /*lParam*/,
                              LPARAM& /*lParamUser*/) {
    Deliver(uMsg);
}

void MessageWatch::PollColors() {
    // Noted first, or a handler that pumps messages would hear of the same change again.
    const SystemColors now = CurrentColors();
    if (std::exchange(m_lastColors, now) != now) Deliver(WM_SETTINGCHANGE);
}

void MessageWatch::Deliver(UINT message) {
    const auto alive = m_control.KeepAlive();
    m_handler(message);
}

}  // namespace sidedeck
