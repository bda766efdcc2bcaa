/*
 * Checks the colours, gradients, borders and bitmaps that each style gives the pane, by reading
 * pixels from shots. The cases share the basic layout of two groups, special at 15 to 71 and
 * normal at 86 to 142, and the fixed points and boxes below are places in it. Hovering moves the
 * cursor before it takes its shot, and helpers such as CheckPaneGradient and CheckBorder hold what
 * several styles have in common. The suite name of a case says which system and shell style it is
 * written for.
 */
#include "appearance/background_painter.h"
#include "appearance/theme_fixture.h"
#include "drawing/drawn_pane.h"
#include "infra/os_version.h"

namespace sidedeck::test {
namespace {

// The points lie inside the headers, at 15 to 39 and 86 to 110, and on the links, which start at
// 45 and 116. A change of the layout has to move them too.
constexpr POINT kOnSpecialHeader{100, 27};
constexpr POINT kOnNormalHeader{100, 98};
constexpr POINT kOnSpecialLink{30, 52};
constexpr POINT kOnNormalLink{30, 123};
// Inside the borders, and beside the links.
constexpr Box kSpecialPanel{80, 39, 207, 70};
// The normal group is the special one moved down by 71, and so are its panel, title and link.
constexpr Box kNormalPanel{80, 110, 207, 141};

// Windows 9x centres a caption, where the others start it 4 pixels down.
Color SpecialTitle(const Shot& shot) {
    return shot.TextColor(L"Tasks", {24, modVersionEx::IsNT() ? 19 : 21}, kBold);
}

Color NormalTitle(const Shot& shot) {
    return shot.TextColor(L"Places", {24, modVersionEx::IsNT() ? 90 : 92}, kBold);
}

Shot Hovering(const DrawnPane& pane, POINT point) {
    // The cursor stays where it is put, so later shots of the same pane show the hover too. Take
    // the shot of the pane at rest first.
    pane.MoveCursor(point);
    return pane.Shoot();
}

void CheckPaneGradient(const Shot& shot, Color top, Color bottom) {
    // The columns at 5 and 215 run beside the groups, where nothing covers the background. The
    // share is the row over the full height of 400: row 100 is a quarter of the way, so red from
    // 132 to 56 gives 113 there. The last row, 399, is not quite the bottom colour.
    for (const int y : {0, 100, 300, 399}) {
        CHECK(shot.At(5, y) == top.Towards(bottom, y / 400.0));
        CHECK(shot.At(215, y) == top.Towards(bottom, y / 400.0));
    }
}

// On the left, at the bottom and on the right, but not under the header.
void CheckBorder(const Shot& shot, int panelTop, Color color) {
    // Holds for a panel with a single link, which is 32 high.
    const int bottom = panelTop + 32;
    CHECK(shot.ColorOf({12, panelTop, 13, bottom}) == color);
    CHECK(shot.ColorOf({12, bottom - 1, 208, bottom}) == color);
    CHECK(shot.ColorOf({207, panelTop, 208, bottom}) == color);
    // The search starts at the panel's first row, so a border line drawn under the header would be
    // found here.
    CHECK(shot.BoundsOf(color, Box{13, panelTop, 207, bottom - 1}) == Box{});
}

void CheckClassicLook(const SamplePane& pane) {
    const Shot shot = pane.Shoot();
    // The pane shows below the groups and in the gap between them.
    CHECK(shot.ColorOf({0, 142, 220, 400}) == kWindow);
    CHECK(shot.ColorOf({0, 71, 220, 86}) == kWindow);
    CHECK(shot.BoundsOf(kCaption) == Box{12, 15, 208, 71});
    CHECK(shot.BoundsOf(kFace) == Box{12, 86, 208, 142});
    // From 80 to 186 the header is plain, as the title ends before it and the glyph starts after
    // it.
    CHECK(shot.ColorOf({80, 15, 186, 39}) == kCaption);
    CHECK(shot.ColorOf({80, 86, 186, 110}) == kFace);
    CHECK(shot.ColorOf(kSpecialPanel) == kWindow);
    CheckBorder(shot, 39, kCaption);
    CheckBorder(shot, 110, kFace);
    CHECK(SpecialTitle(shot) == kCaptionText);
    CHECK(NormalTitle(shot) == kWindowText);
}

}  // namespace

TEST_CASE("The classic look" * doctest::test_suite("[win98][nt40][winxp+luna][vista+luna]")) {
    const SamplePane pane({{L"Style", eSDClassic}});
    CheckClassicLook(pane);
    CHECK(pane.Shoot().TextColor(L"Open", {24, 46}) == kWindowText);
    // In this look hovering underlines the link but leaves its colour alone.
    CHECK(Hovering(pane, kOnNormalLink).TextColor(L"Home", {24, 117}, kUnderlined) == kWindowText);
}

TEST_CASE("A system without a shell style looks classic" *
          doctest::test_suite("[win98][nt40][winxp+bare]")) {
    CheckClassicLook(SamplePane({{L"Style", eSDSystem}}));
}

TEST_CASE("The Luna imitation blends the system colours" * doctest::test_suite("[win98][nt40]")) {
    const SamplePane pane({{L"Style", eSDLuna}});
    const Shot shot = pane.Shoot();
    CheckPaneGradient(shot, {132, 161, 198}, {56, 109, 198});
    CHECK(shot.ColorOf(kSpecialPanel) == Color{232, 236, 241});
    CHECK(shot.ColorOf(kNormalPanel) == Color{225, 230, 238});
    CheckBorder(shot, 39, kCaption);
    CheckBorder(shot, 110, kWindow);

    // The left corner loses two pixels in the first row and one in the second; the right one loses
    // a single pixel in the first row.
    CHECK(shot.Pattern(kCaption, {11, 14, 16, 18}) == "...../...##/..###/.####");
    CHECK(shot.Pattern(kCaption, {205, 14, 209, 18}) == "..../##../###./###.");
    // The normal header is 195 wide, and starts to turn at x = 113, which is 58 % of that.
    const Color end = modVersionEx::IsWinNT4() ? Color{159, 167, 185} : Color{144, 160, 200};
    CHECK(shot.ColorOf({14, 108, 113, 110}) == kWindow);
    // The turn ends at x = 207, so it is 207 - 113 = 94 wide: 160 is 47 along and exactly halfway,
    // and 206 is the last step before the end.
    CHECK(shot.At(160, 109) == kWindow.Towards(end, 47 / 94.0));
    CHECK(shot.At(206, 109) == kWindow.Towards(end, 93 / 94.0));
    // The header stops one short of the group's right edge at 208, so the pane's gradient shows in
    // this column.
    CHECK(shot.At(207, 109) == shot.At(215, 109).Roughly(1));

    CHECK(SpecialTitle(shot) == kHighlightText);
    CHECK(NormalTitle(shot) == kHighlight);
    CHECK(SpecialTitle(Hovering(pane, kOnSpecialHeader)) == Color{191, 213, 241});
    CHECK(NormalTitle(Hovering(pane, kOnNormalHeader)) == Color{140, 175, 228});
}

// The colours are those of styles/schemes.py.
TEST_CASE("The shell style gives every colour, and the bitmaps of headers and glyphs" *
          doctest::test_suite("[winxp+luna]")) {
    // Either setting has to end in the same colours here: where the shell has a style, it takes
    // the place of the imitation.
    for (const int style : {eSDSystem, eSDLuna}) {
        CAPTURE(style);
        const SamplePane pane({{L"Style", style}});
        const Shot shot = pane.Shoot();
        CheckPaneGradient(shot, {126, 166, 234}, {92, 116, 212});
        CHECK(shot.ColorOf(kSpecialPanel) == Color{240, 244, 255});
        CHECK(shot.ColorOf(kNormalPanel) == Color{218, 227, 250});
        CheckBorder(shot, 39, {250, 252, 255});
        CheckBorder(shot, 110, kWhite);

        // The search is cut off at 80, which is why the box ends there and not at the header's own
        // right edge. Stopping at 80 downwards keeps the normal group out.
        CHECK(shot.BoundsOf({8, 70, 184}, Box{0, 0, 80, 80}) == Box{12, 15, 80, 39});
        CHECK(shot.At(207, 38) == Color{48, 104, 216}.Roughly());
        CHECK(shot.At(207, 109) == Color{196, 212, 248}.Roughly());
        // The corner pixel of the header's bitmap is transparent and shows the gradient of the
        // same row beside the group.
        CHECK(shot.At(12, 15) == shot.At(5, 15).Roughly(1));

        CHECK(SpecialTitle(shot) == kWhite);
        CHECK(NormalTitle(shot) == Color{30, 88, 196});
        CHECK(shot.TextColor(L"Open", {24, 46}) == Color{20, 72, 176});
        CHECK(shot.TextColor(L"Home", {24, 117}) == Color{28, 84, 190});
        CHECK(SpecialTitle(Hovering(pane, kOnSpecialHeader)) == Color{190, 216, 255});
        CHECK(Hovering(pane, kOnSpecialLink).TextColor(L"Open", {24, 46}, kUnderlined) ==
              Color{52, 124, 240});
        CHECK(Hovering(pane, kOnNormalLink).TextColor(L"Home", {24, 117}, kUnderlined) ==
              Color{60, 136, 250});

        // The glyph is at (186, 87), and its upper chevron's soft tip at (9, 7) of that.
        CHECK(shot.At(195, 94) == Color{30, 88, 196}.Roughly(8));
        const Shot hot = Hovering(pane, kOnNormalHeader);
        CHECK(NormalTitle(hot) == Color{64, 140, 255});
        CHECK(hot.At(195, 94) == Color{64, 140, 255}.Roughly(8));

        // Added last, since it makes the group higher. It comes 20 below the link, at 117 + 20,
        // and takes the window's text colour, not that of the links.
        pane.AddItem(pane.places, L"Text", {}, eSDText);
        CHECK(pane.Shoot().TextColor(L"Text", {24, 137}) == kWindowText);
    }
}

TEST_CASE("A group's own header colours replace the shell style's bitmaps" *
          doctest::test_suite("[winxp+luna]")) {
    const SamplePane pane({{L"Style", eSDSystem}});
    Set(*pane.places, {{L"HeaderBackColor1", kRed.Ole()}, {L"HeaderBackColor2", kRed.Ole()}});
    const Shot shot = pane.Shoot();
    // A header filled with colours ends at 207, where the bitmaps reach 208. The glyph is still
    // the style's own, now drawn on red.
    CHECK(shot.BoundsOf(kRed) == Box{12, 86, 207, 110});
    CHECK(ShowsGlyph(shot, L"NORMAL_COLLAPSE", {186, 87}, kRed));
}

TEST_CASE("The shell style's headers are drawn without the blending library too" *
          doctest::test_suite("[winxp+luna+msimg32]")) {
    // The case means something only where the library cannot be loaded, so it stops at once if it
    // can. The colours below are the same ones that are expected with the library.
    REQUIRE(!LoadLibraryA("msimg32.dll"));
    const Shot shot = SamplePane({{L"Style", eSDSystem}}).Shoot();
    CHECK(shot.BoundsOf({8, 70, 184}, Box{0, 0, 80, 80}) == Box{12, 15, 80, 39});
    CHECK(shot.At(207, 109) == Color{196, 212, 248}.Roughly());
}

TEST_SUITE("[winxp+linen]") {
    TEST_CASE("A style may tile the pane with a bitmap, and cut its headers out by a key colour") {
        const Shot shot = SamplePane({{L"Style", eSDSystem}}).Shoot();
        const Color light{226, 212, 186};
        CHECK(shot.Pattern(light, {0, 0, 8, 2}) == "#.#.####/#.#.....");
        // Comparing a far corner with the first one shows that the bitmap repeats: its period has
        // to fit into 208 across and 384 down.
        CHECK(shot.Pattern(light, {208, 384, 216, 386}) == "#.#.####/#.#.....");
        CHECK(shot.BoundsOf({140, 62, 40}, Box{0, 0, 80, 80}) == Box{12, 15, 80, 39});
        // The cut-out corner shows the tile beneath, so it equals a bare spot of the pane 160
        // further down. The key colour itself must not show anywhere.
        CHECK(shot.At(12, 15) == shot.At(12, 15 + 160));
        CHECK(shot.BoundsOf({255, 0, 255}) == Box{});
    }

    TEST_CASE_FIXTURE(ThemeFixture, "A pane whose bitmap did not load has the window colour") {
        const KnownSystemColors colors;
        theme.ReadStyleSheet();
        // The two requirements set up the failure: the style sheet asks for a bitmap, but there is
        // none to paint with.
        REQUIRE(theme.PaneStyle().bitmap != 0);
        REQUIRE(!theme.Bitmaps().PaneBackground());
        CDib32 surface(8, 8);
        PaintBackground(surface.hDC(), {0, 0, 8, 8}, settings, theme);
        CHECK(Shot(std::move(surface)).ColorOf({0, 0, 8, 8}) == kWindow);
    }
}

TEST_CASE("Vista has a background of its own, and wider headers" *
          doctest::test_suite("[vista+luna]")) {
    const Shot shot = SamplePane({{L"Style", eSDSystem}}).Shoot();
    CheckPaneGradient(shot, {65, 111, 166}, {107, 184, 110});
    CHECK(shot.BoundsOf(kCaption) == Box{12, 15, 208, 39});
    // These headers fill the whole group, so 207 is their last column and 208 already shows the
    // pane.
    CHECK(shot.At(207, 109) == Color{144, 160, 200}.Roughly());
    CHECK(shot.At(208, 109) == shot.At(215, 109).Roughly(1));
    CHECK(shot.BoundsOf(kWindow, Box{0, 110, 220, 400}) == Box{12, 110, 208, 142});
    CHECK(NormalTitle(shot) == Color{30, 88, 196});
    CHECK(shot.TextColor(L"Home", {24, 117}) == Color{28, 84, 190});
}

TEST_CASE("On glass all is clear but for text, icons and images" *
          doctest::test_suite("[win81+luna]")) {
    SamplePane pane({{L"UseAeroGlassEffects", true}});
    pane.AddIcon(L"red", kRed);
    Set(*pane.home, {{L"IconKey", L"red"}});
    pane.AddImage(pane.places, PictureWith(1, {kGreen}), {40, 20});
    const Shot shot = pane.Shoot();
    CHECK(shot.ColorOf({0, 170, 220, 400}) == kBlack);
    CHECK(shot.ColorOf({80, 15, 180, 70}) == kBlack);
    // Mixed means that something is drawn there, namely the link's text; a clear area would be
    // black throughout.
    CHECK(shot.ColorOf({24, 46, 60, 59}) == kMixed);
    CHECK(shot.BoundsOf(kRed) == Box{24, 116, 40, 132});
    // The image is centred in the pane, (220 - 40) / 2 = 90, and follows the link at 116 + 20.
    CHECK(shot.BoundsOf(kGreen) == Box{90, 136, 130, 156});

    const Shot alpha = pane.ShootAlpha();
    // In this shot black stands for fully clear and white for fully opaque. The area ends at 136,
    // just above the image.
    CHECK(alpha.ColorOf({80, 15, 180, 136}) == kBlack);
    CHECK(alpha.ColorOf({24, 116, 40, 132}) == kWhite);
    CHECK(alpha.ColorOf({90, 136, 130, 156}) == kWhite);
}

TEST_CASE("A designer shows the background alone" * doctest::test_suite("[vista+luna]")) {
    const KnownSystemColors colors;
    const auto shoot = [](host::Properties saved) {
        const TestPane pane({.bag = host::BagOf(saved), .mode = host::SiteOptions::Mode::Design},
                            nullptr);
        // The shot keeps its own copy of the pixels, so it outlives the pane, which is destroyed
        // on return.
        return Shot(pane.Window());
    };
    CHECK(shoot({{L"Style", eSDClassic}}).ColorOf({0, 0, 220, 400}) == kWindow);
    // Unlike at run time: no Vista colours, the second colour counts alone, no translucency.
    CheckPaneGradient(shoot({}), {126, 166, 234}, {92, 116, 212});
    CheckPaneGradient(shoot({{L"BackColor2", kRed.Ole()}}), kFace, kRed);
    CHECK(shoot({{L"BackgroundPicture", PictureWith(1, {kGreen}).get()},
                 {L"BackgroundPictureAlpha", 100}})
              .ColorOf({0, 0, 220, 400}) == kGreen);
}

}  // namespace sidedeck::test
