// The host's own colours, gradients and pictures.

#include "drawing/drawn_pane.h"

namespace sidedeck::test {
namespace {

// From the end of the second panel to the bottom of the pane, where nothing but the background is
// drawn.
constexpr Box kBelowGroups{0, 142, 220, 400};

// Two by two pixels: red and green above blue and yellow.
ComPtr<IPictureDisp> Quarters() {
    return PictureWith(2, {kRed, kGreen, kBlue, kYellow});
}

// The corners of an area that Quarters is stretched over.
void CheckStretched(const Shot& shot, Box area) {
    constexpr int kBlur = 25;  // Stretching blends neighbouring pixels.
    // The points keep one pixel away from the left, right and bottom edges, where a panel may have
    // its border. A panel has none at the top.
    CHECK(shot.At(area.left + 1, area.top) == kRed.Roughly(kBlur));
    CHECK(shot.At(area.right - 2, area.top) == kGreen.Roughly(kBlur));
    CHECK(shot.At(area.left + 1, area.bottom - 2) == kBlue.Roughly(kBlur));
    CHECK(shot.At(area.right - 2, area.bottom - 2) == kYellow.Roughly(kBlur));
    // One pixel right of and below the first point. In a tiled picture this would be yellow, so
    // red shows that it is stretched.
    CHECK(shot.At(area.left + 2, area.top + 1) == kRed.Roughly(kBlur));
}

// Samples the gradients at known fractions of their length, first down and then across. Two tests
// share it, so both ways of drawing must give the same colours.
void CheckGradients() {
    SamplePane pane;
    Set(*pane, {{L"BackColor1", kRed.Ole()},
                {L"BackColor2", kBlue.Ole()},
                {L"ExpandoBackColor1", kGreen.Ole()},
                {L"ExpandoBackColor2", kYellow.Ole()},
                {L"HeaderBackColor1", kBlack.Ole()},
                {L"HeaderBackColor2", kWhite.Ole()},
                {L"HeaderBackColorGradientHorz", false}});
    const Shot vertical = pane.Shoot();
    // Row 100 of 400 is a quarter of the way. The panel's rows count from its top at 39 over a
    // height of 32, the header's from 86 over 24.
    CHECK(vertical.At(5, 100) == kRed.Towards(kBlue, 100 / 400.0));
    CHECK(vertical.At(150, 39 + 8) == kGreen.Towards(kYellow, 8 / 32.0));
    CHECK(vertical.At(150, 86 + 18) == kBlack.Towards(kWhite, 18 / 24.0));

    Set(*pane, {{L"BackColorGradientHorz", true},
                {L"ExpandoBackColorGradientHorz", true},
                {L"HeaderBackColorGradientHorz", true}});
    const Shot horizontal = pane.Shoot();
    CHECK(horizontal.At(55, 300) == kRed.Towards(kBlue, 55 / 220.0));
    // Groups are 196 pixels wide from x = 12, so 147 pixels in is three quarters of the way, and
    // 98 below is half.
    CHECK(horizontal.At(12 + 147, 47) == kGreen.Towards(kYellow, 147 / 196.0));
    CHECK(horizontal.At(12 + 98, 104) == kBlack.Towards(kWhite, 98 / 196.0));
}

}  // namespace

TEST_CASE("The host's gradients run down or across") {
    CheckGradients();
}

TEST_CASE("They do so line by line too" * doctest::test_suite("[nt40]")) {
    CheckGradients();
}

TEST_CASE("A group's colours go before the pane's, and an item's before both") {
    SamplePane pane;
    SUBCASE("fills") {
        // Set on the pane, these reach both groups. Whatever the second group then sets for itself
        // must cover them.
        for (const auto* name : {L"ExpandoBackColor1", L"ExpandoBackColor2", L"HeaderBackColor1",
                                 L"HeaderBackColor2"}) {
            Set(*pane, {{name, kGreen.Ole()}});
        }
        Set(*pane.places, {{L"PanelBorderColor", kBlue.Ole()},
                           {L"HeaderBackColor1", kRed.Ole()},
                           {L"HeaderBackColor2", kRed.Ole()},
                           {L"BackColor1", kYellow.Ole()},
                           {L"BackColor2", kYellow.Ole()},
                           {L"ForeColor", kWhite.Ole()}});
        Shot shot = pane.Shoot();
        // Header and panel together. The last row of the panel, 70, belongs to its border.
        CHECK(shot.BoundsOf(kGreen) == Box{12, 15, 208, 70});
        CHECK(shot.BoundsOf(kRed) == Box{12, 86, 207, 110});
        // The panel's fill lies inside the blue border, which runs down the sides and along the
        // bottom and leaves the top to the header.
        CHECK(shot.BoundsOf(kYellow) == Box{13, 110, 207, 141});
        CHECK(shot.BoundsOf(kBlue) == Box{12, 110, 208, 142});
        CHECK(shot.TextColor(L"Tasks", {24, 19}, kBold) == kCaptionText);
        CHECK(shot.TextColor(L"Places", {24, 90}, kBold) == kWhite);

        // An automatic border goes with the group's own header.
        Set(*pane.tasks, {{L"HeaderBackColor1", kBlack.Ole()}});
        // Without a border the fill takes over its pixels and grows from {13, 110, 207, 141} to
        // the whole panel.
        Set(*pane.places, {{L"ShowBorder", false}});
        shot = pane.Shoot();
        CHECK(shot.ColorOf({12, 70, 208, 71}) == kBlack);
        CHECK(shot.BoundsOf(kYellow) == Box{12, 110, 208, 142});
    }
    SUBCASE("text") {
        // Ordered from the weakest level to the strongest. Earlier settings stay in force, so each
        // round shows that the new level wins over those before it.
        const struct {
            IDispatch* object;
            const wchar_t* plainName;
            const wchar_t* hotName;
            Color plain;
            Color hot;
        } levels[] = {
            {&*pane, L"ForeColor", L"ForeColorHover", kRed, kGreen},
            {pane.tasks.get(), L"ItemForeColor", L"ItemForeColorHover", kBlue, kYellow},
            {pane.open.get(), L"ForeColor", L"ForeColorHover", kGreen, kRed},
        };
        for (const auto& level : levels) {
            Set(*level.object,
                {{level.hotName, level.hot.Ole()}, {level.plainName, level.plain.Ole()}});
            pane.MoveCursor({30, 52});
            CHECK(pane.Shoot().TextColor(L"Open", {24, 46}, kUnderlined) == level.hot);
            pane.MoveCursor({5, 300});
            CHECK(pane.Shoot().TextColor(L"Open", {24, 46}) == level.plain);
        }
        // The other group has no colours of its own, so its item still has the one from the pane.
        CHECK(pane.Shoot().TextColor(L"Home", {24, 117}) == kRed);

        Set(*pane.tasks, {{L"ForeColorHover", kYellow.Ole()}});
        pane.MoveCursor({100, 27});
        CHECK(pane.Shoot().TextColor(L"Tasks", {24, 19}, kBold) == kYellow);
    }
}

TEST_CASE("The background picture is tiled, stretched or translucent") {
    SamplePane pane;
    Set(*pane, {{L"BackgroundPicture", Quarters().get()}});
    // Tiles start at the pane's origin, which puts green on odd columns and even rows: 217 and 219
    // in rows 396 and 398.
    CHECK(pane.Shoot().Pattern(kGreen, {216, 396, 220, 400}) == ".#.#/..../.#.#/....");
    Set(*pane, {{L"BackgroundPictureStretch", true}});
    CheckStretched(pane.Shoot(), {0, 0, 220, 400});
    Set(*pane, {{L"BackgroundPictureAlpha", 64}});
    // The lower left corner of the stretched picture is blue, mixed into the window colour by 64
    // parts in 255.
    CHECK(pane.Shoot().At(0, 399) == kWindow.Towards(kBlue, 64 / 255.0));

    // Nothing of the old picture may be kept.
    Set(*pane, {{L"BackgroundPicture", PictureWith(1, {kGreen}).get()}});
    CHECK(pane.Shoot().ColorOf(kBelowGroups) == kWindow.Towards(kGreen, 64 / 255.0));
    // The pane grows both ways, so the picture must also reach the area that the old size did not
    // have.
    pane.Resize(300, 450);
    CHECK(pane.Shoot().ColorOf({0, 142, 300, 450}) == kWindow.Towards(kGreen, 64 / 255.0));
    // Null takes the picture away and leaves the plain background.
    host::Check(pane->putref_BackgroundPicture(nullptr));
    CHECK(pane.Shoot().ColorOf(kBelowGroups) == kWindow);
}

TEST_CASE("Without the system's blend a translucent picture is left out" *
          doctest::test_suite("[nt40]")) {
    SamplePane pane;
    Set(*pane, {{L"BackgroundPicture", PictureWith(1, {kGreen}).get()}});
    // An opaque picture needs no blend and is still drawn. At half strength it is dropped entirely
    // and not drawn opaque.
    CHECK(pane.Shoot().ColorOf(kBelowGroups) == kGreen);
    Set(*pane, {{L"BackgroundPictureAlpha", 128}});
    CHECK(pane.Shoot().ColorOf(kBelowGroups) == kWindow);
}

TEST_CASE("Headers and panels take the picture of their group, or else of their kind") {
    SamplePane pane;
    Set(*pane, {{L"HeaderPicture", PictureWith(1, {kRed}).get()},
                {L"SpecialHeaderPicture", PictureWith(1, {kGreen}).get()},
                {L"PanelPicture", PictureWith(1, {kBlue}).get()},
                {L"SpecialPanelPicture", PictureWith(1, {kYellow}).get()}});
    Shot shot = pane.Shoot();
    CHECK(shot.BoundsOf(kRed) == Box{12, 86, 208, 110});
    CHECK(shot.BoundsOf(kGreen) == Box{12, 15, 208, 39});
    // A header's picture fills it to the edges, while a panel's stays inside the border of one
    // pixel.
    CHECK(shot.BoundsOf(kBlue) == Box{13, 110, 207, 141});
    CHECK(shot.BoundsOf(kYellow) == Box{13, 39, 207, 70});
    CHECK(shot.TextColor(L"Open", {24, 46}) == kWindowText);

    // A header's tiles line up with the pane, a panel's with the panel.
    Set(*pane.tasks, {{L"HeaderPicture", Quarters().get()}, {L"PanelPicture", Quarters().get()}});
    shot = pane.Shoot();
    // Red is on even columns and rows counted from the pane's origin. The header's first row is
    // 15, so it has none and row 16 does. The panel counts from its own top, so red is in row 39.
    CHECK(shot.Pattern(kRed, {100, 15, 103, 17}) == ".../#.#");
    CHECK(shot.Pattern(kRed, {100, 39, 103, 41}) == "#.#/...");

    // The first group stretches by its own settings, the second by those of the pane.
    Set(*pane.tasks, {{L"HeaderPictureStretch", true}, {L"PanelPictureStretch", true}});
    Set(*pane, {{L"HeaderPicture", Quarters().get()},
                {L"HeaderPictureStretch", true},
                {L"PanelPicture", Quarters().get()},
                {L"PanelPictureStretch", true}});
    shot = pane.Shoot();
    for (const Box area : {Box{12, 15, 208, 39}, Box{12, 39, 208, 71}, Box{12, 86, 208, 110},
                           Box{12, 110, 208, 142}}) {
        CheckStretched(shot, area);
    }
}

TEST_CASE("A transparent panel shows the pane behind it") {
    DrawnPane pane;
    // Six different colours in tiles of 3 x 2. The margin of 13 is no multiple of 3, so a panel
    // that began the tiles at its own corner would be out of step and show up as a difference.
    Set(*pane, {{L"BackgroundPicture",
                 PictureWith(3, {kRed, kGreen, kBlue, kYellow, kWhite, kBlack}).get()},
                {L"Margin", 13}});
    const Shot bare = pane.Shoot();
    Set(*pane.AddGroup(L"Clear"), {{L"TransparentPanelArea", true}, {L"ShowBorder", false}});
    // Nothing but the header differs from the bare pane.
    CHECK(pane.Shoot().DifferenceFrom(bare) == Box{13, 15, 207, 39});
}

TEST_CASE("Condensed groups touch, without borders, inside one white outline") {
    SamplePane pane;
    Set(*pane, {{L"BackColor1", kGreen.Ole()},
                {L"BackColor2", kGreen.Ole()},
                {L"GroupingStyle", eSDCondensed}});
    const Shot shot = pane.Shoot();
    CHECK(shot.BoundsOf(kCaption) == Box{12, 15, 208, 39});
    // The second header starts at 71, right where the first panel ends, and not at 86. As the
    // first panel also adds nothing to the caption colour's bounds, it has no border.
    CHECK(shot.BoundsOf(kFace) == Box{12, 71, 208, 95});
    // One pixel outside the groups, which span 12 to 208 and 15 to 127.
    CHECK(shot.BoundsOf(kWhite) == Box{11, 14, 209, 128});
    // The outline's corners are rounded, so the outermost pixels keep the background.
    CHECK(shot.Pattern(kWhite, {11, 14, 15, 18}) == "..##/.##./##../#...");
    CHECK(shot.Pattern(kWhite, {205, 14, 209, 18}) == "##../.##./..##/...#");
    CHECK(shot.Pattern(kWhite, {11, 124, 15, 128}) == "#.../##../.##./..##");

    // Less the outline's own row, this is where the last visible group ends: 95 with its header
    // alone, and 71 once it is hidden and the first group is the last.
    const auto outlineBottom = [&] { return pane.Shoot().BoundsOf(kWhite).bottom - 1; };
    Set(*pane.places, {{L"ExpandableState", eSDCollapsed}});
    CHECK(outlineBottom() == 95);
    Set(*pane.places, {{L"Visible", false}});
    CHECK(outlineBottom() == 71);
}

}  // namespace sidedeck::test
