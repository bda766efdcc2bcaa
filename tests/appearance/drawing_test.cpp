/*
 * Calls the drawing helpers on small bitmaps in memory and reads the pixels back. Sketch turns a
 * surface into text, one letter for each pixel, so an expected picture can be read in the test
 * itself; black, which marks untouched pixels, comes out as a dot. Some helpers choose their
 * method by display flags kept for each thread, which the tests set for a limited scope.
 */
#include "appearance/drawing.h"

#include <doctest.h>

#include <string>

#include "imaging/color.h"
#include "imaging/dib32.h"
#include "infra/display_flags.h"
#include "infra/scoped.h"

namespace sidedeck {
namespace {

using modUtility::DrawGradient;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// One line for each row: r for red, b for blue, a dot for anything else.
std::string Sketch(const CDib32& surface) {
    std::string sketch;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const COLORREF color = GetPixel(surface.hDC(), x, y);
            // Only exact matches count, so the blended colours inside a gradient are dots as well.
            sketch += color == kRed ? 'r' : color == kBlue ? 'b' : '.';
        }
        sketch += '\n';
    }
    return sketch;
}

TEST_CASE("tiles line up with the origin and are cut at the area's edges") {
    CDib32 tile(3, 2);
    tile.Fill(kBlue);
    SetPixel(tile.hDC(), 0, 0, kRed);
    CDib32 surface(8, 4);

    // A tile without width has nothing to repeat; the call must return and leave the surface as it
    // was.
    TileBlt(surface.hDC(), {0, 0, 8, 4}, tile.hDC(), {0, 2});
    TileBlt(surface.hDC(), {2, 1, 7, 3}, tile.hDC(), {3, 2});
    // Red falls where x is a multiple of 3 and y is even, counted from the surface's corner and
    // not from the area's. In the area that is columns 3 and 6 of row 2.
    CHECK(Sketch(surface) == "........\n..bbbbb.\n..brbbr.\n........\n");

    // The area is four billion pixels wide, more than an int can hold, and far too large to tile
    // in full.
    TileBlt(surface.hDC(), {-2000000000, -2000000000, 2000000000, 2000000000}, tile.hDC(), {3, 2},
            {-1, 1});
    // The offset is added to a pixel's position to find its place in the tile, so red lies where x
    // - 1 is a multiple of 3 and y + 1 is even: columns 1, 4 and 7 of rows 1 and 3.
    CHECK(Sketch(surface) == "bbbbbbbb\nbrbbrbbr\nbbbbbbbb\nbrbbrbbr\n");
}

TEST_CASE("a gradient runs the same way with and without the blending library") {
    for (const bool system : {false, true}) {
        for (const bool horizontal : {false, true}) {
            CAPTURE(system);
            CAPTURE(horizontal);
            const ScopedValue flags(PerThread<DisplayFlags>(), {.g_bUseMsimg32 = system});
            CDib32 surface(6, 6);
            DrawGradient(surface.hDC(), kRed, kBlue, {1, 1, 5, 5}, horizontal);
            // Reads along the gradient's direction; the other coordinate stays at 4, the last one
            // inside the area.
            const auto colorAt = [&](int step) {
                return GetPixel(surface.hDC(), horizontal ? step : 4, horizontal ? 4 : step);
            };
            CHECK(colorAt(0) == 0);
            CHECK(colorAt(1) == kRed);
            // A quarter of the way red is 191.25 and blue 63.75. The system cuts both, while the
            // other path rounds blue to 64.
            CHECK(colorAt(2) == (system ? RGB(191, 0, 63) : RGB(191, 0, 64)));
            CHECK(colorAt(3) == (system ? RGB(127, 0, 127) : RGB(128, 0, 127)));
            CHECK(colorAt(5) == 0);
        }
    }
}

TEST_CASE("only the progress of a line-by-line gradient is rounded to single precision") {
    CDib32 surface(1, 10);
    modUtility::GradientRectByLines(surface.hDC(), {0, 0, 1, 10}, kRed, kBlue,
                                    GradientDirection::Vertical);
    // A tenth comes out a little too large, which leaves the weight just below 229.5.
    CHECK(GetPixel(surface.hDC(), 0, 1) == RGB(229, 0, 26));
}

TEST_CASE("a low-colour display gets a gradient's first colour, until it is asked again") {
    const ScopedValue flags(PerThread<DisplayFlags>(), {.g_bLowColorDisplay = true});
    CDib32 surface(4, 1);
    DrawGradient(surface.hDC(), SystemColor(COLOR_HIGHLIGHT), kBlue, {0, 0, 4, 1}, true);
    CHECK(GetPixel(surface.hDC(), 3, 0) == GetSysColor(COLOR_HIGHLIGHT));

    // Asking again also resets the flag, as the gradient drawn next shows. This needs a screen
    // with more than a few colours.
    CHECK_FALSE(modUtility::IsLowColorDisplay(nullptr));
    DrawGradient(surface.hDC(), kRed, kBlue, {0, 0, 4, 1}, true);
    CHECK(Sketch(surface) == "r...\n");
}

TEST_CASE("a frame lies on the area's outermost pixels") {
    CDib32 surface(6, 4);
    modUtility::DrawFrameRect(surface.hDC(), kRed, {1, 0, 5, 3});
    // The right and bottom edges are not part of the area, so the frame covers columns 1 to 4 and
    // rows 0 to 2.
    CHECK(Sketch(surface) == ".rrrr.\n.r..r.\n.rrrr.\n......\n");
}

TEST_CASE("the focus rectangle is dotted, lies inside, and lacks its last corner") {
    CDib32 surface(7, 6);
    SetTextColor(surface.hDC(), kRed);
    SetBkColor(surface.hDC(), kBlue);
    modUtilityV1::DrawDottedFocusRect(surface.hDC(), {0, 0, 7, 6});
    // Pixels whose x + y is even take the text colour, the others the background colour. The
    // corner at column 5, row 4 stays empty.
    CHECK(Sketch(surface) == ".......\n.......\n..rbrb.\n..b..r.\n..rbr..\n.......\n");
}

}  // namespace
}  // namespace sidedeck
