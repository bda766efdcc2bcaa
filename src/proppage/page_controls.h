#pragma once

#include <string>
#include <vector>

#include "appearance/item_font.h"
#include "infra/tooltip.h"
#include "proppage/icon_strip.h"

namespace sidedeck {

// The window IDs of the page's controls, clear of those of a frame's own buttons.
enum class ControlId { Label = -1, Key = 100, Browse, Previous, Next, DeleteAll, DeleteIcon };

// The child windows of the "Icons" page, with their fonts and tooltips. The buttons start disabled.
class PageControls {
public:
    // In pixels.
    static SIZE PageSize();

    PageControls(IUnknown& owner, HWND page, IconStrip::MouseDown onStripMouseDown);

    HWND WindowOf(ControlId id) const { return GetDlgItem(m_page, static_cast<int>(id)); }
    IconStrip& Strip() { return m_strip; }

    void Enable(ControlId id, bool enabled);
    std::wstring KeyText() const;
    void SetKeyText(const std::wstring& text);

    // Answers the page's WM_PAINT.
    void PaintRule() const;

private:
    HWND m_page;
    std::vector<ExactFont> m_fonts;
    IconStrip m_strip;
    std::vector<UniqueWindow> m_windows;
    CUnicodeToolTip m_toolTip;
};

}  // namespace sidedeck
