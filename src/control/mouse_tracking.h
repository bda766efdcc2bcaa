#pragma once

#include <windows.h>

namespace sidedeck {

// Asks the system to tell a window when the pointer rests on it and when it leaves.
class MouseTracking {
public:
    void Start(HWND window);

    // For each move inside the window.
    void Arm();
    void OnHover();
    // False when no hover was being waited for.
    bool OnLeave();

private:
    bool TrackMouse(DWORD flags, DWORD hoverTime = 0) const;

    HWND m_hWnd = nullptr;
    decltype(TrackMouseEvent)* m_track = nullptr;
    bool m_bHoverTracking = false;
    bool m_bLeaveTracking = false;
};

}  // namespace sidedeck
