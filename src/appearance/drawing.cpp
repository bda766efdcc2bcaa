/*
 * Draws the basic shapes of the pane with GDI: tiles, gradients, frames and the focus rectangle.
 * Gradients enter through DrawGradient, which translates the colours, and GradientRect then
 * chooses between a solid fill, msimg32 and single lines. That choice rests on display flags kept
 * per thread, one of which IsLowColorDisplay sets, so it must run on the painting thread before
 * its answer counts there. Tiling and line gradients first cut the area down to the clip box, but
 * still take their phase from the full coordinates.
 */
#include "appearance/drawing.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "appearance/color_blend.h"
#include "imaging/blit.h"
#include "imaging/color.h"
#include "infra/display_flags.h"
#include "infra/geometry.h"
#include "infra/handles.h"
#include "infra/optional_apis.h"
#include "infra/rounding.h"

namespace sidedeck {
namespace {

int OffsetInTile(int position, int origin, int tileSize) {
    // The sum is taken in 64 bits so that it cannot overflow. A remainder in C++ has the sign of
    // the dividend, so position -3 in a tile of 8 gives -3, which becomes 5.
    const std::int64_t remainder = (std::int64_t{position} + origin) % tileSize;
    return static_cast<int>(remainder < 0 ? remainder + tileSize : remainder);
}

// Both sides of the tile must be above zero, which TileBlt checks. The first and last pieces may
// be cut: from 10 to 30 with tiles of 8 and origin 0, the widths are 6, 8 and 6.
void LayTiles(HDC to, const RECT& area, HDC from, SIZE tile, POINT origin) {
    for (LONG y = area.top; y < area.bottom;) {
        const int fromY = OffsetInTile(y, origin.y, tile.cy);
        const int height = std::min(tile.cy - fromY, area.bottom - y);
        for (LONG x = area.left; x < area.right;) {
            const int fromX = OffsetInTile(x, origin.x, tile.cx);
            const int width = std::min(tile.cx - fromX, area.right - x);
            BitBlt(to, x, y, width, height, from, fromX, fromY, SRCCOPY);
            x += width;
        }
        y += height;
    }
}

TRIVERTEX Vertex(LONG x, LONG y, COLORREF color) {
    // GDI wants 16 bits per channel with the value in the high byte, so 0xFF becomes 0xFF00.
    const auto wide = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
    return {x, y, wide(GetRValue(color)), wide(GetGValue(color)), wide(GetBValue(color)), 0};
}

}  // namespace

// Empty when the area lies wholly outside the clip box, in which case the callers' loops do
// nothing.
RECT VisiblePartOf(HDC dc, const RECT& area) {
    RECT clip{};
    RECT visible{};
    GetClipBox(dc, &clip);
    IntersectRect(&visible, &area, &clip);
    return visible;
}

// One tile's worth is laid, and then doubled, so that a tiny tile does not take a blit per pixel.
void TileBlt(HDC to, const RECT& area, HDC from, SIZE tile, POINT origin) {
    if (tile.cx <= 0 || tile.cy <= 0) return;
    const RECT visible = VisiblePartOf(to, area);
    const LONG x = visible.left;
    const LONG y = visible.top;
    const LONG width = WidthOf(visible);
    const LONG height = HeightOf(visible);
    const LONG firstRows = std::min(tile.cy, height);
    // This piece may start in the middle of a tile. Being a full tile wide, it still holds one
    // whole period, so copies set at multiples of the tile's width join without a seam.
    LayTiles(to, RectAt(x, y, std::min(tile.cx, width), firstRows), from, tile, origin);
    // The target serves as its own source. For a width of 100 and tiles of 8, copies of 8, 16, 32
    // and finally 36 pixels fill the row.
    for (LONG done = tile.cx; done < width; done *= 2) {
        BitBlt(to, x + done, y, std::min(done, width - done), firstRows, to, x, y, SRCCOPY);
    }
    // The rows are doubled only now, when the first band has its full width.
    for (LONG done = tile.cy; done < height; done *= 2) {
        BitBlt(to, x, y + done, width, std::min(done, height - done), to, x, y, SRCCOPY);
    }
}

void modUtility::DrawGradient(HDC dc, DWORD color1, DWORD color2, const RECT& area,
                              bool horizontal) {
    using modUtilityV1::TranslateColor;
    GradientRect(dc, area, TranslateColor(color1), TranslateColor(color2),
                 horizontal ? GradientDirection::Horizontal : GradientDirection::Vertical);
}

void modUtility::GradientRect(HDC dc, const RECT& area, COLORREF color1, COLORREF color2,
                              GradientDirection direction) {
    const DisplayFlags& display = PerThread<DisplayFlags>();
    if (display.g_bLowColorDisplay) {
        // With few colours a gradient is given up for the nearest solid match to its first colour.
        FillSolid(dc, area, GetNearestColor(dc, modUtilityV1::TranslateColor(color1)));
    } else if (color1 == color2) {
        FillSolid(dc, area, color1);
    } else if (display.g_bUseMsimg32) {
        TRIVERTEX corners[] = {Vertex(area.left, area.top, color1),
                               Vertex(area.right, area.bottom, color2)};
        // The two numbers are indexes into the corners: upper left and lower right.
        GRADIENT_RECT mesh{0, 1};
        msimg32::GradientFill(dc, corners, std::size(corners), &mesh, 1,
                              static_cast<ULONG>(direction));
    } else {
        GradientRectByLines(dc, area, color1, color2, direction);
    }
}

void modUtility::GradientRectByLines(HDC dc, const RECT& area, COLORREF color1, COLORREF color2,
                                     GradientDirection direction) {
    const auto brushAt = [=](double position, double start, double end) {
        // Progress is measured over the whole area, not the visible part, so that a partial
        // repaint meets the lines already on the screen. Halfway down, the weight is 127.5,
        // rounded to 128; the first line has 255, which is purely the first colour.
        const auto progress = static_cast<float>((position - start) / (end - start));
        const int weight = RoundHalfEven((1.0 - progress) * 255);
        return UniqueBrush{CreateSolidBrush(BlendColor(color1, color2, weight, false))};
    };
    const RECT visible = VisiblePartOf(dc, area);
    if (direction == GradientDirection::Vertical) {
        for (int y = visible.top; y < visible.bottom; ++y) {
            // Each line has a brush of its own, released before the next is made, so that a tall
            // area does not pile up GDI handles.
            const UniqueBrush brush = brushAt(y, area.top, area.bottom);
            FillRectXYWH(dc, visible.left, y, WidthOf(visible), 1, brush.get());
        }
    } else {
        for (int x = visible.left; x < visible.right; ++x) {
            const UniqueBrush brush = brushAt(x, area.left, area.right);
            FillRectXYWH(dc, x, visible.top, 1, HeightOf(visible), brush.get());
        }
    }
}

void modUtility::FillRectXYWH(HDC dc, int x, int y, int width, int height, HBRUSH brush) {
    const RECT area = RectAt(x, y, width, height);
    FillRect(dc, &area, brush);
}

void modUtility::DrawFrameRect(HDC dc, COLORREF color, const RECT& area) {
    const UniquePen pen{CreatePen(PS_SOLID, 1, color)};
    // Declared after the pen and so destroyed before it, since GDI does not delete a pen that is
    // still selected.
    const Selection selection(dc, pen.get());
    // The right and bottom of a rectangle are exclusive, so the frame's last pixels lie one before
    // them.
    const LONG right = area.right - 1;
    const LONG bottom = area.bottom - 1;
    // Polyline leaves out its final point. The path starts and ends at the lower left, so that
    // corner is drawn as the start.
    const POINT corners[] = {{area.left, bottom},
                             {area.left, area.top},
                             {right, area.top},
                             {right, bottom},
                             {area.left, bottom}};
    Polyline(dc, corners, std::size(corners));
}

bool modUtility::IsLowColorDisplay(HDC dc) {
    using modUtilityV1::GetBitsPerPixel;
    const int depth =
        dc ? GetBitsPerPixel(dc) : GetBitsPerPixel(WindowDC(GetDesktopWindow()).get());
    // Stores the answer for the thread as well as returning it. A depth of 0, which means that
    // there was no device context, does not count as low.
    return PerThread<DisplayFlags>().g_bLowColorDisplay = depth >= 1 && depth <= kLowColorDepth;
}

void modUtilityV1::DrawDottedFocusRect(HDC dc, const RECT& area) {
    // One word makes a row of 16 pixels, and the alternating bits shift each row by one, which
    // gives the dots.
    constexpr WORD kCheckerboard[] = {0x5555, 0xAAAA, 0x5555, 0xAAAA,
                                      0x5555, 0xAAAA, 0x5555, 0xAAAA};
    const UniqueBitmap pattern{CreateBitmap(16, std::size(kCheckerboard), 1, 1, kCheckerboard)};
    const UniqueBrush brush{CreatePatternBrush(pattern.get())};
    const Selection selection(dc, brush.get());

    RECT inner = area;
    InflateRect(&inner, -2, -2);
    // A monochrome pattern brush takes its two colours from the device context's text and
    // background colours, so the caller decides them. For an area from 0 to 20, the lines lie at 2
    // and 18.
    PatBlt(dc, inner.left, inner.top, WidthOf(inner), 1, PATCOPY);
    PatBlt(dc, inner.right, inner.top, 1, HeightOf(inner), PATCOPY);
    PatBlt(dc, inner.left, inner.bottom, WidthOf(inner), 1, PATCOPY);
    PatBlt(dc, inner.left, inner.top, 1, HeightOf(inner), PATCOPY);
}

int modUtilityV1::GetBitsPerPixel(HDC dc) {
    return dc ? GetDeviceCaps(dc, BITSPIXEL) : 0;
}

}  // namespace sidedeck
