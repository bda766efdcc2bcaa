#pragma once

#include "appearance/font_cache.h"

namespace sidedeck {

// The three GDI fonts that a pane derives from its Font property. They start as Tahoma 8.
class PaneFonts {
public:
    PaneFonts() { CreateFonts(nullptr); }

    // Releases the earlier fonts, so none of them may still be selected anywhere.
    void CreateFonts(IFontDisp* font);
    void Release();

    HFONT Normal() const { return m_hFont.get(); }
    HFONT Hover() const { return m_hFontHover.get(); }
    HFONT Header() const { return m_hFontHeader.get(); }

private:
    CachedFont m_hFont;
    CachedFont m_hFontHover;
    CachedFont m_hFontHeader;
};

}  // namespace sidedeck
