/*
 * Computes where groups and items stand and how tall the whole content is. Measuring stores item
 * heights and sums the panel heights; RecalcLayout then measures headers, stacks the visible
 * groups with their items, settles the scroll bar and moves the hosted controls to match. Stored
 * tops ignore scrolling, and the offset is taken off when a position is asked for. RecalcLayout
 * does not measure items, so a change to their heights needs a measuring call before it.
 */
#include "appearance/layout.h"

namespace sidedeck {
namespace {

constexpr int kScrollLine = 12;
constexpr int kBlankHeaderRoom = 16;
constexpr int kTallIconRoom = 10;  // Above the first header, which a 48-pixel icon overtops.
constexpr int kPlaceholderTopPadding = 2;
constexpr int kTextOverlap = 2;

// Returns how far below this item's top the next one starts. A text of height 20 advances by 18,
// so its successor overlaps it by 2, while a link of that height with a spacing of 5 advances by
// 25.
int AdvanceOf(const CGroupInternalItem& item, int linkSpacing) {
    switch (item.ItemType) {
        case eSDLink: return item.Height + linkSpacing;
        case eSDText: return item.Height - kTextOverlap;
        default: return item.Height + CGroupInternalItem::Spacing;
    }
}

}  // namespace

void Layout::Start(HWND window) {
    m_oScroller.Create(window);
    m_oScroller.SetOrientation(ScrollOrientation::Vertical);
    m_oScroller.SetVisible(ScrollBar::Vertical, false);
    m_oScroller.SetVisible(ScrollBar::Horizontal, false);
    m_oScroller.SetSmallChange(ScrollBar::Vertical, kScrollLine);
    // Stored last, so that IsRunning stays false while the scroll bar is set up and a RecalcLayout
    // in the meantime returns at once.
    m_hWnd = window;
}

void Layout::Stop() {
    m_hWnd = nullptr;
    m_oScroller.ClearUp();
}

void Layout::ApplyExpandoIconSize() {
    m_lGroupOffset = MetricsOf(m_settings.m_lExpandoIconSize).groupOffset;
}

void Layout::ApplyTaskItemIconSize() {
    const int size = m_settings.m_lTaskItemIconSize;
    m_lGroupOffset = MetricsOf(size).groupOffset;
    if (size >= eSD16x16 && size <= eSD48x48) m_lItemSpacing = MetricsOf(size).itemSpacing;
}

void Layout::HandOutItemSpacing() {
    for (const GroupRef& group : m_store.Groups()) group->ItemSpacing = m_lItemSpacing;
}

bool Layout::MeasureItems(CGroupInternal& group) {
    const int windowWidth = WidthOf(WindowExtentOf(m_hWnd));
    bool changed = false;
    // By position, because a hosted control that is asked for its height may change the group.
    for (int position = 1; const ItemRef item = group.ItemAt(position); ++position) {
        // The call stands left of the || because, once changed is true, a call on the right would
        // be skipped and the remaining items would keep their old heights.
        changed = StoreItemHeight(group, *item, windowWidth) || changed;
    }
    group.RecalcPanelHeights();
    return changed;
}

bool Layout::MeasureItem(CGroupInternal& group, CGroupInternalItem& item) {
    const bool changed = StoreItemHeight(group, item, WidthOf(WindowExtentOf(m_hWnd)));
    group.RecalcPanelHeights();
    return changed;
}

bool Layout::StoreItemHeight(const CGroupInternal& group, CGroupInternalItem& item,
                             int windowWidth) {
    // A hidden item counts as 0 high and is not measured, so the control of a hidden placeholder
    // is not asked for its height. Such an item also keeps the LayoutGroupID it had.
    const int height = item.Visible ? m_measurer.MeasureItem(item, windowWidth) : 0;
    if (item.Visible) item.LayoutGroupID = group.ID;
    return std::exchange(item.Height, height) != height;
}

bool Layout::RemeasureAllItems() {
    InvalidateGroupsAndItems();
    bool changed = false;
    for (const GroupRef& group : m_store.GroupsEnum()) changed |= MeasureItems(*group);
    return changed;
}

void Layout::InvalidateGroupsAndItems() {
    for (const ItemRef& item : m_store.Items()) item->ResetRect();
}

void Layout::RecalcLayout() {
    if (!IsRunning()) return;
    if (m_bAnimating) {
        PositionGroups();
    } else {
        MeasureHeaders();
        // A bar that has just come gets its range in a second pass. More are needed only where the
        // host changes the pane whenever the bar comes or goes.
        constexpr int kMostPasses = 3;
        // With 500 of content in a client height of 400 and no bar yet, the first pass shows the
        // bar; the second sets its maximum to 100 and ends the loop. IsRunning is asked again
        // because the pane may be stopped in between.
        for (int pass = 0; pass < kMostPasses && IsRunning(); ++pass) {
            if (!UpdateScrollBar(PositionGroups())) break;
        }
    }
    PlaceControls(Placing::Moved);
}

void Layout::MeasureHeaders() {
    const int windowWidth = WidthOf(WindowExtentOf(m_hWnd));
    for (const GroupRef& group : m_store.Groups()) {
        group->HeaderHeight = m_measurer.MeasureHeader(*group, windowWidth);
    }
}

// Returns the height of the whole content.
int Layout::PositionGroups() {
    int y = m_settings.PostSpacing();
    bool first = true;
    for (const GroupRef& group : m_store.Groups()) {
        if (!group->Visible) continue;
        // Hidden groups are skipped before this point, so the room for the first group goes to the
        // first visible one.
        group->Top = Stacked(y, RoomBeforeGroup(std::exchange(first, false)));
        y = Stacked(group->Top, ShownHeight(*group));
        PositionItems(*group);
    }
    return y + m_settings.PostSpacing() + m_lGroupOffset;
}

int Layout::RoomBeforeGroup(bool first) const {
    if (first)
        return m_lGroupOffset + (m_settings.m_lExpandoIconSize == eSD48x48 ? kTallIconRoom : 0);
    return m_settings.m_lGroupingStyle == eSDNormal ? m_lGroupOffset + m_settings.PostSpacing() : 0;
}

int Layout::ShownHeight(const CGroupInternal& group) const {
    // A header without content still takes 16 pixels in the stack, although its rectangle is
    // empty.
    const int header = group.HasHeaderContent() ? group.HeaderHeight : kBlankHeaderRoom;
    if (group.IsMoving()) return header + group.AnimatedPanelHeight;
    return header + (group.IsExpanded() ? group.PanelHeight : 0);
}

void Layout::PositionItems(const CGroupInternal& group) const {
    const ItemRef first = group.ItemAt(1);
    if (!first) return;
    // Item tops count from the bottom of the shown header. A placeholder that comes first gets 6 +
    // 2 = 8, while a leading link starts where the metrics of its icon size say.
    int y = first->ItemType == eSDLink ? MetricsOf(m_settings.m_lTaskItemIconSize).firstItemTop
                                       : kPanelTopPadding;
    for (const ItemRef& item : group.Items()) {
        if (!item->Visible) continue;
        item->Top = y + (item->ItemType == eSDPlaceHolder ? kPlaceholderTopPadding : 0);
        y = Stacked(item->Top, AdvanceOf(*item, m_lItemSpacing));
    }
}

// True when the bar came or went, which calls for another pass.
bool Layout::UpdateScrollBar(int totalHeight) {
    const int clientHeight = HeightOf(ClientRect());
    const bool needed = totalHeight > clientHeight;
    if (needed != HasScrollBar()) {
        m_oScroller.SetVisible(ScrollBar::Vertical, needed);
        return true;
    }
    if (needed) {
        // At this maximum the bottom of the content meets the bottom of the client area.
        m_oScroller.SetMax(ScrollBar::Vertical, totalHeight - clientHeight);
        m_oScroller.SetLargeChange(ScrollBar::Vertical, clientHeight);
    }
    return false;
}

RECT Layout::GetGroupRect(const CGroupInternal& group, const RECT& client) const {
    const int top = group.Top - ScrollOffset();
    return {client.left + m_settings.Margin(), top, client.right - m_settings.Margin(),
            top + group.HeaderHeight + group.PanelHeight};
}

RECT Layout::GetHeaderRect(const CGroupInternal& group, const RECT& client) const {
    RECT header = GetGroupRect(group, client);
    header.bottom = header.top + group.ShownHeaderHeight();
    return header;
}

// Gives null unless the group in which the item was last measured still exists, which lets ItemTop
// use that group without a check of its own.
ItemRef Layout::LaidOutItem(ItemID id) const {
    ItemRef item = m_store.GetItemInternal(id);
    return item && m_store.GetGroupInternal(item->LayoutGroupID) ? item : nullptr;
}

int Layout::ItemTop(ItemID id) const {
    const ItemRef item = LaidOutItem(id);
    if (!item) return 0;
    const GroupRef group = m_store.GetGroupInternal(item->LayoutGroupID);
    return group->Top + 2 * m_settings.PostSpacing() + group->ShownHeaderHeight() + item->Top -
           ScrollOffset();
}

int Layout::ItemLeft(ItemID id) const {
    const ItemRef item = LaidOutItem(id);
    // The margin counts twice, once from the pane's edge to the group and once inside the panel.
    return item ? 2 * m_settings.Margin() + 1 + Bounded(item->Indent) : 0;
}

int Layout::ItemHeight(ItemID id) const {
    const ItemRef item = LaidOutItem(id);
    return item ? item->Height : 0;
}

void Layout::PlaceControls(Placing which) {
    for (const GroupRef& group : m_store.GroupsEnum()) {
        for (const ItemRef& item : group->ItemsWithControls()) {
            PositionHostedControl(*group, *item, which);
        }
    }
}

void Layout::PositionHostedControl(const CGroupInternal& group, CGroupInternalItem& item,
                                   Placing which) {
    // The control placed before this one may have had the item removed.
    if (item.ItemType != eSDPlaceHolder || !m_store.GetItemInternal(item.ID)) return;
    // Both margins apply on either side: a client width of 200 with a margin of 10 gives a left of
    // 20 and a width of 160. A control counts as hidden while its group is the one named by
    // HideControlsOf.
    const HostedControl::Place place{
        .left = 2 * m_settings.Margin(),
        .top = group.Top + group.ShownHeaderHeight() + item.Top - ScrollOffset(),
        .width = WidthOf(ClientRect()) - 4 * m_settings.Margin(),
        .visible = group.Visible && item.Visible && group.ID != m_lAnimatedGroupID &&
                   (group.IsExpanded() || group.Expanding),
    };
    if (which == Placing::All || !item.Control.IsAt(place)) item.Control.MoveTo(place);
}

void Layout::ShowGroupControls(const CGroupInternal& group, bool show) {
    for (const ItemRef& item : group.ItemsWithControls()) {
        if (item->ItemType != eSDPlaceHolder || !m_store.GetItemInternal(item->ID)) continue;
        item->Control.Show(show && group.Visible && item->Visible);
        item->Control.Refresh();
        // The place worked out here carries its own visibility, which also depends on whether the
        // panel is open or opening and on the animated group.
        if (show) PositionHostedControl(group, *item, Placing::All);
    }
}

}  // namespace sidedeck
