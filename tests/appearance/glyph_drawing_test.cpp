/*
 * Finds out which image a glyph number leads to by drawing it and comparing every pixel. Drawn
 * takes the full path through DrawGlyph, which chooses between the shell style's bitmaps and the
 * built-in images, while BuiltIn draws a named built-in image directly. Equal pictures show that
 * this image was chosen, so no reference pictures need to be stored.
 */
#include "appearance/glyph_drawing.h"

#include <vector>

#include "appearance/theme_fixture.h"
#include "imaging/glyphs.h"

namespace sidedeck {
namespace {

using Picture = std::vector<COLORREF>;

template <class Draw>
Picture PictureOf(Draw draw) {
    CDib32 surface(24, 24);
    // Starts from one plain colour, so that see-through pixels blend to the same result in both
    // pictures.
    surface.Fill(RGB(0, 200, 0));
    draw(surface.hDC());
    Picture picture;
    surface.Rows().ForEach([&](const Bgra& pixel) { picture.push_back(ColorOf(pixel)); });
    return picture;
}

struct Glyphs : test::ThemeFixture {
    Picture Drawn(int number, bool customHeaderColors = false, IconLook look = {}) {
        return PictureOf([&](HDC dc) {
            DrawGlyph({theme, *builtIn, cache}, dc, kGlyphColumn, number, 0, 0, look,
                      customHeaderColors);
        });
    }

    Picture BuiltIn(const wchar_t* key, IconLook look = {}) const {
        return PictureOf(
            [&](HDC dc) { builtIn->GetIcoBytes(key)->DrawIcon(dc, kGlyphColumn, 0, 0, look); });
    }

    ComPtr<InternalAlphaImageList> builtIn = MakeCom<InternalAlphaImageList>();
    IconCache cache;
};

TEST_CASE_FIXTURE(Glyphs, "a glyph's number leads to its image, and any other to nothing") {
    // The three flags after the kind stand for hot, special and classic, in that order.
    CHECK(GlyphName(GlyphNumber(GlyphKind::Expand, true, true, false)) == L"SPECIAL_EXPAND_HOT");
    CHECK(GlyphName(GlyphNumber(GlyphKind::Collapse, false, false, true)) == L"CLASSIC_COLLAPSE");
    CHECK(GlyphName(GlyphNumber(GlyphKind::Close, false, true, true)) == L"SPECIAL_CLASSIC_CLOSE");
    CHECK(GlyphName(GlyphNumber(GlyphKind::Close, true, false, true)) == L"CLASSIC_CLOSE_HOT");
    // Three kinds with three flags each make 3 * 8 = 24 numbers, 0 to 23, so these two lie just
    // outside. The picture must then equal one on which nothing was drawn.
    for (const int number : {-1, 24}) {
        CHECK(GlyphName(number).empty());
        CHECK(Drawn(number) == PictureOf([](HDC) {}));
    }
    const IconLook look{.enabled = false, .color = RGB(200, 0, 0)};
    // Number 2 is the normal expand glyph. The look must reach the image unchanged, so both sides
    // get the same one.
    CHECK(Drawn(2, false, look) == BuiltIn(L"NORMAL_EXPAND", look));
}

TEST_CASE_FIXTURE(Glyphs, "the shell style supplies chevrons for headers in its own colours" *
                              doctest::test_suite("[winxp+luna]")) {
    Show();
    CHECK(Drawn(6) == PictureOf([&](HDC dc) { theme.Bitmaps().Glyph(6)->AlphaPaintSoftware(dc); }));
    // When the header has custom colours the built-in image is used, although the style is loaded.
    CHECK(Drawn(0, true) == BuiltIn(L"NORMAL_COLLAPSE"));
    // Close glyphs come from the built-in images even with the style.
    CHECK(Drawn(16) == BuiltIn(L"NORMAL_CLOSE"));
}

TEST_CASE_FIXTURE(Glyphs, "a glyph that the shell style lacks is drawn in its classic form" *
                              doctest::test_suite("[winxp+bare]")) {
    // The order matters: the sheet is read without Show first, while the theme still asks the
    // style for its bitmaps.
    theme.ReadStyleSheet();
    CHECK(Drawn(2) == BuiltIn(L"CLASSIC_EXPAND"));
    Show();  // Finding no library, the theme stops asking for it.
    CHECK(Drawn(2) == BuiltIn(L"NORMAL_EXPAND"));
}

}  // namespace
}  // namespace sidedeck
