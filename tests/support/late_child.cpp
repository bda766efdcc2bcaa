/*
 * Plants a hidden child window that, while its parent is being destroyed, moves another window in
 * under that parent.
 */
#include "support/late_child.h"

namespace sidedeck::test {
namespace {

constexpr char kClassName[] = "ChildThatTakesIn";
constexpr char kNewcomer[] = "Newcomer";

LRESULT CALLBACK TakeInAtDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_DESTROY) {
        // Removing the property also reads it, and a window must drop its properties before it is
        // gone.
        if (const auto newcomer = static_cast<HWND>(RemovePropA(window, kNewcomer))) {
            SetParent(newcomer, GetParent(window));
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND AddChildThatTakesIn(HWND parent, HWND newcomer) {
    // Registered at the first call only, since registering the same class name again would fail.
    static const ATOM registered = [] {
        WNDCLASSA description{};
        description.lpfnWndProc = TakeInAtDestroy;
        description.lpszClassName = kClassName;
        return RegisterClassA(&description);
    }();
    const HWND child = CreateWindowExA(0, MAKEINTATOM(registered), "", WS_CHILD, 0, 0, 1, 1, parent,
                                       nullptr, nullptr, nullptr);
    SetPropA(child, kNewcomer, newcomer);
    return child;
}

}  // namespace sidedeck::test
