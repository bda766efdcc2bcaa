#pragma once

#include <windows.h>

namespace sidedeck {

// An outline around a vertical gradient.
struct BoxColors {
    COLORREF outline;
    COLORREF top;
    COLORREF bottom;

    bool operator==(const BoxColors&) const = default;
};

// The colours of the icon preview.
struct ColorSet {
    BoxColors strip;
    BoxColors selection;

    bool operator==(const ColorSet&) const = default;
};

}  // namespace sidedeck
