// Preview colours that suit the current Windows appearance. Nothing is remembered between calls.
#pragma once

#include <string>

#include "imaging/icon_store_owner.h"
#include "proppage/color_set.h"

namespace sidedeck {

struct CColorXP {
    // A stock scheme whose system colours are unaltered has colours of its own; for any other they
    // are derived. When the window has a visual style, its colour name replaces `scheme`.
    static ColorSet BuildColorSet(const std::wstring& scheme, HWND window);

    // Dims a colour until its channels average less than half.
    static COLORREF Darken(DWORD color);
};

// Empty when the registry names none.
std::wstring CurrentAppearanceScheme();

ColorSet GetSchemeColors(const IconStoreOwner& owner);

}  // namespace sidedeck
