/*
 * Fills the pane's background from the first source that applies: the host's picture, the host's
 * colours, or the look of the current theme. An opaque picture that paints ends the work; a
 * translucent one is blended over the colours afterwards. PaintBackgroundPlain takes the same path
 * without the blending and without the Vista colours.
 */
#include "appearance/background_painter.h"

#include <algorithm>

#include "appearance/drawing.h"
#include "appearance/fill_picture.h"
#include "imaging/blit.h"
#include "imaging/color.h"
#include "infra/geometry.h"
#include "infra/os_version.h"

namespace sidedeck {
namespace {

using modUtility::DrawGradient;

constexpr int kOpaque = 255;
constexpr COLORREF kVistaTop = RGB(65, 111, 166);
constexpr COLORREF kVistaBottom = RGB(107, 184, 110);

FillPicture PictureOf(const Settings& settings) {
    return {settings.m_picBackground.get(), settings.m_bBackgroundPictureStretch};
}

void PaintHostColors(HDC dc, const RECT& area, const Settings& settings) {
    DrawGradient(dc, settings.m_lBackColor1, settings.m_lBackColor2, area,
                 settings.m_bBackColorGradientHorz);
}

// A style that names a bitmap which is not there gets the plain window colour, not its gradient.
void PaintShellStyle(HDC dc, const RECT& area, const Theme& theme) {
    const StyleRecord& style = theme.PaneStyle();
    const CDib32* bitmap = theme.Bitmaps().PaneBackground();
    if (style.bitmap != 0 && bitmap) {
        StretchOrTile(dc, area, *bitmap, !style.IsBitmapTiled());
    } else if (style.bitmap == 0 && !theme.ShellStyleMissing()) {
        DrawGradient(dc, style.fillColor1, style.fillColor2, area, style.IsGradientHorizontal());
    } else {
        FillSolid(dc, area, SystemColor(COLOR_WINDOW));
    }
}

// The order matters: classic mode wins over all else, and the Vista colours and the shell style
// are reached only with a theme handle.
void PaintLook(HDC dc, const RECT& area, const Settings& settings, const Theme& theme,
               bool vistaColors) {
    if (theme.ClassicMode()) {
        FillSolid(dc, area, SystemColor(COLOR_WINDOW));
    } else if (!theme.HasThemeHandle()) {
        DrawGradient(dc, theme.ClassicPaneColor1(), theme.ClassicPaneColor2(), area,
                     settings.m_bBackColorGradientHorz);
    } else if (vistaColors) {
        DrawGradient(dc, kVistaTop, kVistaBottom, area, false);
    } else {
        PaintShellStyle(dc, area, theme);
    }
}

void PaintTranslucentPicture(HDC dc, const RECT& area, const Settings& settings) {
    if (!settings.m_picBackground) return;
    // The picture is painted into a bitmap of the area's size with the area's own coordinates,
    // which fit because the area starts at the origin.
    CDib32 veil(WidthOf(area), HeightOf(area));
    if (!PictureOf(settings).Paint(veil.hDC(), area)) return;
    // Only the lower end needs a limit, as an alpha of 255 or more counts as opaque and does not
    // get here.
    veil.SetConstantAlpha(std::max(settings.m_lBackgroundPictureAlpha, 0));
    veil.AlphaPaint(dc);
}

}  // namespace

void PaintBackground(HDC dc, const RECT& area, const Settings& settings, const Theme& theme) {
    const bool opaque = settings.m_lBackgroundPictureAlpha >= kOpaque;
    // If the picture cannot be painted, the colours below take its place.
    if (opaque && PictureOf(settings).Paint(dc, area)) return;

    if (settings.m_lBackColor1 != kAutomaticFill) {
        PaintHostColors(dc, area, settings);
    } else {
        PaintLook(dc, area, settings, theme, modVersionEx::IsVistaFamily());
    }
    if (!opaque && !theme.AvoidMsimg32()) PaintTranslucentPicture(dc, area, settings);
}

void PaintBackgroundPlain(HDC dc, const RECT& area, const Settings& settings, const Theme& theme) {
    if (PictureOf(settings).Paint(dc, area)) return;
    // Either colour is enough here, whereas PaintBackground asks only about the first.
    if (settings.m_lBackColor1 != kAutomaticFill || settings.m_lBackColor2 != kAutomaticFill) {
        PaintHostColors(dc, area, settings);
    } else {
        PaintLook(dc, area, settings, theme, false);
    }
}

}  // namespace sidedeck
