/*
 * Paints one group header in layers: background, picture, caption, glyphs, icon and focus cue. In
 * classic mode the background is a gradient or a system colour, otherwise the shell style's bitmap
 * or a gradient. Background colours are sought in the group, then in the control's settings, then
 * in the system or the theme. The layers share m_area: a styled background may shift its right
 * edge, and the later layers place themselves by the result. Glyphs also read back a pixel, so
 * they need the layers beneath them in place.
 */
#include "appearance/header_painter.h"

#include "appearance/control_colors.h"
#include "appearance/drawing.h"
#include "appearance/fill_picture.h"
#include "appearance/font_cache.h"
#include "appearance/text_drawing.h"
#include "imaging/blit.h"
#include "infra/optional_apis.h"
#include "infra/os_version.h"
#include "infra/rounding.h"

namespace sidedeck {
namespace {

using modUtility::DrawGradient;
using modVersionEx::IsNT;
using modVersionEx::IsVistaFamily;

constexpr double kSolidShare = 0.58;  // Of a horizontal gradient, before its colour starts to turn.
constexpr int kGlyphWidth = 22;

// Puts back, after a fill, the pixels that round the top corners of a header.
class RoundedCorners {
public:
    // Reads the pixels behind the corners, so it has to be constructed before the fill that Cut
    // then trims.
    RoundedCorners(HDC dc, const RECT& area)
        : m_dc(dc),
          m_area(area),
          m_left(GetPixel(dc, area.left, area.top)),
          m_right(GetPixel(dc, area.right, area.top)) {}

    void Cut() const {
        CutCorner(m_area.left, 1, m_left);
        CutCorner(m_area.right, -1, m_right);
    }

private:
    // Restores three pixels in an L shape. For the left corner at (10, 5) these are (10, 5), (11,
    // 5) and (10, 6); on the right, `inwards` is -1 and mirrors them.
    void CutCorner(int x, int inwards, COLORREF behind) const {
        // GetPixel gives CLR_INVALID for a point outside the clipping region. That corner then
        // stays square.
        if (behind == CLR_INVALID) return;
        SetPixelV(m_dc, x, m_area.top, behind);
        SetPixelV(m_dc, x + inwards, m_area.top, behind);
        SetPixelV(m_dc, x, m_area.top + 1, behind);
    }

