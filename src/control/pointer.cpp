#include "control/pointer.h"

#include "control/resources.h"
#include "infra/module.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

constexpr int kLeavePollInterval = 50;

struct Marks {
    bool hot = false;
    bool pressed = false;
    bool closeButtonHot = false;
    bool operator==(const Marks&) const = default;
};

// Read back rather than remembered, since the model and the animation clear marks too.
Marks MarksOf(const Hit& hit) {
    if (hit.item) return {hit.item->Hot, hit.item->Pressed};
    if (!hit.group) return {};
    const CGroupInternal& group = *hit.group;
    return {group.HeaderHot, group.HeaderPressed, group.CloseButtonHot};
}

Marks WantedMarks(const Hit& hit, bool pressed) {
    const bool hot = static_cast<bool>(hit);
    return {hot, pressed, hot && hit.IsHeader() && hit.closeButton};
}

void SetMarks(const Hit& hit, Marks marks) {
    if (hit.item) {
        hit.item->Hot = marks.hot;
        hit.item->Pressed = marks.pressed;
    } else if (hit.group) {
        hit.group->HeaderHot = marks.hot;
        hit.group->HeaderPressed = marks.pressed;
        hit.group->CloseButtonHot = marks.closeButtonHot;
    }
}

// The text and the title.
std::pair<std::wstring, std::wstring> TipOf(const Hit& hit) {
    if (hit.item) return {hit.item->ToolTipText, hit.item->ToolTipTitle};
    if (hit.closeButton) return {L"Close this Group", {}};
    if (hit.group) return {hit.group->ToolTipText, hit.group->ToolTipTitle};
    return {};
}

}  // namespace

Pointer::Pointer(UserControl& control, Pane& pane, const Settings& settings, const Layout& layout,
                 Clicks& clicks, Events& events, SoundCues& sounds)
    : m_control(control),
      m_pane(pane),
      m_settings(settings),
      m_layout(layout),
      m_clicks(clicks),
      m_events(events),
      m_sounds(sounds) {
    m_tmr.TimerEventNotify = [this] { OnLeaveTick(); };
}

void Pointer::Start() {
    m_tracking.Start(m_control.hWnd());
    m_control.SetMouseIcon(LoadCursorA(ThisModule(), HAND_CURSOR_NAME));
}

void Pointer::Stop() {
    m_tmr.SetInterval(0);
    SetToolTip({}, {});
    Mark({});
}

void Pointer::MouseDown(short button, short shift, POINT at) {
    if (!TakesPresses()) return;
    const Hit hit = UnderCursor();
    m_sounds.SetSoundPending(hit.IsHeader());
    m_tmr.SetInterval(0);
    if (!hit) {
        m_lMouseDownPassed = true;
        return m_events.MouseDown(button, shift, at);
    }

    Mark(hit, button == kLeftButton);
    m_pane.Repaint();
    if (button == kRightButton) {
        hit.item ? m_clicks.OnItemRightClick(hit.item) : m_clicks.OnHeaderRightClick(hit.group);
    } else {
        hit.item ? m_clicks.OnItemClick(hit.item) : m_clicks.OnHeaderClick(hit.group);
    }
    m_pane.Repaint();
}

void Pointer::MouseUp(short button, short shift, POINT at) {
    if (!TakesPresses()) return;
    if (m_marked.IsHeader()) m_marked.group->HeaderPressed = false;
    m_pane.Repaint();
    if (std::exchange(m_lMouseDownPassed, false)) m_events.MouseUp(button, shift, at);
}

void Pointer::MouseMove(POINT at) {
    if (!m_layout.IsRunning()) return;
    const RECT client = m_layout.ClientRect();
    if (at.x < 0 || at.y < 0 || at.x > client.right || at.y > client.bottom) return MoveOutside();

    const Hit hit = UnderCursor();
    const bool again = IsHot(hit);
    NoteMoveOnto(hit);
    // A move onto anything new, or over empty space, also brings out properties that wait for the
    // next repaint.
    if (Mark(hit) || !again) m_pane.Repaint();
    Hover(hit, again);
    OnMouseOver(hit);
}

void Pointer::Recheck() {
    const Hit hit = UnderRestingCursor();
    const bool again = IsHot(hit);
    if (!m_movesHeld) NoteMoveOnto(hit);
    if (Mark(hit)) m_pane.Repaint();
    Hover(hit, again);
    // A MouseOver handler that changes what is under the pointer would be called without end.
    if (!m_raisingMouseOver) OnMouseOver(hit);
}

void Pointer::OnLeave() {
    ForgetHot();
    if (m_tracking.OnLeave() && Mark({})) m_pane.Repaint();
}

bool Pointer::FollowContent() {
    const Hit hit = UnderRestingCursor();
    const bool same = hit == m_marked;
    const bool pressed = same && MarksOf(hit).pressed;
    if (same && MarksOf(hit) == WantedMarks(hit, pressed)) return false;
    Mark(hit, pressed);
    if (same) return true;
    const bool again = IsHot(hit);
    if (!m_movesHeld) NoteMoveOnto(hit);
    Hover(hit, again);
    return true;
}

