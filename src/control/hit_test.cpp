#include "control/hit_test.h"

#include <algorithm>

namespace sidedeck {
namespace {

constexpr int kMirroredLinkReach = 33;

// A caption stands two and a half margins in, so a margin wider than the usual one moves its end.
int LinkReach(int margin) {
    constexpr int kUsualMargin = 12;
    return kUsualMargin + std::max(margin - kUsualMargin, 0) * 5 / 2;
}

// A little larger than the text, so that neighbouring links leave no gap.
RECT LinkArea(const CGroupInternalItem& item, const RECT& header, const Layout& layout,
              const Settings& settings) {
    const int top = header.bottom + item.Top;
    RECT area{header.left, top - 1, header.right, top + item.Height + 2};
    if (settings.m_bRightToLeft) {
        area.left = area.right - item.RectWidth() - kMirroredLinkReach;
    } else {
        area.right = layout.ItemSpacing() + item.RectWidth() + LinkReach(settings.Margin());
    }
    return Moved(area, Bounded(item.Indent), 0);
}

Hit HitGroup(POINT point, const GroupRef& group, const RECT& header, const Layout& layout,
             const Settings& settings) {
    if (PtInRect(&header, point)) {
        const bool onButton = point.x >= header.right - Layout::kCloseButtonWidth;
        return {group, nullptr, group->Closeable && onButton};
    }
    if (!group->IsExpanded()) return {};

    // Where two links overlap, the later one wins.
    Hit hit;
    for (const ItemRef& item : group->Items()) {
        if (!item->Visible || !item->IsActiveLink()) continue;
        const RECT area = LinkArea(*item, header, layout, settings);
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
        if (header.top > point.y) continue;
        if (Hit hit = HitGroup(point, group, header, layout, settings)) return hit;
    }
    return {};
}

}  // namespace sidedeck
