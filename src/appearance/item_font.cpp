/*
 * Derives an item's font from its own or the control's, and turns a description into a GDI handle
 * through an OLE font object.
 */
#include "appearance/item_font.h"

namespace sidedeck {

FontDescription DescribeItemFont(const CGroupInternalItem& item, IFontDisp* controlFont) {
    FontDescription font =
        ReadFont(item.Font ? item.Font.get() : controlFont).value_or(FontDescription{});
    font.underline = font.underline || item.IsHotOrPressed();
    font.SetBold(item.FontBold);
    return font;
}

ExactFont::ExactFont(const FontDescription& description)
    : m_font(Query<IFont>(NewFont(description).get())) {}

// The handle belongs to m_font, so it must not outlive this object.
HFONT ExactFont::get() const {
    HFONT font = nullptr;
    return m_font && SUCCEEDED(m_font->get_hFont(&font)) ? font : nullptr;
}

}  // namespace sidedeck
