#pragma once

#include <memory>

#include "ole/parts/surface.h"
#include "ole/window.h"

namespace sidedeck {

struct ControlParts;
class ParkingWindow;

// The control's one window and the surface that it shows. While no container displays it, the
// window is parked in a hidden one.
class ControlWindow {
public:
    explicit ControlWindow(ControlParts& parts);

    void Create();
    void Destroy();

    HWND Handle() const { return m_window.get(); }
    HDC SurfaceDC();
    // The outer size in pixels.
    SIZE Size() const { return m_size; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    void MoveInto(HWND container);
    void Park();
    void Resize(SIZE size);
    void Place(const RECT& position, const RECT* clip);
    void Show();
    void Hide();
    // Brings the screen up to date at once, a waiting scroll bar included.
    void ShowSurface();
    // For a container that draws the control without ever showing its window.
    void PrepareToDraw();

private:
    std::optional<LRESULT> FilterMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC given);
    void NoteSize();

    ControlParts& m_parts;
    std::shared_ptr<ParkingWindow> m_parking;
    Window m_window;
    Surface m_surface;
    SIZE m_size;
    bool m_enabled = true;
    bool m_clipped = false;
    bool m_everShown = false;
};

}  // namespace sidedeck
