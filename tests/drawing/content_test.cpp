// What is drawn on headers and panels: glyphs, icons, text, images and the focus cue.

#include "drawing/drawn_pane.h"
#include "ole/fonts.h"

namespace sidedeck::test {
namespace {

// Top left corners of the glyph at the right end of each header in a SamplePane, one pixel below
// the header's top at 15 or 86.
constexpr POINT kSpecialGlyph{186, 16};
constexpr POINT kNormalGlyph{186, 87};

// Showing a pane makes it left to right, so only one that is loaded after that can be mirrored.
void Mirror(const DrawnPane& pane) {
    const auto saved = host::BagOf({{L"Style", eSDClassic}, {L"RightToLeft", true}});
    host::Check(pane.Site().As<IPersistPropertyBag>()->Load(saved.get(), nullptr));
}

// Takes one icon through its looks in turn: plain, lit, plain again and disabled. Two tests share
// it, so the same colours are expected from both ways of blending.
void CheckIconLooks() {
    SamplePane pane;
    pane.AddIcon(L"red", {180, 0, 0});
    Set(*pane.open, {{L"IconKey", L"red"}});
    const auto iconColor = [&] { return pane.Shoot().ColorOf({24, 45, 40, 61}); };
    // The pointer is on the icon already, but the highlight is still off, so the colour must not
    // change yet.
    pane.MoveCursor({30, 52});
    CHECK(iconColor() == Color{180, 0, 0});
    Set(*pane, {{L"IconHighlightEffect", true}});
    // Red goes up by a quarter, from 180 to 225, while green and blue stay at 0. A blend with
    // white would have raised those as well.
    CHECK(iconColor() == Color{225, 0, 0}.Roughly(1));
    // This point lies left of the groups, which start at x = 12, and below them, so nothing there
    // reacts to the pointer.
    pane.MoveCursor({5, 300});
    CHECK(iconColor() == Color{180, 0, 0});
    Set(*pane.tasks, {{L"Enabled", false}});
    // Disabling the group reaches its item. The icon turns to the grey of its average, (180 + 0 +
    // 0) / 3 = 60, and covers the window colour by 92 parts in 255.
    CHECK(iconColor() == kWindow.Towards({60, 60, 60}, 92 / 255.0));
}

}  // namespace

TEST_CASE("A header's glyphs follow its state and the pointer") {
    SamplePane pane;
    CHECK(ShowsGlyph(pane.Shoot(), L"SPECIALCLASSIC_COLLAPSE", kSpecialGlyph, kCaption));
    CHECK(ShowsGlyph(pane.Shoot(), L"CLASSIC_COLLAPSE", kNormalGlyph, kFace));

    // The close glyph takes the place at the right end, so the expand glyph moves 20 pixels left,
    // from 186 to 166.
    Set(*pane.places, {{L"ExpandableState", eSDCollapsed}, {L"Closeable", true}});
    const auto shows = [&](const wchar_t* expand, const wchar_t* close, bool enabled = true) {
        // Both glyphs are looked for in the same frame, so the pair is known to be right at one
        // moment.
        const Shot shot = pane.Shoot();
        return ShowsGlyph(shot, expand, {166, 87}, kFace, enabled) &&
               ShowsGlyph(shot, close, kNormalGlyph, kFace, enabled);
    };
    CHECK(shows(L"CLASSIC_EXPAND", L"CLASSIC_CLOSE"));
    // On the header but on neither glyph, which lights the expand glyph. On the close glyph, as
    // below, that one lights up instead.
    pane.MoveCursor({100, 98});
    CHECK(shows(L"CLASSIC_EXPAND_HOT", L"CLASSIC_CLOSE"));
    pane.MoveCursor({198, 98});
    CHECK(shows(L"CLASSIC_EXPAND", L"CLASSIC_CLOSE_HOT"));
    // The pointer leaves first, so that the disabled look is not mixed with a hot one.
    pane.MoveCursor({5, 300});
    Set(*pane.places, {{L"Enabled", false}});
    CHECK(shows(L"CLASSIC_EXPAND", L"CLASSIC_CLOSE", false));

    Set(*pane.tasks, {{L"Expandable", false}});
    // From x = 80, clear of the caption that starts at 24, to the header's end there is nothing
    // but the caption colour, so the glyph is gone.
    CHECK(pane.Shoot().ColorOf({80, 15, 208, 39}) == kCaption);
}

TEST_CASE("The host's icons replace the expand and collapse glyphs, where the store has them") {
    SamplePane pane;
    pane.AddIcon(L"up", kRed);
    pane.AddIcon(L"down", kGreen);
    Set(*pane.places, {{L"ExpandableState", eSDCollapsed}, {L"Closeable", true}});
    Set(*pane, {{L"CollapseGlyphKey", L"up"}, {L"ExpandGlyphKey", L"down"}});
    // A 16-pixel icon sits three pixels inside the place of the glyph it replaces: 186 + 3 and 16
    // + 3 here, 166 + 3 and 87 + 3 for the other.
    CHECK(pane.Shoot().BoundsOf(kRed) == Box{189, 19, 205, 35});
    CHECK(pane.Shoot().BoundsOf(kGreen) == Box{169, 90, 185, 106});
    // A key that the store lacks brings the built-in glyph back and does not leave the place
    // empty.
    Set(*pane, {{L"CollapseGlyphKey", L"unknown"}});
    CHECK(ShowsGlyph(pane.Shoot(), L"SPECIALCLASSIC_COLLAPSE", kSpecialGlyph, kCaption));
}

TEST_CASE("Icons of each size stand beside their text") {
    // The loop uses the size constant itself as the index, so the rows must stay in the order of
    // the constants, from 16 to 48 pixels. In each row the item's text starts five pixels after
    // its icon, as in 40 + 5 = 45.
    const struct {
        Box headerIcon;
        POINT caption;
        Box itemIcon;
        POINT text;
    } sizes[] = {
        {{15, 19, 31, 35}, {36, 19}, {24, 45, 40, 61}, {45, 46}},
        {{15, 16, 39, 40}, {44, 19}, {24, 46, 48, 70}, {53, 52}},
        {{12, 7, 44, 39}, {52, 19}, {24, 47, 56, 79}, {61, 56}},
        {{15, 20, 63, 68}, {68, 46}, {24, 69, 72, 117}, {77, 83}},
    };
    DrawnPane pane;
    pane.AddIcon(L"red", kRed);
    // Added second, so this is the icon that the item's key "2" finds. Positions count from one.
    pane.AddIcon(L"green", kGreen);
    const auto group = host::AddGroup(*pane, L"group", L"Group", L"red");
    // A number stands for a position in the store.
    host::AddItem(*group, L"item", L"Item", eSDLink, L"2");
    for (int size = eSD16x16; size <= eSD48x48; ++size) {
        CAPTURE(size);
        Set(*pane, {{L"ExpandoIconSize", size}, {L"TaskItemIconSize", size}});
        const Shot shot = pane.Shoot();
        CHECK(shot.TextColor(L"Group", sizes[size].caption, kBold) == kWindowText);
        CHECK(shot.BoundsOf(kGreen) == sizes[size].itemIcon);
        CHECK(shot.TextColor(L"Item", sizes[size].text) == kWindowText);

        // An open panel covers the last rows of the larger icons.
        Set(*group, {{L"ExpandableState", eSDCollapsed}});
        CHECK(pane.Shoot().BoundsOf(kRed) == sizes[size].headerIcon);
        // The next round looks for the item's icon again, which a collapsed panel would hide.
        Set(*group, {{L"ExpandableState", eSDExpanded}});
    }
}

TEST_CASE("On Windows 9x a header's icon goes by its bottom" * doctest::test_suite("[win98]")) {
    DrawnPane pane;
    pane.AddIcon(L"red", kRed);
    host::AddGroup(*pane, L"group", L"Group", L"red");
    // The square is 32 pixels wide without a size being set, and lies two pixels higher than the
    // {12, 7, 44, 39} expected for that size in the test above.
    CHECK(pane.Shoot().BoundsOf(kRed) == Box{12, 5, 44, 37});
}

TEST_CASE("An item's icon lights up under the pointer, and fades when disabled") {
    CheckIconLooks();
}

TEST_CASE("It does so through the software blend too" * doctest::test_suite("[nt40]")) {
    CheckIconLooks();
}

TEST_CASE("A watermark lies pale in the panel's corner, under the items") {
    DrawnPane pane;
    pane.AddIcon(L"mark", {0, 0, 240});
    const auto group = pane.AddGroup(L"Marked");
    pane.AddImage(group, PictureWith(1, {kRed}), {20, 150});
    Set(*group, {{L"BackgroundOverlayKey", L"mark"}});
    // The mark is 128 pixels square and ends two pixels short of the panel's right edge at 208 and
    // of its bottom at 201.
    const Shot shot = pane.Shoot();
    // Grey 80, lightened by a quarter. The panel ends at 39 + 12 + 150.
    CHECK(shot.BoundsOf(kWindow.Towards({100, 100, 100}, 92 / 255.0)) == Box{78, 71, 206, 199});
    // The image lies within the mark's columns and shares the rows from 71 to 195 with it, so pure
    // red means that it was drawn later.
    CHECK(shot.ColorOf({100, 45, 120, 195}) == kRed);
}

// The test framework runs the case anew for each subcase, so each has a fresh pane and no setting
// carries over.
TEST_CASE("An item's text") {
    SamplePane pane;
    SUBCASE("is indented, also for an icon that the store lacks") {
        Set(*pane.open, {{L"Indent", 20}, {L"IconKey", L"unknown"}});
        CHECK(Get(pane.open, &_TaskItem::get_Left) == 45);
        // The margin of 24, the indent of 20 and the 21 pixels that a small icon takes with its
        // gap. The room is kept although there is no icon to draw.
        CHECK(pane.Shoot().TextColor(L"Open", {24 + 20 + 21, 46}) == kWindowText);
    }
    SUBCASE("keeps its boldness to itself, and is underlined under the pointer") {
        // A second item in the same group shows whether the bold font leaks out of the first.
        pane.AddItem(pane.tasks, L"Close");
        Set(*pane.open, {{L"FontBold", true}});
        CHECK(pane.Shoot().TextColor(L"Open", {24, 46}, kBold) == kWindowText);
        pane.MoveCursor({30, 52});
        CHECK(pane.Shoot().TextColor(L"Open", {24, 46}, {FW_BOLD, true}) == kWindowText);
        CHECK(pane.Shoot().TextColor(L"Close", {24, 66}) == kWindowText);
    }
    SUBCASE("ends in dots at the margin") {
        Set(*pane.open, {{L"Caption", std::wstring(60, L'm')}});
        const Shot shot = pane.Shoot();
        // Searches the first group's panel alone, since the caption of the other group has the
        // same colour.
        const Box ink = shot.BoundsOf(kWindowText, Box{0, 39, 220, 71});
        CHECK(ink.right <= 196);
        // Whole letters that fit beside the dots in the 172 pixels from 24 to 196. With dots 9 and
        // an m 11 pixels wide, 163 / 11 would give 14.
        const int letters = (196 - 24 - TextWidth(L"...")) / TextWidth(L"m");
        CHECK(shot.TextColor(std::wstring(letters, L'm') + L"...", {24, 46}) == kWindowText);
    }
    SUBCASE("fades into the button face with its item or with the whole pane") {
        // About 62 percent of the way from the window text to the button face; red goes from 10
        // towards 200 and stops at 128.
        constexpr Color kFaded{128, 126, 124};
        Set(*pane.open, {{L"Enabled", false}});
        host::Check(pane->Refresh());
        CHECK(pane.Shoot().TextColor(L"Open", {24, 46}) == kFaded);
        CHECK(pane.Shoot().TextColor(L"Home", {24, 117}) == kWindowText);
        Set(*pane, {{L"Enabled", false}});
        CHECK(pane.Shoot().TextColor(L"Home", {24, 117}) == kFaded);
        CHECK(ShowsGlyph(pane.Shoot(), L"CLASSIC_COLLAPSE", kNormalGlyph, kFace, false));
    }
}

TEST_CASE("A group's own font serves its caption alone") {
    SamplePane pane;
    Set(*pane.tasks, {{L"Font", NewFont({.underline = true}).get()}});
    const Shot shot = pane.Shoot();
    // Underlined but not bold: the group's font replaces the usual bold one and is not merged with
    // it. The next two checks show that neither its items nor the other group take it over.
    CHECK(shot.TextColor(L"Tasks", {24, 19}, kUnderlined) == kCaptionText);
    CHECK(shot.TextColor(L"Open", {24, 46}) == kWindowText);
    CHECK(shot.TextColor(L"Places", {24, 90}, kBold) == kWindowText);
}

TEST_CASE("An image is centred in its border, and takes the panel's hue while disabled") {
    SamplePane pane;
    // The same colour at both ends makes the gradient a plain blue, so the tint of the disabled
    // image can be given as one colour.
    Set(*pane.places, {{L"BackColor1", kBlue.Ole()}, {L"BackColor2", kBlue.Ole()}});
    const auto image = pane.AddImage(pane.places, PictureWith(1, {kRed}), {41, 20}, kGreen);
    CHECK(pane.Shoot().BoundsOf(kRed) == Box{89, 136, 130, 156});
    // The border adds one pixel on each side, around the 41 x 20 picture and not out of it.
    CHECK(pane.Shoot().BoundsOf(kGreen) == Box{88, 135, 131, 157});

    const auto imageColorWhen = [&](bool enabled) {
        Set(*image, {{L"Enabled", enabled}});
        host::Check(pane->Refresh());
        return pane.Shoot().ColorOf({89, 136, 130, 156});
    };
    CHECK(imageColorWhen(false) == Color{50, 50, 150}.Roughly(1));
    // Enabling restores the exact red, so the tint must not be written into the picture itself.
    CHECK(imageColorWhen(true) == kRed);
}

TEST_CASE("Right to left, text and icons keep to the right") {
    SamplePane pane;
    Mirror(pane);
    pane.AddIcon(L"red", kRed);
    Set(*pane.places, {{L"Expandable", false}});
    Set(*pane.open, {{L"IconKey", L"red"}});
    const Shot shot = pane.Shoot();
    CHECK(shot.BoundsOf(kRed) == Box{179, 45, 195, 61});
    // Texts are placed by their right ends, hence the subtraction. Without an icon that end is
    // 196, the mirror image of the left margin of 24 in a pane 220 wide.
    CHECK(shot.TextColor(L"Open", {170 - TextWidth(L"Open"), 46}) == kWindowText);
    CHECK(shot.TextColor(L"Home", {196 - TextWidth(L"Home"), 117}) == kWindowText);
    CHECK(shot.TextColor(L"Places", {210 - TextWidth(L"Places", kBold), 90}, kBold) == kWindowText);
}

TEST_CASE("One dotted cue shows where the keyboard is, while the pane has the focus") {
    SamplePane pane;
    // Stands beside the pane, which ends at x = 220, and serves to take the focus away at the end.
    const HWND other = pane.Form().AddChild(L"EDIT", L"", {300, 0, 350, 20});
    const Shot plain = pane.Shoot();
    const auto cue = [&] { return pane.Shoot().DifferenceFrom(plain); };
    // A click on the empty background gives the pane the focus, but there is no header or item yet
    // for the cue to surround.
    pane.Click({5, 300});
    CHECK(cue() == Box{});

    TypeKey(VK_DOWN);
    CHECK(cue() == Box{14, 17, 205, 38});
    TypeKey(VK_DOWN);
    CHECK(cue() == Box{23, 44, 24 + TextWidth(L"Open") + 26, 62});
    const std::string dots = pane.Shoot().Pattern(kWindowText, {30, 44, 36, 45});
    // The row must alternate, but may start with a dot or with a gap.
    CHECK((dots == "#.#.#." || dots == ".#.#.#"));

    Set(*pane, {{L"ShowFocusCue", false}});
    CHECK(cue() == Box{});
    Set(*pane, {{L"ShowFocusCue", true}});
    // Makes sure the cue is back, or its absence after the focus moves would prove nothing.
    CHECK(cue() != Box{});
    SetFocus(other);
    CHECK(cue() == Box{});
}

TEST_CASE("After End, the last group's header and its last item both show the cue") {
    SamplePane pane;
    const Shot plain = pane.Shoot();
    const auto cue = [&] { return pane.Shoot().DifferenceFrom(plain); };
    pane.Click({5, 300});
    // Down goes through the first header, its item and the second header. One more step reaches
    // the last item.
    for (int step = 0; step < 3; ++step) TypeKey(VK_DOWN);
    const Box header = cue();
    TypeKey(VK_DOWN);
    const Box item = cue();
    REQUIRE(item.top > header.bottom);

    TypeKey(VK_END);
    // One box around both cues: its top comes from the header and its bottom from the item. With a
    // single cue one of the two would be off.
    CHECK(cue() == Box{header.left, header.top, header.right, item.bottom});
}

TEST_CASE("While drawing is off the last frame stays, even when the window is uncovered") {
    SamplePane pane;
    const Shot before = pane.Shoot();
    Set(*pane,
        {{L"AllowDrawing", false}, {L"BackColor1", kRed.Ole()}, {L"BackColor2", kRed.Ole()}});
    pane.AddItem(pane.tasks, L"Close");
    // Has the window erased and painted at once, as uncovering it would, so the frame must be
    // supplied without the new colours or the new item.
    RedrawWindow(pane.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CHECK(pane.Shoot().DifferenceFrom(before) == Box{});

    Set(*pane, {{L"AllowDrawing", true}});
    CHECK(pane.Shoot().At(5, 5) == kRed);
    CHECK(pane.Shoot().TextColor(L"Close", {24, 66}) == kWindowText);
    // The added item makes the first panel 20 pixels taller, from 71 to 91. The header and the
    // panel's border share the caption colour, so the bounds cover both.
    CHECK(pane.Shoot().BoundsOf(kCaption) == Box{12, 15, 208, 91});
}

}  // namespace sidedeck::test
