/*
 * Fills its store with the built-in glyphs and reports later changes through a callback.
 */
#include "imaging/internal_alpha_image_list.h"

#include <utility>

#include "imaging/glyphs.h"

namespace sidedeck {

InternalAlphaImageList::InternalAlphaImageList(HWND window, std::function<void()> onChanged)
    : m_hWnd(window), m_onChanged(std::move(onChanged)) {
    // These additions bypass MarkPropertiesChanged, so construction reports no change.
    for (const SharedIcon& glyph : BuiltInGlyphs()) EnsureIconStore().Add(glyph);
}

void InternalAlphaImageList::MarkPropertiesChanged() {
    if (m_onChanged) m_onChanged();
}

}  // namespace sidedeck
