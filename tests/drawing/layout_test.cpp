/*
 * Checks in exact pixels where the pane puts its groups, items, scroll bar and hosted controls. A
 * case sets a property, then compares what an item reports of itself, through TopOf and HeightOf,
 * with what is drawn, through the boxes that SpecialGroup and NormalGroup find by colour. The
 * numbers build on one basic layout of a pane 220 wide: 15 above each group, 24 for a header and
 * 32 for a panel with a single link. Boxes are half-open, so one from 15 to 71 is 56 high.
 */
#include "drawing/drawn_pane.h"
#include "infra/text.h"
#include "ole/fonts.h"

namespace sidedeck::test {
namespace {

// The top is relative to the view, not to the content: an item laid out at 116 reports 59 once the
// pane is scrolled down by 57.
int TopOf(const ComPtr<_TaskItem>& item) {
    return Get(item, &_TaskItem::get_top);
}

int HeightOf(const ComPtr<_TaskItem>& item) {
    return Get(item, &_TaskItem::get_Height);
}

// In the classic look the special group is all that has the caption colour, and the normal one all
// that has the button face. The column at x = 12 runs through both their headers and borders.
Box SpecialGroup(const DrawnPane& pane) {
    // Each call takes a new shot, so the box belongs to the moment of the call. A group that is
    // not drawn gives an empty Box.
    return pane.Shoot().BoundsOf(kCaption);
}

Box NormalGroup(const DrawnPane& pane) {
    return pane.Shoot().BoundsOf(kFace);
}

}  // namespace

// The margin counts twice for an item, once outside the group and once inside, plus one for the
// border: 2 * 12 + 1 = 25, and 2 * 30 + 1 = 61. The spacing goes above each group: with 7, the
// first starts at 15 + 7 = 22 and the second at 78 + 15 + 7 = 100.
TEST_CASE("Margin, spacing and icon sizes place the groups and their items") {
    const struct {
        const wchar_t* property;
        int value;
        Box special;
        Box normal;
        int itemLeft;
        int secondItemTop;
    } cases[] = {
        {L"Margin", 12, {12, 15, 208, 71}, {12, 86, 208, 142}, 25, 116},
        {L"Margin", 30, {30, 15, 190, 71}, {30, 86, 190, 142}, 61, 116},
        // An item reports twice the spacing on top of where it is.
        {L"PostSpacing", 7, {12, 22, 208, 78}, {12, 100, 208, 156}, 25, 130 + 14},
        {L"ExpandoIconSize", eSD48x48, {12, 42, 208, 98}, {12, 130, 208, 186}, 25, 160},
        {L"TaskItemIconSize", eSD24x24, {12, 15, 208, 81}, {12, 96, 208, 162}, 25, 132},
        {L"TaskItemIconSize", eSD32x32, {12, 15, 208, 92}, {12, 107, 208, 184}, 25, 147},
        {L"TaskItemIconSize", eSD48x48, {12, 32, 208, 117}, {12, 149, 208, 234}, 25, 189},
    };
    for (const auto& each : cases) {
        CAPTURE(&each - cases);
        // A new pane for each row keeps the property of one row from adding to the next.
        SamplePane pane;
        Set(*pane, {{each.property, each.value}});
        CHECK(SpecialGroup(pane) == each.special);
        CHECK(NormalGroup(pane) == each.normal);
        CHECK(Get(pane.home, &_TaskItem::get_Left) == each.itemLeft);
        CHECK(TopOf(pane.home) == each.secondItemTop);
    }
}

// Doctest runs the case from its start for each subcase, so each of them changes a fresh pane.
TEST_CASE("A group takes only the room of what it shows") {
    SamplePane pane;
    SUBCASE("collapsed") {
        Set(*pane.tasks, {{L"ExpandableState", eSDCollapsed}});
        // Only the 24 pixels of the header remain, and the next group follows 15 below them.
        CHECK(SpecialGroup(pane) == Box{12, 15, 208, 39});
        CHECK(NormalGroup(pane).top == 54);
    }
    SUBCASE("hidden, and then it is not the first either") {
        Set(*pane, {{L"PostSpacing", 7}});
        Set(*pane.tasks, {{L"Visible", false}});
        CHECK(SpecialGroup(pane) == Box{});
        // The spacing of a first group is expected here, 15 + 7, although the hidden group still
        // stands before this one.
        CHECK(NormalGroup(pane).top == 22);
    }
    SUBCASE("without its header, the border goes all round") {
        Set(*pane.tasks, {{L"ShowHeader", false}});
        const Shot shot = pane.Shoot();
        CHECK(shot.BoundsOf(kCaption) == Box{12, 15, 208, 47});
        // The top row is border right across, and the row below it has only the right border.
        // Without the header the text moves up by 24, from 46 to 22.
        CHECK(shot.Pattern(kCaption, {205, 15, 208, 17}) == "###/..#");
        CHECK(shot.TextColor(L"Open", {24, 22}) == kWindowText);
        CHECK(NormalGroup(pane).top == 62);
    }
    SUBCASE("neither expandable nor captioned") {
        Set(*pane.tasks, {{L"Caption", L""}, {L"Expandable", false}});
        CHECK(pane.Shoot().TextColor(L"Open", {24, 22}) == kWindowText);
        // The room kept is 16 + 32, though the link is drawn as high up as in a group without a
        // header. The colour need not reach down to the end of that room, so its bottom is only
        // bounded, and the next group's top gives the exact height.
        CHECK(SpecialGroup(pane).bottom <= 15 + 16 + 32);
        CHECK(NormalGroup(pane).top == 15 + 16 + 32 + 15);
    }
    SUBCASE("expandable without a caption, it has room for its glyph") {
        Set(*pane.tasks, {{L"Caption", L""}});
        CHECK(SpecialGroup(pane) == Box{12, 15, 208, 71});
    }
    SUBCASE("a hidden item") {
        const auto close = pane.AddItem(pane.tasks, L"Close");
        // Links follow each other at 20 pixels, 17 of height and 3 between them, so the second is
        // at 45 + 20. With the first hidden, its text is drawn where the first one's was.
        CHECK(TopOf(close) == 65);
        Set(*pane.open, {{L"Visible", false}});
        CHECK(HeightOf(pane.open) == 0);
        CHECK(pane.Shoot().TextColor(L"Close", {24, 46}) == kWindowText);
        CHECK(SpecialGroup(pane).bottom == 71);
    }
}

TEST_CASE("Each type of item takes its own room") {
    DrawnPane pane;
    Set(*pane, {{L"TaskItemIconSize", eSD24x24}});
    const auto group = pane.AddGroup(L"Mixed");
    const auto text = pane.AddItem(group, L"Text", {}, eSDText);
    const auto link = pane.AddItem(group, L"Link");
    const auto empty = pane.AddItem(group, L"Empty", {}, eSDPlaceHolder);
    const auto image = pane.AddImage(group, PictureWith(1, {kRed}), {30, 40});
    const auto last = pane.AddItem(group, L"Last");

    // The panel starts at 39, and a first item that is no link makes no room for the larger icons.
    CHECK(TopOf(text) == 39 + 6);
    // The larger icons let a link reach 2 pixels up into the gap before it, and take 13 more below
    // its text, plus 2 before the next item.
    CHECK(TopOf(link) == 45 + 17 - 2);
    CHECK(TopOf(empty) == 60 + 17 + 13 + 2);
    CHECK(TopOf(image) == 92 + 16 + 3);
    CHECK(TopOf(last) == 111 + 40 + 3);
    // After the 12 of padding come the five items in order: text 17, link 30, placeholder 19,
    // image 40 and link 30.
    CHECK(NormalGroup(pane).bottom == 39 + 12 + 17 + 30 + 19 + 40 + 30);
}

TEST_CASE("An item is as high as its font and its lines") {
    SamplePane pane;
    SUBCASE("lines, with more to spare the more there are") {
        Set(*pane.open, {{L"Multiline", true}});
        // The lines are 13 high each, and what is added to them grows: nothing for one, 31 - 26 =
        // 5 for two, 51 - 39 = 12 for three. The last caption has no line break and must wrap by
        // itself to the height of two lines.
        const std::pair<const wchar_t*, int> cases[] = {
            {L"One", 13 + 4},
            {L"One\r\nTwo", 31 + 4},
            {L"One\r\nTwo\r\nThree", 51 + 4},
            {L"Wwwwwwwwwwww Wwwwwwwwwwww", 31 + 4},
        };
        for (const auto& [caption, height] : cases) {
            Set(*pane.open, {{L"Caption", caption}});
            CHECK(HeightOf(pane.open) == height);
            CHECK(SpecialGroup(pane).bottom == 39 + 12 + height + 3);
        }
        // This relies on the wrapped caption being the last of the cases: its second word has to
        // start one line down, at the left edge.
        CHECK(pane.Shoot().TextColor(L"Wwwwwwwwwwww", {24, 46 + 13}) == kWindowText);
    }
    SUBCASE("its own font, or the pane's") {
        const auto large = NewFont({.size = 12 * FontDescription::kSizeUnitsPerPoint});
        Set(*pane.open, {{L"Font", large.get()}});
        // 12 points are drawn 16 pixels high here and give a line of 19 instead of 13. The other
        // item has no font of its own and stays as it was.
        CHECK(HeightOf(pane.open) == 19 + 4);
        CHECK(HeightOf(pane.home) == 13 + 4);
        CHECK(pane.Shoot().TextColor(L"Open", {24, 46}, {.pixels = 16}) == kWindowText);

        Set(*pane, {{L"Font", large.get()}});
        CHECK(HeightOf(pane.home) == 19 + 4);
        // The pane's font reaches the headers too: both header and panel grow by 6, to 30 and 38,
        // in either group.
        CHECK(NormalGroup(pane) == Box{12, 15 + 30 + 38 + 15, 208, 98 + 30 + 38});
    }
}

TEST_CASE("An item's new shape or font shows at once, or once drawing is switched on") {
    const auto picture = PictureWith(1, {kRed});
    const auto underlined = NewFont({.underline = true});
    const struct {
        const wchar_t* property;
        Variant value;
        int height;
        int panelBottom;
        // Tells from the pixels whether the change is drawn. For the font this is the only
        // evidence, as underlining changes neither the height nor the panel.
        std::function<bool(const Shot&)> shows;
    } changes[] = {
        {L"Multiline", Variant(true), 31 + 4, 39 + 12 + 35 + 3,
         [](const Shot& shot) {
             return shot.TextColor(L"Wwwwwwwwwwww", {24, 46 + 13}) == kWindowText;
         }},
        {L"ItemType", Variant(eSDImage), 40, 39 + 12 + 40,
         [](const Shot& shot) {
             const Box image = shot.BoundsOf(kRed);
             return image.right - image.left == 30 && image.bottom - image.top == 40;
         }},
        {L"Font", Variant(underlined.get()), 13 + 4, 71,
         [](const Shot& shot) {
             return shot.TextColor(L"Wwwwwwwwwwww", {24, 46}, kUnderlined) == kWindowText;
         }},
    };
    for (const bool drawing : {true, false}) {
        for (const auto& change : changes) {
            CAPTURE(drawing);
            INFO(ToAnsi(change.property));
            SamplePane pane;
            Set(*pane.open, {{L"Caption", L"Wwwwwwwwwwww Wwwwwwwwwwww"}});
            IPictureDisp* image = picture.get();
            // The image is set while the item is still a link, so that changing ItemType alone is
            // enough to show it at 30 by 40.
            host::Check(pane.open->SetImageItemData(&image, 30, 40, nullptr, nullptr));
            // Drawing goes off only after the caption and the image are in place. What is held
            // back is then the one change under test.
            if (!drawing) Set(*pane, {{L"AllowDrawing", false}});

            Set(*pane.open, {{change.property, change.value}});
            if (!drawing) {
                // Neither the reported height nor the picture may change yet; both have to catch
                // up when drawing is switched on again.
                CHECK(HeightOf(pane.open) == 13 + 4);
                CHECK(!change.shows(pane.Shoot()));
                Set(*pane, {{L"AllowDrawing", true}});
            }
            CHECK(HeightOf(pane.open) == change.height);
            CHECK(SpecialGroup(pane).bottom == change.panelBottom);
            CHECK(change.shows(pane.Shoot()));
        }
    }
}

TEST_CASE("A header grows when its caption wraps in what the icon and the buttons leave") {
    SamplePane pane;
    const std::wstring caption = L"Wwwwwww Wwwwww";
    // The width of a scroll bar is taken off although none is shown. The two requirements below
    // make sure that the caption just fits now, but no longer does when 27 pixels are lost; with
    // other font widths the checks would prove nothing.
    const int room = 220 - GetSystemMetrics(SM_CXVSCROLL) - 2 * 12 - 25;
    REQUIRE(TextWidth(caption, kBold) <= room);
    REQUIRE(TextWidth(caption, kBold) > room - 27);

    Set(*pane.tasks, {{L"Caption", caption}});
    CHECK(TopOf(pane.open) == 15 + 24 + 6);
    Set(*pane.tasks, {{L"Closeable", true}});
    // A second line adds 13 to the header. Widening the pane gives the caption its room back, and
    // the header shrinks to 24.
    CHECK(TopOf(pane.open) == 15 + 37 + 6);
    pane.Resize(300, 400);
    CHECK(TopOf(pane.open) == 15 + 24 + 6);
    pane.Resize(220, 400);

    const auto withIcon = host::AddGroup(*pane, L"icon", caption, L"any");
    // The third group starts at 170: the first ends at 15 + 37 + 32 = 84, the second runs from 99
    // to 155, and 15 more follow.
    CHECK(TopOf(pane.AddItem(withIcon, L"Item")) == 170 + 37 + 6);
}

TEST_CASE("A header never grows on Windows 9x" * doctest::test_suite("[win98]")) {
    SamplePane pane;
    Set(*pane.tasks, {{L"Caption", L"A caption that is a good deal longer than the pane is wide"}});
    CHECK(SpecialGroup(pane) == Box{12, 15, 208, 71});
    // Only the first words are compared, as the caption cannot fit in the single line that the
    // header keeps.
    CHECK(pane.Shoot().TextColor(L"A caption", {24, 21}, kBold) == kCaptionText);
}

TEST_CASE("The scroll bar comes when the content is one pixel too high, and goes again") {
    SamplePane pane;
    // The content ends 15 below the last group, at 142 + 15 = 157, so this height is the smallest
    // that needs no bar.
    pane.Resize(220, 157);
    CHECK(!pane.ScrollBar());

    pane.Resize(220, 156);
    REQUIRE(pane.ScrollBar());
    CHECK(NormalGroup(pane) == Box{12, 86, 208 - GetSystemMetrics(SM_CXVSCROLL), 142});

    pane.Resize(220, 100);
    CHECK(pane.ScrollBar()->nPage == 100);
    SendMessageW(pane.Window(), WM_VSCROLL, SB_BOTTOM, 0);
    // The furthest offset is the content less the page, 157 - 100.
    CHECK(pane.ScrollOffset() == 57);
    CHECK(TopOf(pane.home) == 116 - 57);

    Set(*pane.places, {{L"Visible", false}});
    CHECK(!pane.ScrollBar());
    // What remains is 71 + 15 = 86 high and fits in 100. The offset has to fall back to 0 as well,
    // or the group would be drawn above its place.
    CHECK(SpecialGroup(pane) == Box{12, 15, 208, 71});
}

TEST_CASE("Showing an item of a closed group opens the group first, then scrolls to the item") {
    DrawnPane pane;
    // Closed, the two groups fit without a scroll bar; open, the first is taller than the pane.
    const ComPtr<_Expando> tall = pane.AddGroup(L"Tall");
    std::vector<ComPtr<_TaskItem>> items;
    for (int link = 1; link <= 25; ++link) {
        items.push_back(pane.AddItem(tall, L"t" + std::to_wstring(link)));
    }
    const ComPtr<_Expando> other = pane.AddGroup(L"Other");
    for (int link = 1; link <= 12; ++link) pane.AddItem(other, L"o" + std::to_wstring(link));
    Set(*tall, {{L"ExpandableState", eSDCollapsed}});
    REQUIRE(!pane.ScrollBar());

    // The index counts from 0. Nineteen links of 20 pixels lie above this one, so it starts at 45
    // + 380 = 425 in the content, and ends up 6 below the top of the view.
    const ComPtr<_TaskItem>& twentieth = items[19];
    host::Check(twentieth->EnsureVisible());
    CHECK(Get(tall, &_Expando::get_ExpandableState) == eSDExpanded);
    // Opening showed the group from its top, which left the item below the view.
    CHECK(pane.ScrollOffset() == 15 + 24 + 6 + 19 * 20 - 6);
    CHECK(TopOf(twentieth) == 6);
}

TEST_CASE("A pane with a scroll bar draws itself for its container at its true width") {
    const SamplePane pane;
    pane.Resize(220, 100);
    // Without a bar the window and the container's surface would have the same room for groups,
    // and a wrong width would go unnoticed.
    REQUIRE(pane.ScrollBar());
    CDib32 surface(220, 100);
    const RECTL bounds{0, 0, 220, 100};
    host::Check(pane.Site().As<IViewObject>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr,
                                                    surface.hDC(), &bounds, nullptr, nullptr, 0));
    CHECK(SpecialGroup(pane) == Shot(std::move(surface)).BoundsOf(kCaption));
}

