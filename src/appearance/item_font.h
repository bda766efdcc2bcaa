#pragma once

#include "infra/com.h"
#include "model/item_state.h"
#include "ole/fonts.h"

namespace sidedeck {

// The font of an item that has one of its own or is bold, as the item is to look now.
FontDescription DescribeItemFont(const CGroupInternalItem& item, IFontDisp* controlFont);

// A GDI font that keeps the fractional size and the character set, which the font cache drops.
class ExactFont {
public:
    explicit ExactFont(const FontDescription& description);

    // Null when the system cannot make it.
    HFONT get() const;

private:
    ComPtr<IFont> m_font;
};

}  // namespace sidedeck
