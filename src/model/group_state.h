#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infra/keyed_collection.h"
#include "model/item_state.h"
#include "model/selector.h"

namespace sidedeck {

// The state of one group, with its items. It outlives its removal for as long as a wrapper holds
// it.
class CGroupInternal {
public:
    static constexpr int kStandardHeaderHeight = 24;
    static constexpr int kEmptyPanelHeight = 12;
    static constexpr int kOpaque = 255;

    GroupID ID = 0;
    bool SortItems = false;

    // Set by the host, unchecked.
    bool Visible = true;
    bool Special = false;
    bool ShowHeader = true;
    bool ShowBorder = true;
    bool Closeable = false;
    bool Expandable = true;
    bool TransparentPanelArea = false;
    bool HeaderPictureStretch = false;
    bool PanelPictureStretch = false;
    int ItemData = 0;
    OLE_COLOR HeaderBackColor1 = kAutomaticFill;
    OLE_COLOR HeaderBackColor2 = kAutomaticFill;
    OLE_COLOR BackColor1 = kAutomaticFill;
    OLE_COLOR BackColor2 = kAutomaticFill;
    OLE_COLOR PanelBorderColor = kAutomaticFill;
    OLE_COLOR ForeColor = kAutomaticText;
    OLE_COLOR ForeColorHover = kAutomaticText;
    OLE_COLOR ItemForeColor = kAutomaticText;
    OLE_COLOR ItemForeColorHover = kAutomaticText;
    ComPtr<IFontDisp> Font;  // Of the header. Null: the control's.
    ComPtr<IPictureDisp> HeaderPicture;
    ComPtr<IPictureDisp> PanelPicture;
    std::wstring Key;
    std::wstring Caption;
    std::wstring IconKey;
    std::wstring BackgroundOverlayKey;
    std::wstring Tag;
    std::wstring ToolTipText;
    std::wstring ToolTipTitle;

    // Set by the pointer.
    bool HeaderHot = false;
    bool HeaderPressed = false;
    bool CloseButtonHot = false;

    // Set by layout.
    int Top = 0;  // Before scrolling.
    int HeaderHeight = kStandardHeaderHeight;
    int ItemSpacing = 0;  // The room under each link.
    int PanelHeight = kEmptyPanelHeight;
    MeasureMemo CaptionMeasure;

    // Set by the animation. ExpandableState changes when the movement is over.
    eExpandedState ExpandableState = eSDExpanded;
    bool Expanding = false;
    bool Collapsing = false;
    int AnimatedPanelHeight = 0;
    int AnimationOffset = 0;
    int PanelAlpha = kOpaque;

    bool Enabled() const { return m_enabled; }
    // Also enables or disables every item.
    void SetEnabled(bool enabled);

    bool IsExpanded() const { return ExpandableState == eSDExpanded; }
    bool IsMoving() const { return Expanding || Collapsing; }
    // A header that can neither be worked nor read is not drawn and cannot be hit.
    bool HasHeaderContent() const { return Expandable || !Caption.empty(); }
    int ShownHeaderHeight() const { return HasHeaderContent() ? HeaderHeight : 0; }
    void ClearHeaderHotPressed() { HeaderHot = HeaderPressed = false; }
    void RecalcPanelHeights();

    // In display order.
    const KeyedCollection<ItemID, ItemRef>& Items() const { return m_items; }
    int ItemCount() const { return m_items.Count(); }
    // Null when there is no such item.
    ItemRef ItemAt(int position) const;
    // Here a position counts in order of addition, or in display order once an item was moved.
    ItemRef FindItem(const Selector& selector) const;
    // A copy, for a walk during which the host's code runs.
    std::vector<ItemRef> ItemsWithControls() const;

    // The item's key must be free.
    void AddItem(const ItemRef& item);
    void RemoveItem(const CGroupInternalItem& item);
    void ClearItems();
    // 0 for an item that is not in the group.
    int GetItemIndex(ItemID id) const { return m_items.PositionOf(id); }
    void SetItemIndex(ItemID id, int position);
    // The next addition to a sorted group is to sort all of it again.
    void DisturbOrder() { m_inOrder = false; }

private:
    int PositionForNew(const ItemRef& item);

    KeyedCollection<ItemID, ItemRef> m_items;
    KeyedCollection<std::wstring, ItemID> m_itemKeys;
    bool m_inOrder = true;
    bool m_enabled = true;
};

using GroupRef = std::shared_ptr<CGroupInternal>;

}  // namespace sidedeck
