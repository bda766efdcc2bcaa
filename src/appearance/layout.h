#pragma once

#include "appearance/icon_metrics.h"
#include "appearance/measurer.h"
#include "appearance/settings.h"
#include "infra/scoped.h"
#include "infra/scroller.h"
#include "model/group_store.h"

namespace sidedeck {

// Turns groups and items into geometry, keeps the scroll bar's range in step, and places the
// hosted controls. The tops that it stores are those of the unscrolled pane.
class Layout {
public:
    static constexpr int kCloseButtonWidth = 20;
    static constexpr int kPanelTopPadding = 6;

    Layout(const Settings& settings, const GroupStore& store, const PaneFonts& fonts)
        : m_settings(settings), m_store(store), m_measurer(settings, fonts) {}

    // Only a running pane is laid out and has a scroll bar.
    void Start(HWND window);
    void Stop();
    bool IsRunning() const { return m_hWnd != nullptr; }

    void FontsChanged() { m_measurer.FontsChanged(); }
    // Of the two icon sizes, the one set last decides the room before a group.
    void ApplyExpandoIconSize();
    void ApplyTaskItemIconSize();
    // A new group has no room under its links until this is called.
    void HandOutItemSpacing();
    int GroupOffset() const { return m_lGroupOffset; }
    int ItemSpacing() const { return m_lItemSpacing; }

    // These also sum the panels' heights, and tell whether the height of any item changed.
    bool MeasureItems(CGroupInternal& group);
    bool MeasureItem(CGroupInternal& group, CGroupInternalItem& item);
    bool RemeasureAllItems();
    // Has the painter place every item anew.
    void InvalidateGroupsAndItems();
    void RecalcLayout();

    CScroller& Scroller() { return m_oScroller; }
    bool HasScrollBar() const { return m_oScroller.Visible(ScrollBar::Vertical); }
    int ScrollOffset() const { return HasScrollBar() ? m_oScroller.Value(ScrollBar::Vertical) : 0; }
    void ScrollTo(int offset) { m_oScroller.SetValue(ScrollBar::Vertical, offset); }

    // These are in client coordinates. A group's rectangle includes its panel, open or not; the
    // header's is empty for a header without content.
    RECT ClientRect() const { return ClientRectOf(m_hWnd); }
    RECT GetGroupRect(const CGroupInternal& group, const RECT& client) const;
    RECT GetHeaderRect(const CGroupInternal& group, const RECT& client) const;
    int ItemTop(ItemID id) const;
    int ItemLeft(ItemID id) const;
    int ItemHeight(ItemID id) const;

    void PositionHostedControls() { PlaceControls(Placing::All); }
    void ShowGroupControls(const CGroupInternal& group, bool show);

    // While a panel moves, header heights and the scroll bar stay as they are.
    [[nodiscard]] ScopedValue<bool> FreezeForAnimation() { return {m_bAnimating, true}; }
    [[nodiscard]] ScopedValue<GroupID> HideControlsOf(GroupID id) {
        return {m_lAnimatedGroupID, id};
    }

private:
    enum class Placing { All, Moved };

    // Tells whether the item's height changed.
    bool StoreItemHeight(const CGroupInternal& group, CGroupInternalItem& item, int windowWidth);
    void MeasureHeaders();
    int PositionGroups();
    int RoomBeforeGroup(bool first) const;
    int ShownHeight(const CGroupInternal& group) const;
    void PositionItems(const CGroupInternal& group) const;
    bool UpdateScrollBar(int totalHeight);

    void PlaceControls(Placing which);
    void PositionHostedControl(const CGroupInternal& group, CGroupInternalItem& item,
                               Placing which);
    ItemRef LaidOutItem(ItemID id) const;

    const Settings& m_settings;
    const GroupStore& m_store;
    Measurer m_measurer;
    CScroller m_oScroller;
    HWND m_hWnd = nullptr;
    int m_lGroupOffset = MetricsOf(eSD16x16).groupOffset;
    int m_lItemSpacing = MetricsOf(eSD16x16).itemSpacing;
    bool m_bAnimating = false;
    GroupID m_lAnimatedGroupID = 0;
};

}  // namespace sidedeck
