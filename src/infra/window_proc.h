// A window's procedure, read and set in the window's own character set, so that a Unicode window
// stays one.
#pragma once

#include <windows.h>

namespace sidedeck {

inline WNDPROC CurrentWindowProc(HWND window) {
    const auto get = IsWindowUnicode(window) ? GetWindowLongW : GetWindowLongA;
    return reinterpret_cast<WNDPROC>(get(window, GWL_WNDPROC));
}

// Returns the previous procedure; null on failure.
inline WNDPROC SetWindowProc(HWND window, WNDPROC procedure) {
    const auto set = IsWindowUnicode(window) ? SetWindowLongW : SetWindowLongA;
    return reinterpret_cast<WNDPROC>(set(window, GWL_WNDPROC, reinterpret_cast<LONG>(procedure)));
}

}  // namespace sidedeck
