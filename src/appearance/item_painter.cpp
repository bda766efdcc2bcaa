/*
 * Paints a panel's items, each as an image or as an icon with a caption. PaintItem works out the
 * item's area, lets PaintIcon take its share and gives the rest to the caption. Painting also
 * writes to the item: DrawCaption may record the width the text was given, and PaintCaption stores
 * the hit rectangle. That rectangle is measured with the caption's font still selected, and the
 * focus cue is drawn around it.
 */
#include "appearance/item_painter.h"

#include <optional>

#include "appearance/color_blend.h"
#include "appearance/drawing.h"
#include "appearance/fill_picture.h"
#include "appearance/item_font.h"
#include "appearance/text_drawing.h"
#include "appearance/wrapped_text.h"
#include "imaging/blit.h"
#include "infra/os_version.h"
#include "infra/text.h"
#include "infra/utf8.h"

namespace sidedeck {
namespace {

constexpr int kDisabledTextWeight = 96;

// GDI leaves alpha at 0, which glass would show through.
void StretchOpaque(HDC dc, const RECT& area, const CDib32& image) {
    const RECT visible = VisiblePartOf(dc, area);
    CDib32 opaque(WidthOf(visible), HeightOf(visible));
    // Shifts the area so that its visible corner falls on the bitmap's origin. If 300 pixels are
    // hidden on the left, the image starts at -300 and keeps its scale.
    StretchOrTile(opaque.hDC(), Moved(area, -visible.left, -visible.top), image, true);
    opaque.SetConstantAlpha(255);
    opaque.AlphaPaint(dc, visible.left, visible.top);
}

}  // namespace

void ItemPainter::PaintItem(CGroupInternalItem& item) const {
    const RECT area = ItemArea(item);
    if (item.ItemType == eSDImage) return PaintImage(item, area);
    const RECT textArea = item.IconKey.empty() ? area : PaintIcon(item, area);
    if (!item.Caption.empty()) PaintCaption(item, area, Moved(textArea, 0, 1));
}

RECT ItemPainter::ItemArea(const CGroupInternalItem& item) const {
    const RECT area{m_area.left + m_settings.Margin(), m_area.top + item.Top,
                    m_area.right - m_settings.Margin(), m_area.bottom};
    // The indent moves both edges, so the width stays: a panel from 0 to 200 with a margin of 12
    // and an indent of 5 gives 17 to 193. The bottom is derived from the panel's, not from the
    // item's height.
    return Moved(area, Bounded(item.Indent), m_group.Collapsing ? m_group.AnimationOffset : 0);
}

void ItemPainter::PaintImage(const CGroupInternalItem& item, const RECT& area) const {
    const ImageRecord& record = item.ImageItemData;
    if (!record.HasImage()) return;
    const int width = Bounded(record.Width);
    // Centres the image. One wider than the area gets a negative offset and overhangs both sides
    // alike.
    const RECT place =
        RectAt(area.left + (WidthOf(area) - width) / 2, area.top, width, Bounded(record.Height));
    if (record.Border) {
        // Fills a rectangle one pixel larger all round; the image then covers all but its rim.
        FillSolid(m_dc, {place.left - 1, place.top - 1, place.right + 1, place.bottom + 1},
                  record.BorderColor);
    }

    CDib32 image;
    if (!image.CreateFromPicture(record.Picture.get())) return;
    // Samples two pixels out, beyond the one-pixel border, so that the tint comes from the panel.
    if (!IsEnabled(item)) image.Colorize(m_panelColorAt({place.left - 2, place.top - 2}));
    if (m_scene.theme.DrawsOnGlass()) {
        StretchOpaque(m_dc, place, image);
    } else {
        StretchOrTile(m_dc, place, image, true);
    }
}

// Returns what is left for the text, which steps aside even for an icon that the store lacks.
RECT ItemPainter::PaintIcon(const CGroupInternalItem& item, const RECT& area) const {
    const int size = m_settings.m_lTaskItemIconSize;
    const IconMetrics& metrics = MetricsOf(size);
    const int x = m_settings.m_bRightToLeft ? area.right - metrics.pixels - 1 : area.left;
    const bool highlight = item.Hot && m_settings.m_bIconHighlightEffect;
    m_iconCache.DrawIcon(m_scene.icons.Resolve(item.IconKey), m_dc, size, x,
                         area.top - metrics.itemIconRise,
                         {.enabled = IsEnabled(item),
                          .effect = highlight ? IconEffect::Highlight : IconEffect::None});

    const int margin = m_settings.Margin();
    if (m_settings.m_bRightToLeft)
        return {area.left + margin, area.top, x - margin + 3, area.bottom};
    // With a margin of 12, a 16-pixel icon at 12 puts the text at 12 + 6 + 16 - 1 = 33.
    return {x + margin / 2 + metrics.pixels - 1, area.top, area.right, area.bottom};
}

void ItemPainter::PaintCaption(CGroupInternalItem& item, const RECT& area, RECT textArea) const {
    // Lives outside the `if` because the font it owns has to last until drawing and measuring are
    // done. It takes precedence over the hover font, and its description already includes the
    // hover underline.
    std::optional<ExactFont> ownFont;
    if (item.Font || item.FontBold) ownFont.emplace(DescribeItemFont(item, m_settings.m_fnt.get()));
    const HFONT hoverFont = item.IsHotOrPressed() ? m_scene.fonts.Hover() : nullptr;
    const Selection font(m_dc, ownFont ? ownFont->get() : hoverFont);
    SetTextColor(m_dc, TextColor(item));

    const std::wstring text = modUTF8::DecodeIfUtf8(item.Caption, m_settings.m_bUnicodeEnabled);
    DrawCaption(item, text, textArea);

    const bool focused = m_scene.ShowsFocusCue() && m_scene.focus.element.m_lFocusItemID == item.ID;
    // A placed item keeps its rectangle, which saves measuring the text at each paint. A focused
    // one is measured anew, as the cue needs the rectangle.
    if (item.IsPlaced() && !focused) return;
    const RECT hitArea = HitArea(item, area, text, textArea);
    item.SetRect(hitArea);
    if (focused) PaintFocusCue(hitArea);
}

COLORREF ItemPainter::TextColor(const CGroupInternalItem& item) const {
    OLE_COLOR color = kAutomaticText;
    if (item.ItemType == eSDLink && m_settings.m_lStyle != eSDClassic) {
        const StyleRecord& style = m_scene.theme.GroupStyle(m_group.Special);
        color = item.Hot ? style.hotLinkColor : style.linkColor;
    }
    // Goes from the control to the group to the item, so the narrowest setting is applied last.
    for (const OLE_COLOR hostColor :
         {item.Hot ? m_settings.m_lForeColorHover : m_settings.m_lForeColor,
          item.Hot ? m_group.ItemForeColorHover : m_group.ItemForeColor,
          item.Hot ? item.ForeColorHover : item.ForeColor}) {
        color = Overridden(color, hostColor, kAutomaticText);
    }
    if (IsEnabled(item)) return modUtilityV1::TranslateColor(color);
    return modUtilityV1::BlendColor(color, SystemColor(COLOR_BTNFACE), kDisabledTextWeight);
}

void ItemPainter::DrawCaption(CGroupInternalItem& item, const std::wstring& text, RECT area) const {
    const UINT flags = (item.Multiline ? DT_WORDBREAK : DT_SINGLELINE) | DT_END_ELLIPSIS |
                       DT_NOCLIP | DT_WORD_ELLIPSIS;
    if (m_settings.m_bRightToLeft)
        return DrawPlainText(m_dc, text, area, flags | DT_RTLREADING | DT_RIGHT);

    if (modVersionEx::IsNT()) {
        (m_scene.layout.HasScrollBar() ? item.TextWidthScroll : item.TextWidth) = WidthOf(area);
        DrawTextUnicode(m_scene.theme, m_dc, text, area, flags, false);
    } else if (item.CaptionUnicode && !m_settings.m_bUnicodeEnabled) {
        modUtility::DrawWrappedText(m_dc, area, text);
    } else {
        DrawPlainText(m_dc, text, area, flags);
    }
}

RECT ItemPainter::HitArea(const CGroupInternalItem& item, const RECT& area,
                          const std::wstring& text, const RECT& textArea) const {
    constexpr int kLead = 3;  // Before and above the item.
    constexpr int kIconRoom = 30;
    constexpr int kPadding = 4;
    const int width = Bounded(WidthOf(MeasureText(m_dc, text, textArea))) + kIconRoom;
    const int height = item.Height + kPadding;

    // An item at (12, 50) with a height of 14 and text 80 wide gets 9 to 119 across and 47 to 65
    // down.
    RECT hit = RectAt(area.left - kLead, area.top - kLead, width, height);
    if (m_settings.m_bRightToLeft) {
        hit.right = textArea.right + m_settings.Margin();
        hit.left = hit.right - width - kPadding;
    }
    // Long text must not stretch the target past the text area by more than 2 pixels.
    if (hit.right > textArea.right) hit.right = textArea.right + 2;
    return hit;
}

void ItemPainter::PaintFocusCue(const RECT& hitArea) const {
    // The growth is signed, so negative left and top values enlarge the cue. At size 1, a hit area
    // of (9, 47, 119, 65) becomes (7, 41, 127, 71).
    const RECT& growth = MetricsOf(m_settings.m_lTaskItemIconSize).focusCueGrowth;
    modUtilityV1::DrawDottedFocusRect(
        m_dc, {hitArea.left + growth.left, hitArea.top + growth.top, hitArea.right + growth.right,
               hitArea.bottom + growth.bottom});
}

}  // namespace sidedeck
