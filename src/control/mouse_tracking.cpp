#include "control/mouse_tracking.h"

#include <utility>

#include "infra/geometry.h"
#include "infra/optional_apis.h"
#include "infra/system_queries.h"

namespace sidedeck {
namespace {

constexpr DWORD kFirstHoverTime = 1000;

auto* FindTracker(const char* module, const char* name) {
    return FindExport<decltype(TrackMouseEvent)>(GetModuleHandleA(module), name);
}

}  // namespace

void MouseTracking::Start(HWND window) {
    m_hWnd = window;
    // Where the window manager lacks the function, the common controls imitate it.
    m_track = ApiExists("TrackMouseEvent", "user32.dll")
                  ? FindTracker("user32.dll", "TrackMouseEvent")
                  : FindTracker("comctl32.dll", "_TrackMouseEvent");
}

void MouseTracking::Arm() {
    if (m_bLeaveTracking && m_bHoverTracking) return;
    // A request made with the pointer elsewhere may never be answered, and would block the next.
    if (!IsUnderCursor(m_hWnd)) return;
    if (!m_bLeaveTracking) m_bLeaveTracking = TrackMouse(TME_LEAVE);
    if (!m_bHoverTracking) m_bHoverTracking = TrackMouse(TME_HOVER, kFirstHoverTime);
}

void MouseTracking::OnHover() {
    m_bHoverTracking = TrackMouse(TME_HOVER, HOVER_DEFAULT);
}

bool MouseTracking::OnLeave() {
    m_bLeaveTracking = false;
    if (!std::exchange(m_bHoverTracking, false)) return false;
    TrackMouse(TME_CANCEL | TME_HOVER);
    return true;
}

bool MouseTracking::TrackMouse(DWORD flags, DWORD hoverTime) const {
    // Windows adds a request to those before it, but under Wine it replaces them.
    if (m_bLeaveTracking) flags |= TME_LEAVE;
    TRACKMOUSEEVENT request{sizeof request, flags, m_hWnd, hoverTime};
    return m_track && m_track(&request);
}

}  // namespace sidedeck
