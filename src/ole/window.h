#pragma once

#include <unknwn.h>

#include <functional>
#include <optional>

namespace sidedeck {

// A window class of this library, which has one pointer's room for its window's object, in the
// class's extra bytes, since hosts help themselves to GWLP_USERDATA. A class outlives the library
// that registered it, unless it is removed.
class WindowClass {
public:
    static constexpr int kObjectSlot = 0;

    WindowClass(const char* name, WNDPROC procedure);
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass();

private:
    const char* m_name;
};

// A child window that belongs to a COM object, and holds that object while a message is handled.
class Window {
public:
    // Returns nothing to leave the message to the system. WM_DESTROY is the last message, and
    // comes only when someone else destroys the window. After it the window is no longer ours.
    using Handler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

    Window(IUnknown& owner, Handler handler) : m_owner(owner), m_handler(std::move(handler)) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Destroy(); }

    bool Create(HWND parent, const RECT& area, DWORD style, DWORD extendedStyle = 0);
    void Destroy();

    // Null before Create and after either kind of destruction.
    HWND get() const { return m_window; }
    bool IsBeingDestroyed() const { return m_beingDestroyed; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;
    HWND Detach();
    // Tells the handler that the window is going, and lets go of it.
    std::optional<LRESULT> End();

    IUnknown& m_owner;
    Handler m_handler;
    HWND m_window = nullptr;
    bool m_beingDestroyed = false;
};

}  // namespace sidedeck
