#pragma once

#include <ocidl.h>

#include <memory>
#include <string>

#include "SidedeckXP2.h"
#include "infra/com.h"
#include "infra/geometry.h"
#include "model/automatic_colors.h"
#include "model/hosted_control.h"
#include "model/ids.h"
#include "model/measure_memo.h"

namespace sidedeck {

struct ImageRecord {
    ComPtr<IPictureDisp> Picture;
    int Width = 0;
    int Height = 0;
    bool Border = false;
    OLE_COLOR BorderColor = 0;

    bool HasImage() const { return static_cast<bool>(Picture); }
};

// The state of one task item. It outlives its removal for as long as a wrapper holds it.
class CGroupInternalItem {
public:
    // The room under a placeholder.
    static constexpr int Spacing = 3;

    ItemID ID = 0;
    sidedeck::GroupID GroupID = 0;

    // Set by the host, unchecked.
    int ItemType = eSDLink;
    bool Visible = true;
    bool Enabled = true;
    bool FontBold = false;
    bool Multiline = false;
    bool CaptionUnicode = true;  // The caption needs wide text where the system draws none.
    int Indent = 0;
    int ItemData = 0;
    OLE_COLOR ForeColor = kAutomaticText;
    OLE_COLOR ForeColorHover = kAutomaticText;
    ComPtr<IFontDisp> Font;  // Null: the control's.
    HostedControl Control;
    ImageRecord ImageItemData;
    std::wstring Key;
    std::wstring Caption;
    std::wstring SortKey;
    std::wstring IconKey;
    std::wstring Tag;
    std::wstring ToolTipText;
    std::wstring ToolTipTitle;

    // Set by the pointer.
    bool Hot = false;
    bool Pressed = false;

    // Set by layout.
    sidedeck::GroupID LayoutGroupID = 0;  // 0 until the item is first measured while visible.
    int Top = 0;                          // Inside the panel.
    int Height = 0;
    MeasureMemo CaptionMeasure;

    // Set by the painter: the width that the caption last had to fit, without and with the scroll
    // bar.
    int TextWidth = 0;
    int TextWidthScroll = 0;

    bool IsActiveLink() const { return ItemType == eSDLink && Enabled; }
    bool IsHotOrPressed() const { return Hot || Pressed; }
    void ClearHotPressed() { Hot = Pressed = false; }

    // What a sorted group orders by: the sort key, or the caption while that is blank.
    const std::wstring& SortText() const {
        return SortKey.find_first_not_of(L' ') == std::wstring::npos ? Caption : SortKey;
    }

    // The painter places the item around its text. The pointer keeps going by the last width until
    // the item is painted again.
    bool IsPlaced() const { return m_placed; }
    int RectWidth() const { return m_rectWidth; }
    void ResetRect() { m_placed = false; }
    void SetRect(const RECT& area) {
        m_placed = true;
        m_rectWidth = WidthOf(area);
    }

private:
    bool m_placed = false;
    int m_rectWidth = 0;
};

using ItemRef = std::shared_ptr<CGroupInternalItem>;

}  // namespace sidedeck
