/*
 * Draws small surfaces onto one another and compares whole pixel lists with values worked by hand.
 * Most cases build a source and a target with SurfaceWith, run one operation, and read the result
 * back through PixelsOf, which lists rows from the top with red in the high byte. Subcases run the
 * set-up above them afresh, so each starts from an untouched target. The blend cases hold the
 * object that UseSystemBlend returns for as long as their choice of blend must last.
 */
#include <climits>

#include "imaging/bitmap_brush.h"
#include "imaging/surfaces.h"

namespace sidedeck::test {
namespace {

TEST_CASE("a surface that cannot be made is empty and harmless") {
    auto target = SurfaceWith(1, {0x123456});
    // 0x10000 squared is 2^32, a pixel count that wraps to 0 in 32 bits, so a check made after
    // multiplying would miss it.
    for (const SIZE size : {SIZE{0, 4}, {4, -4}, {0x10000, 0x10000}, {INT_MAX, INT_MAX}}) {
        // The surface starts out valid, so a failed Create must also let go of what was there. The
        // size that was asked for is still reported.
        CDib32 surface(2, 2);
        CHECK_FALSE(surface.Create(size.cx, size.cy));
        CHECK(surface.hDC() == nullptr);
        CHECK(surface.Width() == size.cx);
        surface.Lighten();
        surface.MaskCornerColor();
        surface.AlphaPaintSoftware(target.hDC());
        surface.PaintTransparent(target.hDC(), 0, 0, kKeyColor);
        CHECK_FALSE(surface.ScaleDownSmooth(16));
        CHECK_FALSE(surface.ResizeNearest(16, 16));
    }
    CHECK(PixelsOf(target) == Pixels{0x123456});
}

TEST_CASE("GDI and the pixel view agree on rows, padding and channels") {
    CDib24 surface(2, 2);
    // Two pixels take 6 bytes, and a DIB row is padded to a multiple of 4.
    CHECK(surface.BytesPerScanLine() == 8);
    surface.Fill(RGB(1, 2, 3));
    // GDI's row 0 is the top one, so this must come second in the list. RGB() keeps red in the low
    // byte, the lists in the high one.
    SetPixel(surface.hDC(), 1, 0, RGB(4, 5, 6));
    const Pixels expected{0x010203, 0x040506, 0x010203, 0x010203};
    CHECK(PixelsOf(surface) == expected);

    // The bitmap now belongs to the caller and the surface is empty, so the copy can only read
    // from the bitmap.
    const UniqueBitmap bitmap = surface.ExtractHBitmap();
    CHECK(surface.IsEmpty());
    CDib32 copy;
    REQUIRE(copy.CreateFromHBitmap(bitmap.get()));
    CHECK(PixelsOf(copy) == expected);
}

TEST_CASE("copies honour their rectangles and the key colour") {
    const auto source = SurfaceWith<CDib24>(3, {0x111111, kKey, 0});
    auto target = SurfaceWith<CDib24>(4, {7, 7, 7, 7});
    SUBCASE("plain") {
        // One column is copied, from source column 1 to target column 2. A plain copy gives the
        // key colour no special meaning.
        source.PaintPicture(target.hDC(), 2, 0, 1, CDib::kWhole, 1);
        CHECK(PixelsOf(target) == Pixels{7, 7, kKey, 7});
    }
    SUBCASE("keyed") {
        source.PaintTransparent(target.hDC(), 1, 0, kKeyColor);
        CHECK(PixelsOf(target) == Pixels{7, 0x111111, 7, 0});
    }
    SUBCASE("keyed, between device contexts") {
        BlitTransparent(target.hDC(), 0, 0, 2, 1, source.hDC(), 1, 0, kKeyColor);
        CHECK(PixelsOf(target) == Pixels{7, 0, 7, 7});
        CHECK(PixelsOf(source) == Pixels{0x111111, kKey, 0});
    }
    SUBCASE("stretched") {
        SurfaceWith<CDib24>(1, {9}).StretchPicture(target.hDC(), 1, 0, 2, 1);
        CHECK(PixelsOf(target) == Pixels{7, 9, 9, 7});
    }
}

TEST_CASE("the software blend weights colours by alpha; the system's takes them premultiplied") {
    const auto source = SurfaceWith(3, {0x00000000, 0xFFC8C8C8, 0x80646464});
    auto target = SurfaceWith<CDib24>(3, {0x102030, 0, 0});
    SUBCASE("software, which ignores the size") {
        const auto blend = UseSystemBlend(false);
        // The last two arguments ask for 1 by 1, yet all three pixels are painted. The third is
        // 100 * 128 / 255 = 50, or 0x32, over black.
        source.AlphaPaint(target.hDC(), 0, 0, 255, true, 1, 1);
        CHECK(PixelsOf(target) == Pixels{0x102030, 0xC8C8C8, 0x323232});
    }
    SUBCASE("software, translucent") {
        // The constant scales each pixel's own alpha first: 128 * 92 / 255 = 46, and then 100 * 46
        // / 255 = 18, or 0x12.
        source.AlphaPaintSoftware(target.hDC(), 0, 0, 92);
        CHECK(PixelsOf(target) == Pixels{0x102030, 0x484848, 0x121212});
    }
    SUBCASE("system") {
        const auto blend = UseSystemBlend(true);
        // The colour is added as it stands, so 0x64 over black stays 0x64 although its alpha is
        // only half.
        source.AlphaPaint(target.hDC());
        CHECK(PixelsOf(target) == Pixels{0x102030, 0xC8C8C8, 0x646464});
    }
}

TEST_CASE("effects give the values worked by hand") {
    // Each column is one pixel wide and listed from the top. GrayScale rounds the plain mean: 10,
    // 20 and 31 give 20, but 10, 20 and 32 give 21. Colorize keeps lightness, so grey 100 and
    // 0x00C800, whose extremes also average 100, come out alike. The fuzzy mask takes in a
    // difference of 12 in a channel, but not 13.
    const struct {
        Pixels before;
        void (*effect)(CDib32&);
        Pixels after;
    } cases[] = {
        {{0x80C86432}, [](CDib32& s) { s.PremultiplyAlpha(); }, {0x80643219}},
        {{0x01FF8000}, [](CDib32& s) { s.SetConstantAlpha(92); }, {0x5C5C2E00}},
        {{0x090A141F, 0x0A1420, kKey},
         [](CDib32& s) { s.GrayScale(); },
         {0x09141414, 0x151515, 0xAAAAAA}},
        {{kKey}, [](CDib32& s) { s.GrayScale(KeyPixels::Keep); }, {kKey}},
        {{0x07101010, 0x800000, 0xDCDCDC, 0xFCFCFC, kKey},
         [](CDib32& s) { s.Lighten(KeyPixels::Keep); },
         {0x07404040, 0xA00000, 0xE3E3E3, 0xFFFFFF, kKey}},
        {{0x40646464, 0x00C800, 0xFFFFFF},
         [](CDib32& s) { s.Colorize(RGB(0, 0, 255)); },
         {0x40323296, 0x323296, 0xFFFFFF}},
        {{0xFF646464, 0x646465, 0x646464},
         [](CDib32& s) { s.MaskCornerColor(); },
         {kKey, 0x646465, kKey}},
        {{0x646464, 0x705864, 0x716464, 0x646457},
         [](CDib32& s) { s.MaskCornerColorFuzzy(); },
         {kKey, kKey, 0x716464, 0x646457}},
        {{0x01020304, 5, 6}, [](CDib32& s) { s = s.FlipVertical().value(); }, {6, 5, 0x01020304}},
        // Rows 0, 0.5, 1, 1.5 and 2 from the bottom, halves to even.
        {{1, 2, 3}, [](CDib32& s) { s = s.ResizeNearest(0, 5).value(); }, {1, 1, 2, 3, 3}},
        {{1, 2, 3}, [](CDib32& s) { s = s.ResizeNearest(1, 1).value(); }, {3}},
    };
    for (const auto& [before, effect, after] : cases) {
        CDib32 column = SurfaceWith(1, before);
        effect(column);
        CHECK(PixelsOf(column) == after);
    }
}

TEST_CASE("smooth scaling") {
    SUBCASE("by whole blocks averages the premultiplied pixels that show") {
        // Alpha is averaged over the whole block, colour only over the pixels that show. In the
        // second block alpha is (128 + 255) / 4 = 95, or 0x5F. Red 200 is first multiplied down to
        // 100 and then shared by two pixels, which gives 50, or 0x32.
        const auto source = SurfaceWith(4, {0xFFFFFFFF, 0x00FF0000, 0x80C80000, 0xFF000064,  //
                                            0, 0, 0, 0});
        CHECK(PixelsOf(source.ScaleDownSmooth(2).value()) == Pixels{0x3FFFFFFF, 0x5F320032});
    }
    SUBCASE("by a fraction splits the middle pixel four ways") {
        // A quarter of 200 is 50, and 50 * 2 / 3 * 2 / 3 is 22. The corner adds a whole 90.
        const auto source = SurfaceWith(3, {0x5A00005A, 0, 0, 0, 0xC8C80000, 0, 0, 0, 0x00FFFFFF});
        // Each target pixel spans 1.5 by 1.5 source pixels, so a whole one weighs 4 / 9. The
        // corner's alpha is 90 * 4 / 9 = 40, plus 22 from the middle: 62, or 0x3E.
        CHECK(PixelsOf(source.ScaleDownSmooth(2).value()) ==
              Pixels{0x3E160028, 0x16160000, 0x16160000, 0x16160000});
    }
    SUBCASE("rounds the height up") {
        // 11 * 16 / 20 is 8.8.
        CHECK(CDib32(20, 11).ScaleDownSmooth(16).value().Height() == 9);
    }
    SUBCASE("upwards leaves no holes") {
        for (int size = 1; size < 16; ++size) {
            const auto source = SurfaceWith(size, Pixels(size * size, 0xFF2080F0));
            CHECK(PixelsOf(source.ScaleDownSmooth(16).value()) == Pixels(256, 0xFF2080F0));
        }
    }
    SUBCASE("upwards takes no colour from invisible pixels") {
        // The middle column lies halfway, so alpha falls from 200 to 100 while blue stays at 255.
        // Red never shows, because its pixel has no alpha.
        const auto source = SurfaceWith(2, {0xC80000FF, 0x00FF0000});
        CHECK(PixelsOf(source.ScaleDownSmooth(3).value()) ==
              Pixels{0xC80000FF, 0x640000FF, 0, 0xC80000FF, 0x640000FF, 0});
    }
}

TEST_CASE("bilinear resampling blends colours but never the key colour") {
    const auto row = SurfaceWith<CDib24>(3, {0x000000, 0x6400C9, kKey});
    // The height comes first. Four columns from three step by (3 - 1) / 4, to 0, 0.5, 1 and 1.5.
    // The last two have the key colour as their right neighbour and become the key colour
    // outright, since a mixture would no longer be recognised as transparent.
    CHECK(PixelsOf(row.Resample(1, 4).value()) == Pixels{0, 0x320064, kKey, kKey});
    CHECK(PixelsOf(row.Resample(1, 3).value()) == PixelsOf(row));
    const auto column = SurfaceWith<CDib24>(1, {200, 0});
    // The same step, (2 - 1) / 4, runs from the bottom row upwards: 0, 50, 100, 150.
    CHECK(PixelsOf(column.Resample(4, 1).value()) == Pixels{150, 100, 50, 0});
}

TEST_CASE("a bitmap brush repeats its own copy of an area") {
    CBitmapBrush brush;
    // The source surface dies at the end of this statement, so the brush cannot depend on it
    // later.
    brush.CreateFromDCArea(SurfaceWith(3, {9, 1, 2}).hDC(), 1, 0, 2, 1);
    CDib24 target(4, 4);
    SUBCASE("fill") {
        brush.Fill(target.hDC(), 0, 1, 3, 1);
        CHECK(PixelsOf(target) == Pixels{0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    SUBCASE("frame") {
        // The frame's far edges lie on column 3 and row 3, not before them, and the pixel where
        // they meet is left unpainted.
        brush.Frame(target.hDC(), 0, 0, 3, 3, 1);
        CHECK(PixelsOf(target) == Pixels{1, 2, 1, 2, 1, 0, 0, 2, 1, 0, 0, 2, 1, 2, 1, 0});
    }
}

}  // namespace
}  // namespace sidedeck::test
