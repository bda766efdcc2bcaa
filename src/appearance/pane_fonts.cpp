/*
 * Derives the pane's hover and header fonts from the normal one, by underline and bold, and falls
 * back to the default description when the given font can't be read.
 */
#include "appearance/pane_fonts.h"

namespace sidedeck {

void PaneFonts::CreateFonts(IFontDisp* font) {
    const FontDescription normal = ReadFont(font).value_or(FontDescription{});
    FontDescription hover = normal;
    hover.underline = true;
    FontDescription header = normal;
    header.SetBold(true);

    m_hFont = GetFont(normal);
    m_hFontHover = GetFont(hover);
    m_hFontHeader = GetFont(header);
}

void PaneFonts::Release() {
    m_hFont.reset();
    m_hFontHeader.reset();
    m_hFontHover.reset();
}

}  // namespace sidedeck