// Moves that stay on the element that the pointer was moved onto leave the tooltip alone, so it
// stays away until the pointer has left that element.
void Pointer::TakeToolTipAway() {
    SetToolTip({}, {});
    // A pane that is not told of the pointer leaving, or of a window coming over it, learns of it
    // from the poll.
    if (m_lHotHeaderID || m_lHotItemID) m_tmr.SetInterval(kLeavePollInterval);
}

// A closeable header is never taken as hot: its tooltip follows the pointer on and off its close
// button, which has a tooltip of its own.
bool Pointer::IsHot(const Hit& hit) const {
    if (hit.item) return hit.item->ID == m_lHotItemID;
    return hit.IsHeader() && hit.group->ID == m_lHotHeaderID && !hit.group->Closeable;
}

void Pointer::NoteMoveOnto(const Hit& hit) {
    m_lHotHeaderID = hit.IsHeader() ? hit.group->ID : 0;
    m_lHotItemID = hit.item ? hit.item->ID : 0;
}

void Pointer::ForgetHot() {
    NoteMoveOnto({});
}

bool Pointer::TakesPresses() const {
    return m_layout.IsRunning() && !m_pane.Store().IsBusy();
}

Hit Pointer::UnderCursor() const {
    const auto cursor = CursorIn(m_control.hWnd());
    return cursor ? HitTest(*cursor, m_pane.Store(), m_layout, m_settings) : Hit{};
}

// Without a mouse message to prove otherwise, the cursor may be on a window that covers the pane.
Hit Pointer::UnderRestingCursor() const {
    Hit hit = UnderCursor();
    return hit && IsUnderCursor(m_control.hWnd()) ? hit : Hit{};
}

// Makes `hit` the only hot element. True when that changes the picture.
bool Pointer::Mark(Hit hit, bool pressed) {
    const Marks wanted = WantedMarks(hit, pressed);
    const bool changed = hit != m_marked || MarksOf(hit) != wanted;
    SetMarks(m_marked, {});
    SetMarks(hit, wanted);
    m_marked = std::move(hit);
    return changed;
}

// A drag out of the pane takes the pointer off what it was moved onto, unless it is still there.
void Pointer::MoveOutside() {
    const Hit under = UnderCursor();
    if (!IsHot(under)) ForgetHot();
    if (m_marked.item || m_marked != under) Mark({});
    m_pane.Repaint();
}

// On the element that it was moved onto already, the pointer keeps its tooltip and its shape.
void Pointer::Hover(const Hit& hit, bool again) {
    if (!m_layout.IsRunning()) return;
    m_tracking.Arm();
    const bool clickable = hit.item || (hit.group && hit.group->Expandable);
    if (!again || hit.item) {
        m_control.SetMousePointer(clickable ? MousePointer::Custom : MousePointer::Default);
    }

    const auto [text, title] = TipOf(hit);
    if (!hit) m_tmr.SetInterval(0);
    // The poll also tells when the pointer leaves an element whose tooltip was taken away.
    if (!text.empty()) m_tmr.SetInterval(kLeavePollInterval);
    if (!again) SetToolTip(text, title);
}

// A new window for each text, so that a tip that is showing does not stay where it was.
void Pointer::SetToolTip(const std::wstring& text, const std::wstring& title) {
    if (std::exchange(m_sToolTipText, text) == text) return;
    const HWND window = m_control.hWnd();
    if (const auto old = std::move(m_oToolTip)) {
        old->SetToolText(window, {});
        old->RemoveTool(window);
    }
    if (TrimSpaces(text).empty()) return;

    auto tip = std::make_unique<CUnicodeToolTip>();
    tip->SetBalloon(m_settings.m_bBalloonTooltips);
    if (!tip->Create(window)) return;
    tip->AddTool(window, window);
    tip->SetToolText(window, text);
    tip->SetTitle(title);
    m_oToolTip = std::move(tip);
}

void Pointer::OnMouseOver(const Hit& hit) {
    if (m_events.MouseOverHeld()) return;
    const std::pair over{hit.group ? hit.group->ID : 0, hit.item ? hit.item->ID : 0};
    if (std::exchange(m_lastOver, over) == over) return;
    const ScopedValue raising(m_raisingMouseOver, true);
    // What the host's handler changes under the pointer counts as a move, even in a close.
    const ScopedValue counted(m_movesHeld, false);
    m_events.MouseOver(hit.group, hit.item);
}

void Pointer::OnLeaveTick() {
    const auto alive = m_control.KeepAlive();
    // A window over the pane takes the pointer off what it was moved onto as well.
    if (!IsUnderCursor(m_control.hWnd())) ForgetHot();
    if (CursorIn(m_control.hWnd())) return;
    m_tmr.SetInterval(0);
    ForgetHot();
    if (Mark({})) m_pane.Repaint();
}

}  // namespace sidedeck
