#pragma once

#include <optional>

#include "appearance/layout.h"

namespace sidedeck {

// A header, a link with its group, or nothing.
struct Hit {
    GroupRef group;
    ItemRef item;
    bool closeButton = false;

    explicit operator bool() const { return group != nullptr; }
    bool IsHeader() const { return group && !item; }
    bool operator==(const Hit&) const = default;
};

// Where the real cursor is in the window's client area; nothing while it is elsewhere.
std::optional<POINT> CursorIn(HWND window);

Hit HitTest(POINT point, const GroupStore& store, const Layout& layout, const Settings& settings);

}  // namespace sidedeck
