/*
 * Checks how text is wrapped, measured, placed and drawn, either from the lines returned or by
 * reading pixels back from a small surface. The fixture measures one character cell with its font
 * selected, and most expectations are counted in such cells. Drawing adds to what the surface
 * already holds, so a test that compares the bounds of two drawings has to blank it in between.
 */
#include <string>

#include "appearance/font_cache.h"
#include "appearance/text_drawing.h"
#include "appearance/theme_fixture.h"
#include "appearance/wrapped_text.h"
#include "infra/geometry.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

using namespace modUtility;

constexpr COLORREF kInk = RGB(255, 0, 0);

// A black surface with a fixed-pitch font, so that widths can be counted in characters.
struct Page : test::ThemeFixture {
    Page() {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kInk);
        GetTextExtentPoint32W(dc, L"x", 1, &cell);
    }

    // Each line as its row number, a colon and its text.
    std::string Lines(const wchar_t* text, int columns) const {
        std::string lines;
        for (const TextLine& line : WrapText(dc, {0, 0, columns * cell.cx, 0}, text).lines) {
            lines += std::to_string(line.origin.y / cell.cy) + ':' + ToAnsi(line.text) + '|';
        }
        return lines;
    }

    // Starts from an empty rectangle, which UnionRect ignores, so the first lit pixel sets the
    // bounds and a blank surface gives all zeros. Right and bottom lie one past the last lit
    // pixel.
    RECT InkBounds() const {
        RECT bounds{};
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                const RECT pixel = RectAt(x, y, 1, 1);
                if (GetPixel(dc, x, y) != 0) UnionRect(&bounds, &bounds, &pixel);
            }
        }
        return bounds;
    }

    bool Shows(COLORREF color) const {
        bool found = false;
        surface.Rows().ForEach([&](const Bgra& pixel) { found |= ColorOf(pixel) == color; });
        return found;
    }

    // The order of these members matters: the font is selected into a device context that comes
    // from the surface, and the constructor body measures with that font.
    CDib32 surface{100, 80};
    HDC dc = surface.hDC();
    CachedFont font{GetFont(L"Courier", 10, 0, {})};
    Selection selection{dc, font.get()};
    SIZE cell{};
};

TEST_CASE_FIXTURE(Page, "lines are cut after a break character, else where they stop fitting") {
    CHECK(Lines(L"one two", 7) == "0:one two|");
    CHECK(Lines(L"one two three", 9) == "0:one two |1:three|");
    // A trailing space counts towards the width: "one two " needs 8 columns, so at 7 the cut falls
    // after "one ".
    CHECK(Lines(L"one two three", 7) == "0:one |1:two |2:three|");
    CHECK(Lines(L"a-bcdefghi", 4) == "0:a-|1:bcde|2:fghi|");
    // The empty row 1 yields no entry but still pushes "cd" down to row 2. The tab is dropped.
    CHECK(Lines(L"ab\r\n\r\nc\td", 9) == "0:ab|2:cd|");
    CHECK(Lines(L"abcd\refgh", 4) == "0:abcd|1:efgh|");
    CHECK(Lines(L"abc", -1) == "0:a|1:b|2:c|");
    CHECK(Lines(L"&a&&b&&&c@#$%&", 20) == "0:a&b&c@#$%|");
    // With no width at all each line still takes one character, and a surrogate pair counts as
    // one: two lines, not four.
    CHECK(WrapText(dc, {}, L"\U0001F600\U0001F600").lines.size() == 2);
}

TEST_CASE_FIXTURE(Page, "measuring gives the top of the line that drawing ends on") {
    const RECT box = RectAt(10, 5, 4 * cell.cx, 0);
    // A single line gives 0, not the top of the box, which is 5 here.
    CHECK(MeasureWrappedText(dc, box, L"MMMM") == 0);
    CHECK(MeasureWrappedText(dc, box, L"M\r") == 5 + cell.cy);

    const int top = MeasureWrappedText(dc, box, L"MM MM MM");
    CHECK(top == 5 + 2 * cell.cy);
    DrawWrappedText(dc, box, L"MM MM MM");
    const RECT ink = InkBounds();
    CHECK((ink.bottom > top && ink.bottom <= top + cell.cy));
    CHECK((ink.left >= box.left && ink.right <= box.left + 2 * cell.cx));
}

TEST_CASE_FIXTURE(Page, "text is centred with halves to even, or set against the right edge") {
    const RECT box = RectAt(0, 0, cell.cx + 5, cell.cy + 7);
    // The spare room is 5 by 7 pixels, so the halves are 2.5 and 3.5, which go to 2 and 4.
    const POINT centre = WrapText(dc, box, L"x", {true, true, false}).lines[0].origin;
    CHECK(centre.x == 2);
    CHECK(centre.y == 4);
    CHECK(WrapText(dc, box, L"x", {.alignRight = true}).lines[0].origin.x == 5);
}

TEST_CASE_FIXTURE(Page, "Windows 9x centres wide text, whatever the flags" *
                            doctest::test_suite("[win98]")) {
    RECT area{0, 0, 100, 80};
    DrawTextUnicode(theme, dc, L"M", area, DT_TOP, true);
    CHECK(InkBounds().top >= 40 - cell.cy / 2);
    // The first M is still there, but only the top edge is looked at, and the second M moves that
    // up.
    DrawTextUnicode(theme, dc, L"M", area, DT_TOP, false);
    CHECK(InkBounds().top < cell.cy);
    DrawTextUnicode(theme, dc, L"MM", area, DT_CALCRECT, true);
    CHECK(area.right == 2 * cell.cx);
}

TEST_CASE_FIXTURE(Page, "on glass the style draws the text, upright and in its usual place" *
                            doctest::test_suite("[win81+luna]")) {
    Show();
    RECT area{20, 10, 90, 70};
    DrawTextUnicode(theme, dc, L"Mg", area, DT_TOP, false);
    const RECT plain = InkBounds();
    CHECK(Shows(kInk));

    // Blanked so that the bounds and colours below come from the glass drawing alone. The g
    // reaches below the baseline, so upside-down text would have other bounds.
    surface.Fill(0);
    settings.m_bUseAeroGlassEffects = true;
    DrawTextUnicode(theme, dc, L"Mg", area, DT_TOP, false);
    const RECT onGlass = InkBounds();
    CHECK(EqualRect(&onGlass, &plain));
    CHECK(Shows(RGB(255, 255, 255)));
    CHECK_FALSE(Shows(kInk));

    DrawTextUnicode(theme, dc, L"Mg", area, DT_CALCRECT, false);
    CHECK(WidthOf(area) == 2 * cell.cx);
}

TEST_CASE_FIXTURE(Page, "text still shows on glass when the style leaves no mark" *
                            doctest::test_suite("[win81]")) {
    settings.m_bUseAeroGlassEffects = true;
    Show();
    RECT area{20, 10, 90, 70};
    DrawTextUnicode(theme, dc, L"Mg", area, DT_TOP, false);
    CHECK(Shows(kInk));
}

}  // namespace
}  // namespace sidedeck
