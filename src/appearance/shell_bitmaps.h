#pragma once

#include <windows.h>

#include <array>

#include "imaging/dib32.h"
#include "infra/handles.h"

namespace sidedeck {

// The pictures of a shell style library, copied out of it. Whatever it lacks is null.
class ShellBitmaps {
public:
    // The glyph numbers below this one are those that a library can supply.
    static constexpr int kGlyphCount = 8;

    ShellBitmaps() = default;
    // `paneBitmap` is the resource number that the style sheet names, or 0.
    ShellBitmaps(HMODULE library, int paneBitmap);

    const CDib32* Glyph(int number) const;
    const CDib32* PaneBackground() const;

    // Either kind of group borrows the other's header when it has none. A header of 32 bits has
    // premultiplied alpha; in any other, the colour of the top-left pixel is transparent.
    HBITMAP Header(bool special) const;

private:
    std::array<CDib32, kGlyphCount> m_oThemeDibs;
    CDib32 m_oThemeBackground;
    UniqueBitmap m_hSpecialHeader;
    UniqueBitmap m_hNormalHeader;
};

}  // namespace sidedeck
