#pragma once

#include <windows.h>

#include <algorithm>
#include <iterator>

namespace sidedeck {

// The geometry that depends on ExpandoIconSize or TaskItemIconSize.
struct IconMetrics {
    int pixels;
    int groupOffset;      // The room before a group.
    int captionIndent;    // Of a header with an icon.
    POINT headerIcon;     // From the bottom-left corner of a standard header.
    int firstItemTop;     // Of a panel that starts with a link.
    int itemSpacing;      // The room under a link.
    int itemIconRise;     // How far an item's icon starts above the item.
    RECT focusCueGrowth;  // What is added to each edge of an item's focus cue.
};

inline constexpr IconMetrics kIconMetrics[] = {
    {16, 15, 12, {3, -22}, 6, 3, 0, {0, 0, 0, 0}},
    {24, 15, 20, {3, -25}, 12, 13, 5, {-2, -6, 8, 6}},
    {32, 15, 28, {0, -34}, 16, 24, 8, {-3, -11, 16, 14}},
    {48, 32, 44, {3, -48}, 16, 32, 13, {-3, -13, 38, 20}},
};

// A value that is no eAlphaIconSizes is laid out like the nearest one that is.
constexpr const IconMetrics& MetricsOf(int iconSize) {
    return kIconMetrics[std::clamp(iconSize, 0, static_cast<int>(std::size(kIconMetrics)) - 1)];
}

}  // namespace sidedeck
