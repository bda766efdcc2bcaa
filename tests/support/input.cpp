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

void InjectKey(BYTE key, DWORD flags) {
    const bool extended = key >= VK_PRIOR && key <= VK_DELETE;
    keybd_event(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC),
                flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
}

void SendKey(BYTE key, DWORD flags) {
    InjectKey(key, flags);
    host::PumpMessages();
}

// No test types it. It has a key on the X keyboard, whose state Wine reads back.
constexpr BYTE kWitnessKey = VK_PAUSE;

// Should its message come to a window of ours, none handles it.
void SendWitness(DWORD flags) {
    InjectKey(kWitnessKey, flags);
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) continue;
}

bool IsDown(BYTE key) {
    return GetAsyncKeyState(key) < 0;
}

bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Wine asks the X server for the focus on behalf of the form whenever the focus moves into it, and
// stamps the request with the time of the last message that this thread took. The X server ignores
// a request stamped earlier than its own last change of focus, and a thread that has taken no
// message yet stamps it with a time long past. So the form asks again, just after a message.
void AskForKeyboard(HWND form) {
    PostMessageW(form, WM_NULL, 0, 0);
    host::PumpMessages();
    const HWND focus = GetFocus();
    SetFocus(nullptr);
    SetFocus(focus ? focus : form);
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

// Under Wine, the keyboard belongs to one X window, which the X server gives to the form some time
// after Windows has. When it does, Wine reads the state of every key back from the X server, which
// never saw the keys that we send, so a key that we held down at that moment would seem released:
// a Tab would then no longer be down when the pane comes to ask how the focus reached it. A key of
// our own is held down across the change, and the form has the keyboard once it has come up.
bool ShowWithKeyboard(host::Form& form) {
    // A form on the screen already got the keyboard when it was shown.
    if (!UnderWine() || IsWindowVisible(form.Window())) {
        form.Show();
        return true;
    }
    SendWitness(0);
    form.Show();
    const bool given = PumpUntil([&] {
        if (!IsDown(kWitnessKey)) return true;
        AskForKeyboard(form.Window());
        return false;
    });
    if (!given) SendWitness(KEYEVENTF_KEYUP);
    return given;
}

}  // namespace sidedeck::test