    HDC m_dc;
    RECT m_area;
    COLORREF m_left;
    COLORREF m_right;
};

// A bitmap without alpha is transparent where it has the colour of its top left pixel. False where
// the system has no blending library.
bool StretchBySystem(HDC dc, const RECT& area, HDC source, const BITMAP& format) {
    if (format.bmBitsPixel == 32) {
        return msimg32::AlphaBlend(dc, area.left, area.top, WidthOf(area), HeightOf(area), source,
                                   0, 0, format.bmWidth, format.bmHeight,
                                   {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    }
    return msimg32::TransparentBlt(dc, area.left, area.top, WidthOf(area), HeightOf(area), source,
                                   0, 0, format.bmWidth, format.bmHeight, GetPixel(source, 0, 0));
}

void StretchBySoftware(HDC dc, const RECT& area, HDC source, const BITMAP& format) {
    const CDib32 stretched(WidthOf(area), HeightOf(area));
    // COLORONCOLOR drops or repeats pixels without mixing them. A mode that averages would alter
    // the key colour along edges, and PaintTransparent would no longer match it there.
    SetStretchBltMode(stretched.hDC(), COLORONCOLOR);
    StretchBlt(stretched.hDC(), 0, 0, WidthOf(area), HeightOf(area), source, 0, 0, format.bmWidth,
               format.bmHeight, SRCCOPY);
    if (format.bmBitsPixel == 32) {
        stretched.AlphaPaintSoftware(dc, area.left, area.top);
    } else {
        stretched.PaintTransparent(dc, area.left, area.top, GetPixel(source, 0, 0));
    }
}

}  // namespace

// The background goes first because it settles the right edge and covers what lies beneath. The
// glyphs follow the picture, since their tint is taken from what has been painted by then.
void HeaderPainter::PaintHeader() {
    if (m_scene.theme.ClassicMode()) {
        PaintClassicBackground();
    } else {
        PaintStyledBackground();
    }
    PaintPicture();
    PaintCaption();
    PaintGlyphs();
    PaintIcon();
    PaintFocusCue();
}

void HeaderPainter::PaintClassicBackground() const {
    const bool horizontal = m_settings.m_bHeaderBackColorGradientHorz;
    if (GroupHasColors()) {
        const RECT area{m_area.left, m_area.top, m_area.right - 1, m_area.bottom};
        DrawGradient(m_dc, m_group.HeaderBackColor1, m_group.HeaderBackColor2, area, horizontal);
    } else if (ControlHasColors()) {
        DrawGradient(m_dc, m_settings.m_lHeaderBackColor1, m_settings.m_lHeaderBackColor2, m_area,
                     horizontal);
    } else {
        FillSolid(m_dc, m_area, SystemColor(m_group.Special ? COLOR_ACTIVECAPTION : COLOR_BTNFACE));
    }
}

void HeaderPainter::PaintStyledBackground() {
    // The shell style's bitmap gives way to colours set on the group, but not to those set on the
    // control. This path leaves the right edge as it was.
    const HBITMAP bitmap = m_scene.theme.Bitmaps().Header(m_group.Special);
    if (bitmap && m_scene.theme.ShellStyleMode() && !GroupHasColors())
        return PaintHeaderBitmap(bitmap);

    // Has to precede the edge changes and the copy of m_area, because StyledColors may move the
    // edge too. With an edge at 200, a plain group without any host colours and IsVistaFamily()
    // true, the edge goes to 199, 200 and then 201. Unless the grouping is condensed, the gradient
    // itself ends one pixel earlier, at 200.
    const Colors colors = StyledColors();
    if (m_settings.m_lStyle == eSDLuna || IsVistaFamily()) ++m_area.right;
    if (IsVistaFamily() && !m_group.Special) ++m_area.right;

    RECT area = m_area;
    if (m_settings.m_lGroupingStyle != eSDCondensed) --area.right;
    PaintHeaderGradient(area, colors,
                        m_settings.m_lGroupingStyle == eSDNormal && !m_scene.theme.DrawsOnGlass());
}

HeaderPainter::Colors HeaderPainter::StyledColors() {
    if (GroupHasColors()) return {m_group.HeaderBackColor1, m_group.HeaderBackColor2};
    if (ControlHasColors()) return {m_settings.m_lHeaderBackColor1, m_settings.m_lHeaderBackColor2};
    if (m_group.Special)
        return {SystemColor(COLOR_ACTIVECAPTION), SystemColor(COLOR_ACTIVECAPTION)};
    // Only the imitated look narrows the header; the returns above leave the edge alone.
    --m_area.right;
    return {SystemColor(COLOR_WINDOW), ImitatedHeaderEndColor()};
}

void HeaderPainter::PaintHeaderGradient(const RECT& area, Colors colors, bool rounded) const {
    // Samples the corners now, while the old background is still there, even if they are not cut
    // afterwards.
    const RoundedCorners corners(m_dc, area);
    if (m_settings.m_bHeaderBackColorGradientHorz) {
        // The turn is measured from the edge of the pane, so it overlaps the solid part.
        const int solid = RoundHalfEven(WidthOf(area) * kSolidShare);
        DrawGradient(m_dc, colors.first, colors.first,
                     RectAt(area.left, area.top, solid, HeightOf(area)), true);
        // For an area from 10 to 210 the solid width is 116: the first fill covers 10 to 126, and
        // this one then repaints from 116 to 210.
        DrawGradient(m_dc, colors.first, colors.second, {solid, area.top, area.right, area.bottom},
                     true);
    } else {
        DrawGradient(m_dc, colors.first, colors.second, area, false);
    }
    if (rounded) corners.Cut();
}

void HeaderPainter::PaintHeaderBitmap(HBITMAP bitmap) const {
    BITMAP format{};
    GetObjectA(bitmap, sizeof format, &format);
    const BitmapDC source(bitmap);
    if (format.bmBitsPixel != 32 && !IsNT()) {
        // Passes only the header's size, with no size for the source, unlike the two stretching
        // paths below.
        BlitTransparent(m_dc, m_area.left, m_area.top, WidthOf(m_area), HeightOf(m_area),
                        source.get(), 0, 0, GetPixel(source.get(), 0, 0));
    } else if (!StretchBySystem(m_dc, m_area, source.get(), format)) {
        StretchBySoftware(m_dc, m_area, source.get(), format);
    }
}

void HeaderPainter::PaintPicture() const {
    FillPicture fill{m_settings.m_picHeader.get(), m_settings.m_bHeaderPictureStretch};
    // Replaces the choice as a whole: a special header without a special picture shows none,
    // rather than the ordinary one. A picture of the group's own then overrides either.
    if (m_group.Special)
        fill = {m_settings.m_picSpecialHeader.get(), m_settings.m_bSpecialHeaderPictureStretch};
    if (m_group.HeaderPicture) fill = {m_group.HeaderPicture.get(), m_group.HeaderPictureStretch};
    fill.Paint(m_dc, m_area);
}

void HeaderPainter::PaintCaption() const {
    const auto ownFont = ReadFont(m_group.Font.get());
    // Declared before the selection so that it is destroyed after it; the font must not be
    // released while the device context still uses it. If GDI cannot make the group's font, the
    // scene's header font serves.
    const CachedFont font = ownFont ? GetFont(*ownFont) : nullptr;
    const Selection selection(m_dc, font ? font.get() : m_scene.fonts.Header());
    SetTextColor(m_dc, CaptionColor());

    UINT flags =
        IsNT() ? DT_WORDBREAK | DT_PATH_ELLIPSIS : DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    if (m_settings.m_bRightToLeft) flags |= DT_RIGHT | DT_RTLREADING;
    RECT area = CaptionArea();
    DrawTextUnicode(m_scene.theme, m_dc, m_group.Caption, area, flags, false);
}

COLORREF HeaderPainter::CaptionColor() const {
    const Theme& theme = m_scene.theme;
    const bool hot = m_group.HeaderHot;
    const StyleRecord& style = theme.GroupStyle(m_group.Special);
    // Starts from the theme's style, which classic mode or a missing shell style replaces. The
    // group's own colour is applied last, so in classic mode it is the only one that can react to
    // hovering.
    OLE_COLOR color = hot ? style.hotTitleColor : style.titleColor;
    if (theme.ClassicMode()) {
        color = SystemColor(m_group.Special ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT);
    } else if (theme.ShellStyleMissing()) {
        color = ImitatedTitleColor(m_group.Special, hot);
    }
    color = Overridden(color, hot ? m_group.ForeColorHover : m_group.ForeColor, kAutomaticText);
    return modUtilityV1::TranslateColor(color);
}

// Leaves room for the icon on the left and the buttons on the right. With IsNT() true, a margin of
// 12 and no icon, a closeable header from 0 to 200 gets a caption from 12 to 160: 200 - 32 - 22 +
// 14.
RECT HeaderPainter::CaptionArea() const {
    RECT area = m_area;
    area.left += m_settings.Margin();
    if (!m_group.IconKey.empty())
        area.left += MetricsOf(m_settings.m_lExpandoIconSize).captionIndent;

    const int glyphRoom = IsNT() ? 32 : HeightOf(m_area) + 2;
    area.right -= m_settings.m_bRightToLeft ? m_settings.Margin() : glyphRoom;
    if (m_group.Closeable) area.right -= kGlyphWidth;

    // Wrapped text starts at the top, where a single line is centred.
    if (IsNT()) {
        area.top += 4;
        area.right += 14;
    }
    return area;
}

void HeaderPainter::PaintGlyphs() const {
    int right = m_area.right;
    if (m_group.Closeable) {
        PaintGlyph(GlyphKind::Close, m_group.CloseButtonHot && IsHotOrPressed(), right);
        // Without a close button the expand button takes the outermost place.
        right -= Layout::kCloseButtonWidth;
    }
    if (m_group.Expandable) PaintExpandGlyph(right);
}

void HeaderPainter::PaintExpandGlyph(int right) const {
    const bool expanded = m_group.IsExpanded();
    const std::wstring& key =
        expanded ? m_settings.m_sCollapseGlyphKey : m_settings.m_sExpandGlyphKey;
    // An icon that the host supplies under this key replaces the built-in glyph. It has no hot
    // form.
    if (const SharedIcon icon = m_scene.icons.Resolve(key)) {
        m_iconCache.DrawIcon(icon, m_dc, eSD16x16, right - 19, m_area.top + 4,
                             {.enabled = IsEnabled()});
        return;
    }
    // While the pointer is on the close button, only that button lights up.
    const bool hot = IsHotOrPressed() && !m_group.CloseButtonHot;
    PaintGlyph(expanded ? GlyphKind::Collapse : GlyphKind::Expand, hot, right);
}

// A glyph takes on the hue of the header behind it.
void HeaderPainter::PaintGlyph(GlyphKind kind, bool hot, int right) const {
    const POINT at{right - kGlyphWidth, m_area.top + 1};
    // Reads the painted background. The row is held at 0 or below the top, because a header
    // scrolled partly out of view would otherwise be sampled outside the device context.
    const COLORREF tint =
        m_scene.theme.DrawsOnGlass() ? 0 : GetPixel(m_dc, at.x, std::max(at.y, 0L));
    const bool classic = m_scene.theme.ClassicMode();
    DrawGlyph({m_scene.theme, m_glyphs, m_iconCache}, m_dc, eSD24x24,
              GlyphNumber(kind, hot, m_group.Special, classic), at.x, at.y,
              {.enabled = IsEnabled(), .color = tint}, GroupHasColors() && !classic);
}

void HeaderPainter::PaintIcon() const {
    constexpr int kStandardBottom = 26;
    const int size = m_settings.m_lExpandoIconSize;
    const POINT offset = MetricsOf(size).headerIcon;
    const int bottom = IsNT() ? m_area.top + kStandardBottom : m_area.bottom;
    m_iconCache.DrawIcon(m_scene.icons.Resolve(m_group.IconKey), m_dc, size, m_area.left + offset.x,
                         bottom + offset.y, {.enabled = IsEnabled()});
}

void HeaderPainter::PaintFocusCue() const {
    if (!m_scene.ShowsFocusCue() || !m_group.Expandable) return;
    // After End both the last group and its last item hold the focus, and both show it.
    if (m_scene.focus.element.m_lFocusGroupID != m_group.ID) return;
    modUtilityV1::DrawDottedFocusRect(m_dc,
                                      {m_area.left, m_area.top, m_area.right - 2, m_area.bottom});
}

}  // namespace sidedeck
