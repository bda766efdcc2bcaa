#pragma once

#include <windows.h>

#include <algorithm>

namespace sidedeck {

// Lengths come from hosts unchecked. Each enters geometry through Bounded, and each running total
// grows through Stacked, so that no sum of a few of them overflows.
constexpr int Bounded(int length) {
    constexpr int kLongest = 0x7FFF;
    return std::clamp(length, -kLongest, kLongest);
}

constexpr int Stacked(int total, int length) {
    constexpr int kFarthest = 1 << 26;
    return std::clamp(total + length, -kFarthest, kFarthest);
}

constexpr int WidthOf(const RECT& area) {
    return area.right - area.left;
}

constexpr int HeightOf(const RECT& area) {
    return area.bottom - area.top;
}

constexpr RECT RectAt(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

constexpr RECT Moved(const RECT& area, int dx, int dy) {
    return {area.left + dx, area.top + dy, area.right + dx, area.bottom + dy};
}

// Empty for a window that is gone.
inline RECT ClientRectOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

// The outer size of a window, moved to the origin.
inline RECT WindowExtentOf(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    return RectAt(0, 0, WidthOf(outer), HeightOf(outer));
}

// False too where a child or another window covers it.
inline bool IsUnderCursor(HWND window) {
    POINT cursor{};
    return window && GetCursorPos(&cursor) && WindowFromPoint(cursor) == window;
}

}  // namespace sidedeck
