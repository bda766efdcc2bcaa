// What a user and the system do to a pane's window.

#include "infra/geometry.h"
#include "infra/scoped.h"
#include "stress/driver.h"
#include "support/input.h"

namespace sidedeck::stress {
namespace {

std::string Numbered(const char* what, int first, int second) {
    return std::string(what) + " " + std::to_string(first) + " " + std::to_string(second);
}

// Mostly where links begin and where headers have their buttons.
POINT PointIn(HWND window, Dice& dice) {
    // Sizes beyond 400 count as 400, so in a wider window the second choice of x stays just under
    // 400 and not at the real right edge.
    const RECT outer = WindowExtentOf(window);
    const int width = std::min<int>(outer.right, 400);
    const int x =
        dice.OneOf({dice.Between(20, 60), width - dice.Below(50), dice.Between(-10, width + 10)});
    return {x, dice.Between(-5, std::min<int>(outer.bottom, 400) / dice.Between(1, 3))};
}

}  // namespace

void Driver::MovePointer(Seat& seat) {
    const POINT point = PointIn(seat.Window(), m_dice);
    Note(Numbered("move to", point.x, point.y));
    test::MoveCursor(seat.Window(), point);
}

// The release is queued with the press, since a scroll bar waits for it.
void Driver::Click(Seat& seat) {
    MovePointer(seat);
    const DWORD down = m_dice.OneOf({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTDOWN,
                                     MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN});
    const ScopedValue sameStep(m_depth, std::max(m_depth, 1));
    Note("click");
    mouse_event(down, 0, 0, 0, 0);
    // In mouse_event each release flag is twice its press flag, as with LEFTDOWN 2 and LEFTUP 4,
    // so the shift releases the same button.
    mouse_event(down << 1, 0, 0, 0, 0);
    host::PumpMessages();
}

// Presses and releases in any order, at places where the cursor is not.
void Driver::SendButton(Seat& seat) {
    const UINT message = m_dice.Between(WM_MOUSEMOVE, WM_MBUTTONDBLCLK);
    const int place = m_values.Number();
    Note(Numbered("mouse message", message, place));
    // The number is the packed position, x in the low word and y in the high one: 65536 means x 0,
    // y 1.
    SendMessageA(seat.Window(), message, m_dice.Below(4), place);
}

void Driver::TypeKey(Seat& seat) {
    const BYTE key = m_dice.OneOf<BYTE>({VK_TAB, VK_TAB, VK_DOWN, VK_DOWN, VK_UP, VK_HOME, VK_END,
                                         VK_SPACE, VK_RETURN, VK_NEXT, 'F', 'X'});
    const BYTE held = key == 'F' || key == 'X' ? VK_MENU : m_dice.OneOf<BYTE>({0, 0, VK_SHIFT});
    Note(Numbered("key", key, held));
    if (m_dice.OneIn(3)) {
        // Sent straight to the window, the message leaves the keyboard state alone, so `held` has
        // no effect on this path.
        SendMessageA(seat.Window(), m_dice.OneOf({WM_KEYDOWN, WM_KEYUP, WM_CHAR}),
                     m_dice.OneIn(5) ? m_values.Number() : key, 0);
        return;
    }
    // Injected keys go to the window that has the focus. SetFocus(nullptr) would take the focus
    // from the whole thread, hence the test.
    if (seat.Window()) SetFocus(seat.Window());
    test::TypeKey(key, held);
}

void Driver::Scroll(Seat& seat) {
    const UINT message = m_dice.OneOf({WM_VSCROLL, WM_VSCROLL, WM_MOUSEWHEEL, WM_HSCROLL});
    const int amount = m_dice.OneOf({WHEEL_DELTA, -WHEEL_DELTA, m_values.Number()});
    const int request = m_dice.Between(SB_LINEUP, SB_ENDSCROLL + 1);
    Note(Numbered("scroll message", message, request));
    // One packing serves both kinds of message. Scroll bar messages carry the request in the low
    // word and the position in the high one; the wheel message has key flags and delta there, so
    // -120 travels as 0xFF88.
    SendMessageA(seat.Window(), message, MAKEWPARAM(request, amount), 0);
}

void Driver::SendSystemMessage(Seat& seat) {
    const bool toForm = m_dice.OneIn(2);
    const UINT message =
        toForm
            ? m_dice.OneOf({WM_SETTINGCHANGE, WM_SYSCOLORCHANGE, WM_THEMECHANGED, WM_DISPLAYCHANGE})
            : m_dice.OneOf({WM_MOUSEHOVER, WM_MOUSELEAVE, WM_CAPTURECHANGED, WM_CANCELMODE,
                            WM_SETFOCUS, WM_KILLFOCUS, WM_THEMECHANGED});
    Note(Numbered("system message", message, toForm));
    // Nothing has really changed when these arrive, so what a window then asks of the system may
    // contradict the message.
    SendMessageA(toForm ? seat.form->Window() : seat.Window(), message, 0, 0);
}

void Driver::Pump(Seat&) {
    Note("pump");
    host::PumpMessages();
}

}  // namespace sidedeck::stress
