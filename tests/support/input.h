// The real cursor and keyboard. Each function returns once its input has been handled.
#pragma once

#include <windows.h>

#include <functional>

namespace sidedeck::host {
class Form;
}

namespace sidedeck::test {

// Handles messages until the condition holds. False when it has not after a long wait.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

enum class Button { Left, Right, Middle };

// To a point of a window's client area.
void MoveCursor(HWND window, POINT point);
// To a corner of the screen that no form covers.
void MoveCursorAway();
void PressButton(Button button = Button::Left);
void ReleaseButton(Button button = Button::Left);
void Click(HWND window, POINT point, Button button = Button::Left);
// A positive number turns it away from the user.
void TurnWheel(int notches);

// Presses and releases a key, while another such as VK_SHIFT or VK_MENU is held.
void TypeKey(BYTE key, BYTE held = 0);

// Shows the form, and returns once the keys that we send can reach it as a user's would. False when
// the window system has not given it the keyboard after a long wait. A form that is on the screen
// already is only brought to the front.
[[nodiscard]] bool ShowWithKeyboard(host::Form& form);

}  // namespace sidedeck::test
