/*
 * Draws and measures text by one of three routes, among which DrawTextUnicode chooses: plain GDI
 * text, glowing text for glass, or wrapped text for Unicode on systems before NT. The glow is
 * composed on a bitmap of its own and blended in, and when that yields nothing the plain route
 * takes over. Plain and glowing text use the font that the caller has selected in the device
 * context.
 */
#include "appearance/text_drawing.h"

#include <algorithm>

#include "appearance/theme.h"
#include "appearance/visual_styles.h"
#include "appearance/wrapped_text.h"
#include "imaging/blit.h"
#include "imaging/dib32.h"
#include "infra/geometry.h"
#include "infra/os_version.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

constexpr int kGlowSize = 7;
constexpr int kGlowMargin = 5;

UniqueBitmap CreateTopDownBitmap(int width, int height) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    return UniqueBitmap{CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
}

// Composited text comes out upright only in a top-down bitmap, which a CDib32 is not.
void ComposeGlowText(CDib32& surface, HTHEME style, HGDIOBJ font, const std::wstring& text,
                     UINT flags) {
    const UniqueBitmap bitmap = CreateTopDownBitmap(surface.Width(), surface.Height());
    if (!bitmap) return;
    const BitmapDC canvas(bitmap.get());
    const Selection selection(canvas.get(), font);

    DTTOPTS options{};
    options.dwSize = sizeof options;
    options.dwFlags = DTT_GLOWSIZE | DTT_COMPOSITED;
    options.iGlowSize = kGlowSize;
    RECT inner = RectAt(0, 0, surface.Width(), surface.Height());
    InflateRect(&inner, -kGlowMargin, -kGlowMargin);
    uxtheme::DrawThemeTextEx(style, canvas.get(), 0, 0, text.c_str(), -1, flags, &inner, &options);
    surface.LoadFromDC(canvas.get());
    // Wine draws the letters with no alpha, and blending them would overflow.
    surface.Rows().ForEach([](Bgra& pixel) {
        // Premultiplied channels may not exceed the alpha. A pixel of 200, 180 and 90 with alpha 0
        // gets alpha 200; one already in order keeps its own.
        pixel.alpha = std::max({pixel.alpha, pixel.red, pixel.green, pixel.blue});
    });
}

bool IsBlank(const CDib32& surface) {
    bool blank = true;
    surface.Rows().ForEach([&](const Bgra& pixel) { blank = blank && pixel == Bgra{}; });
    return blank;
}

// False when the visual style drew nothing, so that the text is still to be drawn.
bool DrawGlowText(HWND window, HDC dc, const std::wstring& text, RECT area, UINT flags) {
    // An item's area reaches to the end of its panel, which may be far out of view.
    RECT clip{};
    GetClipBox(dc, &clip);
    // With a clip that ends at 300, an area down to 5000 is cut to 305, and the surface stays
    // small. The area is a copy, so the caller can still draw in the whole of it.
    area.bottom = std::min(area.bottom, clip.bottom + kGlowMargin);

    const UniqueTheme style{uxtheme::OpenThemeData(window, L"Window")};
    CDib32 surface;
    if (!style ||
        !surface.Create(WidthOf(area) + 2 * kGlowMargin, HeightOf(area) + 2 * kGlowMargin)) {
        return false;
    }
    // A new device context starts with a stock font, so the caller's is handed over.
    ComposeGlowText(surface, style.get(), GetCurrentObject(dc, OBJ_FONT), text, flags);
    if (IsBlank(surface)) return false;
    // Takes back the margin that ComposeGlowText left around the text.
    surface.AlphaPaint(dc, area.left - kGlowMargin, area.top - kGlowMargin);
    return true;
}

}  // namespace

void DrawPlainText(HDC dc, const std::wstring& text, RECT& area, UINT flags) {
    if (modVersionEx::IsNT()) {
        DrawTextW(dc, text.c_str(), -1, &area, flags);
    } else {
        DrawTextA(dc, ToAnsi(text).c_str(), -1, &area, flags);
    }
}

// Only the copy is changed: its width sets where lines break, and the fitted rectangle is
// returned.
RECT MeasureText(HDC dc, const std::wstring& text, RECT box) {
    DrawPlainText(dc, text, box, DT_CALCRECT | DT_WORDBREAK);
    return box;
}

void DrawTextUnicode(const Theme& theme, HDC dc, const std::wstring& text, RECT& area, UINT flags,
                     bool needsUnicode) {
    // Measuring must not draw, so DT_CALCRECT goes straight to the plain route, which writes the
    // size into the area.
    const bool drawing = !(flags & DT_CALCRECT);
    if (drawing && needsUnicode && !modVersionEx::IsNT()) {
        return modUtility::DrawWrappedText(dc, area, text, {.centerVertically = true});
    }
    const bool glows = drawing && theme.DrawsOnGlass() && modVisualStyles::IsThemed();
    if (glows && DrawGlowText(theme.Window(), dc, text, area, flags)) return;
    DrawPlainText(dc, text, area, flags);
}

}  // namespace sidedeck
