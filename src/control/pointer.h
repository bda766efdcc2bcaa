#pragma once

#include <memory>
#include <string>
#include <utility>

#include "control/clicks.h"
#include "control/hit_test.h"
#include "control/mouse_tracking.h"
#include "infra/scoped.h"
#include "infra/timer.h"
#include "infra/tooltip.h"

namespace sidedeck {

// Turns the mouse into hot and pressed marks, the tooltip, the hand cursor, clicks and events.
// What is hit is always decided by the real cursor. It does nothing unless the pane runs.
class Pointer {
public:
    Pointer(UserControl& control, Pane& pane, const Settings& settings, const Layout& layout,
            Clicks& clicks, Events& events, SoundCues& sounds);

    void Start();
    void Stop();

    void MouseDown(short button, short shift, POINT at);
    void MouseMove(POINT at);
    void MouseUp(short button, short shift, POINT at);
    void OnHover() { m_tracking.OnHover(); }
    void OnLeave();
    void OnCaptureChanged() { MoveOutside(); }

    // For when the pane has changed under a pointer that stands still. It counts as a move onto
    // what is there now.
    void Recheck();
    // Marks what is under the pointer now, if another element has come there or the mark was
    // cleared, with no event. Another element counts as a move onto it. True when that calls for a
    // repaint.
    bool FollowContent();
    // While it lasts, neither of the two counts as a move.
    [[nodiscard]] ScopedValue<bool> HoldMoves() { return {m_movesHeld, true}; }
    void SetToolTip(const std::wstring& text, const std::wstring& title);
    // For when a group starts to move. The element that the pointer was moved onto keeps no tooltip
    // while the pointer stays on it, whichever group moves.
    void TakeToolTipAway();

private:
    bool TakesPresses() const;
    Hit UnderCursor() const;
    Hit UnderRestingCursor() const;
    bool Mark(Hit hit, bool pressed = false);
    // Whether `hit` is the element that the pointer was last moved onto.
    bool IsHot(const Hit& hit) const;
    void NoteMoveOnto(const Hit& hit);
    void ForgetHot();
    void MoveOutside();
    void Hover(const Hit& hit, bool again);
    void OnMouseOver(const Hit& hit);
    void OnLeaveTick();

    UserControl& m_control;
    Pane& m_pane;
    const Settings& m_settings;
    const Layout& m_layout;
    Clicks& m_clicks;
    Events& m_events;
    SoundCues& m_sounds;

    Hit m_marked;  // The one header or link that may be hot or pressed.
    // The header or the link that the last move of the pointer went onto, 0 after a move onto
    // anything else or once the pointer has left the pane. A mark that follows the content to
    // another element counts as such a move.
    GroupID m_lHotHeaderID = 0;
    ItemID m_lHotItemID = 0;
    bool m_movesHeld = false;
    std::pair<GroupID, ItemID> m_lastOver;
    bool m_raisingMouseOver = false;
    bool m_lMouseDownPassed = false;
    MouseTracking m_tracking;
    CTimer m_tmr;
    std::wstring m_sToolTipText;
    std::unique_ptr<CUnicodeToolTip> m_oToolTip;
};

}  // namespace sidedeck
