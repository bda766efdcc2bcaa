#include "ole/parts/input.h"

#include <windowsx.h>

#include "infra/geometry.h"
#include "ole/parts/control_parts.h"

namespace sidedeck {
namespace {

short ShiftState() {
    return (GetKeyState(VK_SHIFT) < 0 ? kShiftMask : 0) |
           (GetKeyState(VK_CONTROL) < 0 ? kCtrlMask : 0) |
           (GetKeyState(VK_MENU) < 0 ? kAltMask : 0);
}

short ButtonsOf(WPARAM keys) {
    return ((keys & MK_LBUTTON) ? kLeftButton : 0) | ((keys & MK_RBUTTON) ? kRightButton : 0) |
           ((keys & MK_MBUTTON) ? kMiddleButton : 0);
}

// Enter, the arrows and the paging keys, which a container would otherwise use to work its form.
bool IsControlsOwnKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    return message.wParam == VK_RETURN || (message.wParam >= VK_PRIOR && message.wParam <= VK_DOWN);
}

LRESULT DialogCode(const MSG* message) {
    const bool wanted = message && IsControlsOwnKey(*message);
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (wanted ? DLGC_WANTMESSAGE : 0);
}

}  // namespace

std::optional<LRESULT> Input::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    ControlHandlers& control = m_parts.life.Handlers();
    const auto key = static_cast<short>(wParam);
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: Press(kLeftButton, lParam); return 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: Press(kRightButton, lParam); return 0;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: Press(kMiddleButton, lParam); return 0;
        case WM_LBUTTONUP: Release(kLeftButton, wParam, lParam); return 0;
        case WM_RBUTTONUP: Release(kRightButton, wParam, lParam); return 0;
        case WM_MBUTTONUP: Release(kMiddleButton, wParam, lParam); return 0;
        case WM_MOUSEMOVE:
            control.UserControl_MouseMove(ButtonsOf(wParam), ShiftState(), GET_X_LPARAM(lParam),
                                          GET_Y_LPARAM(lParam));
            return 0;
        case WM_SETCURSOR:
            if (m_pointer == MousePointer::Default || LOWORD(lParam) != HTCLIENT ||
                reinterpret_cast<HWND>(wParam) != m_parts.window.Handle()) {
                return std::nullopt;
            }
            ShowCursor();
            return TRUE;

        // The system sees keys too, for the sake of its menus.
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: control.UserControl_KeyDown(key, ShiftState()); return std::nullopt;
        case WM_KEYUP:
        case WM_SYSKEYUP: control.UserControl_KeyUp(key, ShiftState()); return std::nullopt;
        case WM_CHAR: control.UserControl_KeyPress(key); return 0;
        case WM_GETDLGCODE: return DialogCode(reinterpret_cast<const MSG*>(lParam));

        case WM_SETFOCUS: FocusChanged(true); return 0;
        case WM_KILLFOCUS: FocusChanged(false); return 0;
        default: return std::nullopt;
    }
}

HRESULT Input::OfferKey(MSG& message) {
    if (message.hwnd && message.hwnd == m_parts.window.Handle() && IsControlsOwnKey(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
        return S_OK;
    }
    const auto site = m_parts.site.As<IOleControlSite>();
    return site && site->TranslateAccelerator(&message, ShiftState()) == S_OK ? S_OK : S_FALSE;
}

void Input::Press(short button, LPARAM position) {
    if (m_parts.site.UserMode()) m_parts.activation.TakeFocus();
    if (const HWND window = m_parts.window.Handle(); window && GetCapture() != window) {
        SetCapture(window);
    }
    m_parts.life.Handlers().UserControl_MouseDown(button, ShiftState(), GET_X_LPARAM(position),
                                                  GET_Y_LPARAM(position));
}

void Input::Release(short button, WPARAM stillDown, LPARAM position) {
    if (ButtonsOf(stillDown) == 0 && GetCapture() == m_parts.window.Handle()) ReleaseCapture();
    m_parts.life.Handlers().UserControl_MouseUp(button, ShiftState(), GET_X_LPARAM(position),
                                                GET_Y_LPARAM(position));
}

// The control hears first: the container may move the focus again, and that news has to come last.
void Input::FocusChanged(bool gained) {
    ControlHandlers& control = m_parts.life.Handlers();
    if (gained) {
        control.UserControl_GotFocus();
        const auto stillOurs = [&] { return GetFocus() == m_parts.window.Handle(); };
        if (m_parts.site.UserMode() && stillOurs()) m_parts.activation.UIActivate();
        if (!stillOurs()) return;
    } else {
        control.UserControl_LostFocus();
    }
    if (const auto site = m_parts.site.As<IOleControlSite>()) site->OnFocus(gained);
}

void Input::SetPointer(MousePointer pointer) {
    if (std::exchange(m_pointer, pointer) == pointer) return;
    // The system asks for the cursor before a move is handled, so it would lag one move behind.
    if (IsUnderCursor(m_parts.window.Handle())) ShowCursor();
}

void Input::ShowCursor() const {
    const bool custom = m_pointer == MousePointer::Custom && m_customCursor;
    SetCursor(custom ? m_customCursor : LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace sidedeck
