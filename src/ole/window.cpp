/*
 * Ties a native child window to a C++ object and its COM owner. Create makes the window and stores
 * the object's address in the window's extra bytes, where Procedure finds it for each message and
 * passes the message to the handler. Detach clears that address, after which messages go straight
 * to the system. Destruction from outside runs through End, which tells the handler first, while
 * Destroy detaches first and so stays silent.
 */
#include "ole/window.h"

#include "infra/com.h"
#include "infra/geometry.h"
#include "infra/guard.h"
#include "infra/module.h"

namespace sidedeck {
namespace {

constexpr char kClassName[] = "SidedeckWindow";

}  // namespace

WindowClass::WindowClass(const char* name, WNDPROC procedure) : m_name(name) {
    WNDCLASSA description{};
    description.style = CS_DBLCLKS;
    description.lpfnWndProc = procedure;
    description.cbWndExtra = sizeof(LONG_PTR);
    description.hInstance = ThisModule();
    description.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    description.lpszClassName = name;
    RegisterClassA(&description);
}

WindowClass::~WindowClass() {
    UnregisterClassA(m_name, ThisModule());
}

bool Window::Create(HWND parent, const RECT& area, DWORD style, DWORD extendedStyle) {
    // Registered at the first Create and shared by later ones. As a static it is unregistered when
    // the module's statics are destroyed.
    static const WindowClass registered(kClassName, Procedure);
    m_beingDestroyed = false;
    m_window =
        CreateWindowExA(extendedStyle, kClassName, "", WS_CHILD | style, area.left, area.top,
                        WidthOf(area), HeightOf(area), parent, nullptr, ThisModule(), nullptr);
    // Messages sent during CreateWindowExA, such as WM_CREATE, find an empty slot and get the
    // default treatment, so the handler does not see them.
    if (m_window)
        SetWindowLongPtrA(m_window, WindowClass::kObjectSlot, reinterpret_cast<LONG_PTR>(this));
    return m_window != nullptr;
}

void Window::Destroy() {
    const HWND window = Detach();
    // While the system is already destroying the window, a handler may end up here. The flag then
    // prevents a second DestroyWindow on the same handle.
    if (window && !m_beingDestroyed) DestroyWindow(window);
}

HWND Window::Detach() {
    if (m_window) SetWindowLongPtrA(m_window, WindowClass::kObjectSlot, 0);
    return std::exchange(m_window, nullptr);
}

LRESULT Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(window, WindowClass::kObjectSlot));
    if (!self) return DefWindowProcA(window, message, wParam, lParam);

    // The handler may cause the last outside reference to the owner to be released, and `self`
    // would go with it before this function is done.
    const ComPtr<IUnknown> alive(&self->m_owner);
    // A window that joins a parent after the parent has begun to send WM_DESTROY to its children
    // gets WM_NCDESTROY alone. The handler hears of the end as WM_DESTROY either way, once.
    std::optional<LRESULT> result;
    if (message == WM_DESTROY || message == WM_NCDESTROY) {
        result = self->End();
        // The system's own clean-up of the window must still run.
        if (message == WM_NCDESTROY) result.reset();
    } else {
        Guarded([&] { result = self->m_handler(message, wParam, lParam); });
    }
    return result ? *result : DefWindowProcA(window, message, wParam, lParam);
}

std::optional<LRESULT> Window::End() {
    m_beingDestroyed = true;
    std::optional<LRESULT> result;
    Guarded([&] { result = m_handler(WM_DESTROY, 0, 0); });
    // Comes after the handler, which can thus still use get(). With the slot cleared, the
    // WM_NCDESTROY that follows a WM_DESTROY no longer reaches this object.
    Detach();
    return result;
}

}  // namespace sidedeck
