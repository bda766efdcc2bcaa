/*
 * Moves panels and scrolls the pane by painting frames one after another on the calling thread.
 * AnimateGroup leads: it moves the panel if FrameSkipFor allows it, then commits the new state,
 * and brings an opened group into view. While a panel moves, the group's own fields hold its
 * momentary height, offset and opacity, set before each frame is shown. With drawing off no frame
 * is painted, and only the end state is set.
 */
#include "appearance/animator.h"

#include <algorithm>
#include <cstdlib>

#include "infra/display_flags.h"

namespace sidedeck {
namespace {

constexpr int kMostAnimatedItems = 50;
// In pixels: a panel's steps grow from 1 up to this and then stay there.
constexpr int kLongestPanelStep = 8;
constexpr int kFirstGroupScrollStep = 6;
constexpr int kFirstItemScrollStep = 5;
// A movement holds up the host's thread, so even one over a huge distance shows no more than this.
constexpr int kMostFrames = 200;
// Nor does one whose frames are slow to paint, such as those of a caption of many thousand words,
// show frames for longer than this; it then goes straight to its end.
constexpr DWORD kLongestMovementMs = 1000;

class MovementClock {
public:
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is 512
    // ms.
    bool Overdue() const { return GetTickCount() - m_start > kLongestMovementMs; }

private:
    DWORD m_start = GetTickCount();
};

}  // namespace

void Animator::AnimateGroup(CGroupInternal& group, eExpandedState target) {
    {
        const std::optional<int> frameSkip = FrameSkipFor(group);
        // Lives only to the end of this block, so it is gone before the hosted controls are
        // positioned below.
        const auto hidden = m_layout.HideControlsOf(frameSkip ? group.ID : 0);
        if (frameSkip) MovePanel(group, target == eSDExpanded, *frameSkip);
        group.ExpandableState = target;
        m_layout.InvalidateGroupsAndItems();
        if (m_settings.m_bAllowDrawing) m_layout.RecalcLayout();
    }
    if (group.IsExpanded()) EnsureGroupVisible(group.ID);
    group.ClearHeaderHotPressed();
    m_layout.PositionHostedControls();
    ShowFrame();
}

// An empty result means that the group takes its new state at once. The processor is probed only
// when nothing else rules a movement out.
std::optional<int> Animator::FrameSkipFor(const CGroupInternal& group) const {
    if (m_settings.m_bNoAnimate || !m_settings.m_bAllowDrawing ||
        m_theme.ColorDepth() <= kLowColorDepth || group.ItemCount() > kMostAnimatedItems ||
        group.IsMoving()) {
        return std::nullopt;
    }
    return FrameSkip(m_probe(), m_cost, group.ItemCount(), m_theme.DrawsOnGlass());
}

void Animator::MovePanel(CGroupInternal& group, bool expanding, int frameSkip) {
    const auto busy = m_pane.Store().MarkBusy();
    const auto frozen = m_layout.FreezeForAnimation();
    const ScopedValue moving(expanding ? group.Expanding : group.Collapsing, true);
    const ScopedValue fading(group.PanelAlpha, CGroupInternal::kOpaque);

    const int range = group.PanelHeight;
    // A panel 3200 pixels high takes about 400 steps, so at least every second one goes unpainted.
    frameSkip = std::max(frameSkip, range / kLongestPanelStep / kMostFrames);
    const MovementClock clock;
    // The distance runs 1, 3, 6, 10 up to 36, then 8 more each time. An unpainted frame still
    // advances it.
    for (int frame = 1, travelled = 1; travelled < range && !clock.Overdue();
         travelled += std::min(++frame, kLongestPanelStep)) {
        if (frame % frameSkip != 0) continue;
        const int height = expanding ? travelled : range - travelled;
        group.AnimatedPanelHeight = height;
        group.AnimationOffset = expanding ? range - height : height - range;
        group.PanelAlpha = static_cast<int>(std::int64_t{height} * CGroupInternal::kOpaque / range);
        ShowFrame();
    }
}

void Animator::ShowFrame() {
    if (!m_settings.m_bAllowDrawing) return;
    m_layout.RecalcLayout();
    m_pane.Repaint();
}

void Animator::EnsureGroupVisible(GroupID id) {
    const GroupRef group = m_pane.Store().GetGroupInternal(id);
    if (!group || !m_layout.HasScrollBar()) return;

    const int clientHeight = HeightOf(m_layout.ClientRect());
    const int top = group->Top - m_layout.ScrollOffset();
    const int height = m_settings.PostSpacing() / 2 + m_layout.GroupOffset() + group->HeaderHeight +
                       group->PanelHeight;
    if (top >= 0 && top + height <= clientHeight) return;

    const auto busy = m_pane.Store().MarkBusy();
    // With a client height of 400, a group at 500 that is 200 high scrolls to 300, which puts its
    // end at the bottom edge. One taller than the client area scrolls to its own top.
    ScrollSmoothly(group->Top + std::min(height - clientHeight, 0), kFirstGroupScrollStep);
}

void Animator::ScrollItemIntoView(const CGroupInternal& group, ItemID id) {
    const ItemRef* wanted = group.Items().Find(id);
    const ItemRef item = wanted ? *wanted : group.ItemAt(group.ItemCount());
    if (!item || !m_layout.HasScrollBar()) return;

    int top = group.Top + group.ShownHeaderHeight() + item->Top - Layout::kPanelTopPadding;
    // An item that is gone counts as lying just below the last one.
    if (!wanted) top += item->Height + CGroupInternalItem::Spacing;
    const int inView = top - m_layout.ScrollOffset();
    if (inView >= 0 && inView + item->Height <= HeightOf(m_layout.ClientRect())) return;
    ScrollSmoothly(top, kFirstItemScrollStep);
}

// Each step is one pixel longer than the one before.
void Animator::ScrollSmoothly(int target, int firstStep) {
    int offset = m_layout.ScrollOffset();
    const MovementClock clock;
    for (int frame = 0; frame < kMostFrames && m_settings.m_bAllowDrawing && !clock.Overdue();
         ++frame) {
        const int step = firstStep + frame;
        // From 0 to 30 with a first step of 5, the offsets are 5, 11, 18 and 26. The next step, 9,
        // would overshoot, so the last call goes to 30.
        if (std::abs(target - offset) <= step) break;
        offset += target > offset ? step : -step;
        m_layout.ScrollTo(offset);
    }
    m_layout.ScrollTo(target);
}

}  // namespace sidedeck
