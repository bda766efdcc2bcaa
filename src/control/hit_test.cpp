#include "control/hit_test.h"

namespace sidedeck {
namespace {

constexpr int kLinkReach = 12;
constexpr int kMirroredLinkReach = 33;

// A little larger than the text, so that neighbouring links leave no gap.
RECT LinkArea(const CGroupInternalItem& item, const RECT& header, const Layout& layout,
              bool rightToLeft) {
    const int top = header.bottom + item.Top;
    RECT area{header.left, top - 1, header.right, top + item.HeightWith(layout.HasScrollBar()) + 2};
    if (rightToLeft) {
        area.left = area.right - item.RectWidth() - kMirroredLinkReach;
    } else {
        area.right = layout.ItemSpacing() + item.RectWidth() + kLinkReach;
    }
    return Moved(area, Bounded(item.Indent), 0);
}

Hit HitGroup(POINT point, const GroupRef& group, const RECT& header, const Layout& layout,
             bool rightToLeft) {
    if (PtInRect(&header, point)) {
        const bool onButton = point.x >= header.right - Layout::kCloseButtonWidth;
        return {group, nullptr, group->Closeable && onButton};
    }
    if (!group->IsExpanded()) return {};

    // Where two links overlap, the later one wins.
    Hit hit;
    for (const ItemRef& item : group->Items()) {
        if (!item->Visible || !item->IsActiveLink()) continue;
        const RECT area = LinkArea(*item, header, layout, rightToLeft);
        if (area.top > point.y) break;
        if (PtInRect(&area, point)) hit = {group, item};
    }
    return hit;
}

}  // namespace

std::optional<POINT> CursorIn(HWND window) {
    POINT cursor{};
    if (!IsWindowVisible(window) || !GetCursorPos(&cursor) || !ScreenToClient(window, &cursor)) {
        return std::nullopt;
    }
    const RECT client = ClientRectOf(window);
    return PtInRect(&client, cursor) ? std::optional(cursor) : std::nullopt;
}

Hit HitTest(POINT point, const GroupStore& store, const Layout& layout, const Settings& settings) {
    const RECT client = layout.ClientRect();
    for (const GroupRef& group : store.Groups()) {
        if (!group->Visible) continue;
        const RECT header = layout.GetHeaderRect(*group, client);
        if (Hit hit = HitGroup(point, group, header, layout, settings.m_bRightToLeft)) return hit;
    }
    return {};
}

}  // namespace sidedeck