TEST_CASE("A hosted control lies over its item, and shows only with it") {
    SamplePane pane;
    const HWND edit = pane.AddEditBox(pane.places, 30);
    // Below the panel's top come 6 of padding, the 20 of the first link and 2 more. The sides are
    // twice the margin: 24 and 220 - 24.
    constexpr Box kPlace{24, 110 + 6 + 20 + 2, 196, 168};
    CHECK(pane.PlaceOf(edit) == kPlace);
    CHECK(NormalGroup(pane).bottom == 142 + 30 + 3);

    SUBCASE("it follows the layout") {
        pane.AddItem(pane.tasks, L"Close");
        CHECK(pane.PlaceOf(edit) == Box{24, 158, 196, 188});
        Set(*pane, {{L"Margin", 20}});
        CHECK(pane.PlaceOf(edit) == Box{40, 158, 180, 188});
        pane.Resize(220, 120);
        pane.ScrollTo(70);
        // Scrolling moves the control with the content, 158 - 70 = 88, and the bar takes its width
        // from the right side alone.
        CHECK(pane.PlaceOf(edit) == Box{40, 88, 180 - GetSystemMetrics(SM_CXVSCROLL), 118});
    }
    SUBCASE("also under a header that is not drawn") {
        Set(*pane.places, {{L"Caption", L""}, {L"Expandable", false}});
        CHECK(pane.PlaceOf(edit).top == 86 + 6 + 20 + 2);
    }
    SUBCASE("no later layout shows it while its group or item is away") {
        // Items count from 1 here: the link is the first, and the one that holds the edit box the
        // second.
        Variant second(2);
        ComPtr<_TaskItem> item;
        host::Check(Get(pane.places, &_Expando::get_Items)->get_Item(&second, item.Put()));
        const std::pair<IDispatch*, const wchar_t*> switches[] = {
            {pane.places.get(), L"ExpandableState"},
            {pane.places.get(), L"Visible"},
            {item.get(), L"Visible"},
        };
        for (const auto& [object, property] : switches) {
            Set(*object, {{property, 0}});
            CHECK(pane.PlaceOf(edit) == Box{});
            // Two resizes force new layouts, each of which could bring the control back by
            // mistake. The second restores the size, so that kPlace holds again afterwards.
            pane.Resize(240, 400);
            pane.Resize(220, 400);
            CHECK(pane.PlaceOf(edit) == Box{});
            Set(*object, {{property, 1}});
            CHECK(pane.PlaceOf(edit) == kPlace);
        }
    }
}

}  // namespace sidedeck::test
