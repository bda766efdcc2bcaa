#include "ole/parts/control_window.h"

#include <tuple>

#include "infra/geometry.h"
#include "infra/module.h"
#include "infra/thread_data.h"
#include "ole/parts/control_parts.h"

namespace sidedeck {

// A host may destroy it, for instance with every window of its thread, and it is then no longer
// ours to destroy. The system ends the controls parked in it, as it does any child window.
class ParkingWindow {
public:
    ParkingWindow() {
        static const WindowClass registered(kParkingClass, NoteDestruction);
        m_window = CreateWindowExA(WS_EX_TOOLWINDOW, kParkingClass, "", WS_POPUP, 0, 0, 0, 0,
                                   nullptr, nullptr, ThisModule(), nullptr);
        if (m_window) SetWindowLongPtrA(m_window, kSelf, reinterpret_cast<LONG_PTR>(this));
    }
    ParkingWindow(const ParkingWindow&) = delete;
    ParkingWindow& operator=(const ParkingWindow&) = delete;
    ~ParkingWindow() {
        if (!m_window) return;
        SetWindowLongPtrA(m_window, kSelf, 0);
        DestroyWindow(m_window);
    }

    // Null from the moment its destruction begins.
    HWND get() const { return m_window; }

private:
    static constexpr char kParkingClass[] = "SidedeckParking";
    static constexpr int kSelf = WindowClass::kObjectSlot;

    static LRESULT CALLBACK NoteDestruction(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) noexcept {
        if (message == WM_DESTROY) {
            auto* self = reinterpret_cast<ParkingWindow*>(GetWindowLongPtrA(window, kSelf));
            if (self) self->m_window = nullptr;
            SetWindowLongPtrA(window, kSelf, 0);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
};

namespace {

// One for all controls of a thread, for as long as there are any, and made again if destroyed.
std::shared_ptr<ParkingWindow> ThreadParkingWindow() {
    auto& ofThread = PerThread<std::weak_ptr<ParkingWindow>>();
    auto parking = ofThread.lock();
    if (!parking || !parking->get()) ofThread = parking = std::make_shared<ParkingWindow>();
    return parking;
}

}  // namespace

ControlWindow::ControlWindow(ControlParts& parts)
    : m_parts(parts),
      m_window(parts.control, std::bind_front(&ControlWindow::FilterMessage, this)),
      m_size(parts.description.initialSize) {}

void ControlWindow::Create() {
    m_parking = ThreadParkingWindow();
    m_window.Create(m_parking->get(), RectAt(0, 0, m_size.cx, m_size.cy),
                    WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP, WS_EX_NOPARENTNOTIFY);
}

void ControlWindow::Destroy() {
    m_window.Destroy();
    m_surface.Free();
    m_parking.reset();
}

HDC ControlWindow::SurfaceDC() {
    if (!Handle()) return nullptr;
    const RECT client = ClientRectOf(Handle());
    return m_surface.Fit({client.right, client.bottom});
}

void ControlWindow::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (Handle()) EnableWindow(Handle(), enabled);
}

void ControlWindow::MoveInto(HWND container) {
    SetParent(Handle(), container);
    // Where a newly created child would be, which is last in a dialog's Tab order.
    SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ControlWindow::Park() {
    Hide();
    if (!Handle() || m_window.IsBeingDestroyed()) return;
    // The one that the window was made in may have been destroyed since.
    m_parking = ThreadParkingWindow();
    SetParent(Handle(), m_parking->get());
}

void ControlWindow::Resize(SIZE size) {
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlWindow::Place(const RECT& position, const RECT* clip) {
    RECT visible = position;
    if (clip) IntersectRect(&visible, &position, clip);
    const bool clipped = !IsRectEmpty(&position) && !EqualRect(&visible, &position);
    if (std::exchange(m_clipped, clipped) || clipped) {
        visible = Moved(visible, -position.left, -position.top);
        UniqueHandle<HRGN, DeleteObject> region{clipped ? CreateRectRgnIndirect(&visible)
                                                        : nullptr};
        // The window owns a region that it has accepted.
        if (SetWindowRgn(Handle(), region.get(), TRUE)) std::ignore = region.release();
    }
    SetWindowPos(Handle(), nullptr, position.left, position.top, WidthOf(position),
                 HeightOf(position), SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlWindow::Show() {
    if (Handle() && !(GetWindowLongA(Handle(), GWL_STYLE) & WS_VISIBLE)) {
        ShowWindow(Handle(), SW_SHOWNA);
    }
}

void ControlWindow::Hide() {
    if (Handle()) ShowWindow(Handle(), SW_HIDE);
}

// A blit of our own is much cheaper than a round of paint messages.
void ControlWindow::ShowSurface() {
    if (const WindowDC dc(Handle()); dc.get()) Paint(dc.get());
    UpdateWindow(Handle());
}

void ControlWindow::PrepareToDraw() {
    if (!std::exchange(m_everShown, true)) m_parts.life.Handlers().UserControl_Show();
}

// A container that lets the control hold other controls sees its messages first and last.
std::optional<LRESULT> ControlWindow::FilterMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto frame = m_parts.site.SimpleFrame();
    if (!frame || message == WM_DESTROY) return HandleMessage(message, wParam, lParam);

    const HWND window = Handle();
    LRESULT result = 0;
    DWORD cookie = 0;
    if (frame->PreMessageFilter(window, message, wParam, lParam, &result, &cookie) == S_FALSE) {
        return result;
    }
    const auto handled = HandleMessage(message, wParam, lParam);
    result = handled ? *handled : DefWindowProcA(window, message, wParam, lParam);
    if (Handle()) frame->PostMessageFilter(window, message, wParam, lParam, &result, cookie);
    return result;
}

std::optional<LRESULT> ControlWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: return TRUE;
        case WM_PAINT:
        case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return 0;
        case WM_SIZE: NoteSize(); return 0;
        case WM_SHOWWINDOW:
            // Here rather than in Show, because some containers show the window themselves.
            if (wParam) {
                m_everShown = true;
                m_parts.life.Handlers().UserControl_Show();
            }
            return std::nullopt;
        case WM_DESTROY: m_parts.life.Terminate(); return 0;
        default: return m_parts.input.HandleMessage(message, wParam, lParam);
    }
}

void ControlWindow::Paint(HDC given) {
    const HWND window = Handle();
    PAINTSTRUCT paint{};
    const HDC dc = given ? given : BeginPaint(window, &paint);
    const RECT area = given ? ClientRectOf(window) : paint.rcPaint;
    BitBlt(dc, area.left, area.top, WidthOf(area), HeightOf(area), SurfaceDC(), area.left, area.top,
           SRCCOPY);
    if (!given) EndPaint(window, &paint);
}

void ControlWindow::NoteSize() {
    const RECT outer = WindowExtentOf(Handle());
    if (outer.right == m_size.cx && outer.bottom == m_size.cy) return;
    m_size = {outer.right, outer.bottom};
    InvalidateRect(Handle(), nullptr, FALSE);
    m_parts.life.Handlers().UserControl_Resize();
}

}  // namespace sidedeck
