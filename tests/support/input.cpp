#include "support/input.h"

#include "host/form.h"

namespace sidedeck::test {
namespace {

constexpr DWORD kButtonDown[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN,
                                 MOUSEEVENTF_MIDDLEDOWN};
constexpr DWORD kButtonUp[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};

void SendMouse(DWORD action, int data = 0) {
    mouse_event(action, 0, 0, data, 0);
    host::PumpMessages();
}

void SendKey(BYTE key, DWORD flags) {
    const bool extended = key >= VK_PRIOR && key <= VK_DELETE;
    keybd_event(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC),
                flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
    host::PumpMessages();
}

}  // namespace

bool PumpUntil(const std::function<bool()>& condition) {
    constexpr DWORD kPatienceMs = 20'000;
    constexpr DWORD kPollMs = 10;
    const DWORD start = GetTickCount();
    for (host::PumpMessages(); !condition(); host::PumpMessages()) {
        if (GetTickCount() - start > kPatienceMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    return true;
}

void MoveCursor(HWND window, POINT point) {
    MapWindowPoints(window, nullptr, &point, 1);
    SetCursorPos(point.x, point.y);
    host::PumpMessages();
}

void MoveCursorAway() {
    MoveCursor(nullptr, {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

void PressButton(Button button) {
    SendMouse(kButtonDown[static_cast<int>(button)]);
}

void ReleaseButton(Button button) {
    SendMouse(kButtonUp[static_cast<int>(button)]);
}

void Click(HWND window, POINT point, Button button) {
    MoveCursor(window, point);
    PressButton(button);
    ReleaseButton(button);
}

void TurnWheel(int notches) {
    SendMouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA);
}

void TypeKey(BYTE key, BYTE held) {
    if (held) SendKey(held, 0);
    SendKey(key, 0);
    SendKey(key, KEYEVENTF_KEYUP);
    if (held) SendKey(held, KEYEVENTF_KEYUP);
}

}  // namespace sidedeck::test
