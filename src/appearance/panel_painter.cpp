/*
 * Composes the visible band of a group's panel on a work surface and then copies or fades it into
 * the frame. The constructor fixes geometry and style; PaintPanel clips the panel to the client
 * area, aims the surface at that band and paints backdrop and items in panel coordinates. The
 * frame must already hold the pane's background, because transparent panels copy it and fading
 * blends with it.
 */
#include "appearance/panel_painter.h"

#include "appearance/control_colors.h"
#include "appearance/drawing.h"
#include "appearance/fill_picture.h"
#include "appearance/item_painter.h"
#include "imaging/bitmap_brush.h"
#include "imaging/blit.h"
#include "imaging/icon_grid.h"
#include "infra/os_version.h"

namespace sidedeck {
namespace {

constexpr int kWatermarkSize = 128;
constexpr int kWatermarkInset = 2;
constexpr int kAllFourSides = 4;

}  // namespace

// Members are initialised in declaration order, and later ones read earlier ones. With a group
// area from 10 to 210 and a header that ends at 35, the panel is 175 high.
PanelPainter::PanelPainter(const Scene& scene, IconCache& iconCache, HDC frame, const RECT& client,
                           const CGroupInternal& group)
    : m_scene(scene),
      m_settings(scene.settings),
      m_iconCache(iconCache),
      m_group(group),
      m_frame(frame),
      m_client(client),
      m_groupArea(scene.layout.GetGroupRect(group, client)),
      m_origin{m_groupArea.left, scene.layout.GetHeaderRect(group, client).bottom},
      m_panel{0, 0, WidthOf(m_groupArea), m_groupArea.bottom - m_origin.y},
      m_shown(group.Collapsing ? MovingPanel() : m_panel),
      m_style(PanelStyle()) {}

void PanelPainter::PaintPanel(const CDib32& work, PaintCost& cost) const {
    // Noted before the visibility test, so a panel out of view counts as well.
    if (!m_group.BackgroundOverlayKey.empty()) cost.m_lPanelExtraTop = 1;
    if (m_style.bitmap == 0 && IsTransparent()) cost.m_lPanelExtraBottom = 2;

    const RECT inFrame = Moved(m_shown, m_origin.x, m_origin.y);
    RECT band{};
    if (!IntersectRect(&band, &inFrame, &m_client)) return;
    {
        // Clip, origin and font must be undone before CopyToFrame reads the surface from its
        // corner, hence the inner block.
        const SavedDC saved(work.hDC());
        AimAt(work.hDC(), band);
        PaintBackdrop(work.hDC(), band);
        PaintItems(work.hDC());
    }
    CopyToFrame(work, band);
}

StyleRecord PanelPainter::PanelStyle() const {
    StyleRecord style = kDefaultStyleRecord;
    if (m_scene.theme.ShellStyleMode()) {
        style = m_scene.theme.GroupStyle(m_group.Special);
    } else {
        style.fillColor1 = style.fillColor2 = m_settings.m_lStyle == eSDLuna
                                                  ? ImitatedPanelColor(m_group.Special)
                                                  : GetSysColor(COLOR_WINDOW);
    }
    // Later calls win, so a group's own colour beats the control's. A colour that is set also
    // makes the fill opaque, which ends a style's transparency but not that of
    // TransparentPanelArea.
    const auto override = [&](std::uint32_t& fill, OLE_COLOR hostColor) {
        if (hostColor == kAutomaticFill) return;
        fill = modUtilityV1::TranslateColor(hostColor);
        style.fillAlpha1 = CGroupInternal::kOpaque;
    };
    override(style.fillColor1, m_settings.m_lExpandoBackColor1);
    override(style.fillColor2, m_settings.m_lExpandoBackColor2);
    override(style.fillColor1, m_group.BackColor1);
    override(style.fillColor2, m_group.BackColor2);
    return style;
}

// A collapsing panel gets shorter, and an expanding one slides out from under its header.
RECT PanelPainter::MovingPanel() const {
    // The offset is negative while collapsing and positive while expanding. For a panel 200 high,
    // -50 gives 0 to 150, and 50 gives -50 to 150.
    RECT panel = m_panel;
    if (m_group.Collapsing) panel.bottom += m_group.AnimationOffset;
    if (m_group.Expanding) panel = Moved(panel, 0, -m_group.AnimationOffset);
    return panel;
}

// From here on, drawing is in the panel's coordinates.
void PanelPainter::AimAt(HDC dc, const RECT& band) const {
    // The clip is set first, while coordinates are still those of the surface. With the panel's
    // origin at 100 and the band's top at 160, the viewport origin becomes -60, so row 60 of the
    // panel falls on row 0 of the surface.
    IntersectClipRect(dc, 0, 0, WidthOf(band), HeightOf(band));
    SetViewportOrgEx(dc, m_origin.x - band.left, m_origin.y - band.top, nullptr);
    SetBkMode(dc, TRANSPARENT);
}

void PanelPainter::PaintBackdrop(HDC dc, const RECT& band) const {
    PaintFill(dc, band);
    PaintPicture(dc);
    PaintWatermark(dc);
    PaintBorder(dc);
}

void PanelPainter::PaintFill(HDC dc, const RECT& band) const {
    // A style's panel bitmap is not drawn, so the pane shows through there too.
    if (m_style.bitmap != 0 || IsTransparent()) {
        CBitmapBrush behind;
        // The brush copies what the frame shows behind the band, and filling from the band's
        // corner puts each pixel back over its own place.
        behind.CreateFromDCArea(m_frame, band.left, band.top, WidthOf(band), HeightOf(band));
        behind.Fill(dc, band.left - m_origin.x, band.top - m_origin.y, WidthOf(band),
                    HeightOf(band));
        return;
    }
    const auto fill = [&](const RECT& area) {
        modUtility::DrawGradient(dc, m_style.fillColor1, m_style.fillColor2, area,
                                 m_settings.m_bExpandoBackColorGradientHorz);
    };
    fill(m_panel);
    // This gradient moves with the panel. While expanding, the shifted panel ends above the full
    // one, and the first fill covers the strip left at the bottom.
    if (m_group.IsMoving()) fill(MovingPanel());
}

void PanelPainter::PaintPicture(HDC dc) const {
    FillPicture fill{m_settings.m_picPanel.get(), m_settings.m_bPanelPictureStretch};
    // A special group takes the special picture even if there is none; a picture of its own beats
    // both.
    if (m_group.Special)
        fill = {m_settings.m_picSpecialPanel.get(), m_settings.m_bSpecialPanelPictureStretch};
    if (m_group.PanelPicture) fill = {m_group.PanelPicture.get(), m_group.PanelPictureStretch};
    fill.Paint(dc, m_shown);
}

void PanelPainter::PaintWatermark(HDC dc) const {
    // 128 and 2 make 130, so in a panel 200 wide the icon starts at 70 and stops 2 short of the
    // right edge. Using m_shown lets it rise with the bottom of a collapsing panel.
    constexpr int kFromCorner = kWatermarkSize + kWatermarkInset;
    m_iconCache.DrawIcon(m_scene.icons.Resolve(m_group.BackgroundOverlayKey), dc,
                         SizeIndex(kWatermarkSize), m_shown.right - kFromCorner,
                         m_shown.bottom - kFromCorner,
                         {.enabled = false, .effect = IconEffect::Highlight});
}

void PanelPainter::PaintBorder(HDC dc) const {
    if (!HasBorder()) return;
    const UniquePen pen{CreatePen(PS_SOLID, 1, modUtilityV1::TranslateColor(BorderColor()))};
    const Selection selection(dc, pen.get());
    const RECT panel = MovingPanel();
    MoveToEx(dc, panel.right - 1, panel.top, nullptr);
    LineTo(dc, panel.right - 1, panel.bottom - 1);
    LineTo(dc, panel.left, panel.bottom - 1);
    // LineTo leaves out its end point. The closed outline ends on the pixel it began with; the
    // open one goes to top - 1 so that the top pixel of the left side is drawn too.
    if (!m_group.ShowHeader || m_style.borderThickness == kAllFourSides) {
        LineTo(dc, panel.left, panel.top);
        LineTo(dc, panel.right - 1, panel.top);
    } else {
        LineTo(dc, panel.left, panel.top - 1);
    }
}

bool PanelPainter::HasBorder() const {
    if (!m_group.ShowBorder || m_settings.m_lGroupingStyle == eSDCondensed) return false;
    const Theme& theme = m_scene.theme;
    return m_style.HasBorder() || theme.ClassicMode() ||
           (m_settings.m_lStyle == eSDLuna && theme.ShellStyleMissing()) ||
           (m_group.Special && theme.GroupStyle(false).HasBorder());
}

OLE_COLOR PanelPainter::BorderColor() const {
    const Theme& theme = m_scene.theme;
    // The group's own colour wins, then the shell style's; without such a style the border follows
    // the header's colour.
    if (m_group.PanelBorderColor != kAutomaticFill) return m_group.PanelBorderColor;
    if (!theme.ClassicMode() && !theme.ShellStyleMissing())
        return theme.GroupStyle(m_group.Special).borderColor;
    if (m_group.HeaderBackColor1 != kAutomaticFill) return m_group.HeaderBackColor1;
    if (theme.ClassicMode())
        return SystemColor(m_group.Special ? COLOR_ACTIVECAPTION : COLOR_BTNFACE);
    return theme.ControlColor(m_group.Special ? eExColorHeaderSpecial1 : eExColorHeader1);
}

void PanelPainter::PaintItems(HDC dc) const {
    // The dots of a focus cue stay with the panel when it scrolls.
    POINT viewport{};
    GetViewportOrgEx(dc, &viewport);
    // The lowest bit works for negative origins too: -61 gives 1 and -60 gives 0.
    SetBrushOrgEx(dc, viewport.x & 1, viewport.y & 1, nullptr);
    const Selection font(dc, m_scene.fonts.Normal());

    const RECT area = RectAt(0, 0, WidthOf(m_groupArea), HeightOf(m_groupArea));
    const ItemPainter painter(m_scene, m_iconCache, dc, area, m_group,
                              [&](POINT point) { return PanelColorAt(dc, point); });
    for (const ItemRef& item : ItemsInView()) painter.PaintItem(*item);
}

std::vector<ItemRef> PanelPainter::ItemsInView() const {
    // A large icon reaches beyond its item, and a collapsing panel carries its items upwards.
    constexpr int kOverhang = 32;
    const int panelTop = m_origin.y + (m_group.Collapsing ? m_group.AnimationOffset : 0);
    std::vector<ItemRef> inView;
    for (const ItemRef& item : m_group.Items()) {
        // For a client area from 0 to 300, an item at 320 still counts, as 288 is less than 300,
        // but one at 340 does not.
        const int top = panelTop + item->Top;
        if (item->Visible && top - kOverhang < m_client.bottom &&
            top + item->Height + kOverhang > m_client.top) {
            inView.push_back(item);
        }
    }
    return inView;
}

COLORREF PanelPainter::PanelColorAt(HDC dc, POINT point) const {
    // GetPixel gives no colour for a clipped point, so a surface of one pixel is aimed at that
    // point and gets the backdrop alone, without items.
    if (PtVisible(dc, point.x, point.y)) return GetPixel(dc, point.x, point.y);
    const CDib32 probe(1, 1);
    const RECT band = RectAt(m_origin.x + point.x, m_origin.y + point.y, 1, 1);
    AimAt(probe.hDC(), band);
    PaintBackdrop(probe.hDC(), band);
    return GetPixel(probe.hDC(), point.x, point.y);
}

void PanelPainter::CopyToFrame(const CDib32& work, const RECT& band) const {
    const bool canFade = modVersionEx::IsNT() && !modVersionEx::IsWinNT4();
    if (m_group.PanelAlpha >= CGroupInternal::kOpaque || !canFade) {
        return work.PaintPicture(m_frame, band.left, band.top, WidthOf(band), HeightOf(band));
    }
    // GDI leaves the alpha bytes at random, and the software blend would go by them.
    CDib32 opaque(WidthOf(band), HeightOf(band));
    opaque.LoadFromDC(work.hDC());
    opaque.SetConstantAlpha(CGroupInternal::kOpaque);
    opaque.AlphaPaint(m_frame, band.left, band.top, m_group.PanelAlpha, false);
}

}  // namespace sidedeck
