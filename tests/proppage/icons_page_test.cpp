/*
 * Exercises the icons page through its COM interface and its window, against an icon store that
 * counts its changes. A fixture fills the store, selects it for the page and activates the page on
 * a form; the tests then type, click and answer dialogs, and look at the store, the site and the
 * strip's pixels. Icons are 16 pixels wide and start 21 pixels apart from x 6, which explains the
 * x values in the clicks and pixel checks. The count of changes starts from zero after each fill,
 * so it shows what the page did.
 */
#include "proppage/icons_page.h"

#include "imaging/internal_alpha_image_list.h"
#include "infra/geometry.h"
#include "proppage/page_driver.h"
#include "proppage/scheme_colors.h"
#include "support/gdi_objects.h"
#include "support/image_writers.h"
#include "support/temp_file.h"

namespace sidedeck::test {
namespace {

using enum ControlId;

constexpr COLORREF kRed = RGB(255, 0, 0);

// The owner's callback refers to this object by its address, so a Store has to stay where it was
// made. The counter is declared ahead of the owner, and so exists before the callback can run and
// until the owner is released.
struct Store {
    Store() { owner->ClearIconStore(); }

    // Red squares, named icon1, icon2 and so on.
    void Fill(int count) {
        for (int n = 1; n <= count; ++n) {
            owner->AddIconFromFile(red.Path(), L"icon" + std::to_wstring(n));
        }
        changes = 0;
    }
    int Count() const { return owner->Icons().Count(); }

    // A name that the ANSI code page cannot hold.
    static inline int files = 0;
    // The running number gives each Store a file name of its own, since a test may have two of
    // them at once.
    TempFile red{std::to_wstring(++files) + L"\x8D64.png", SolidPng(16, 16, 0xFFFF0000)};
    int changes = 0;
    ComPtr<InternalAlphaImageList> owner =
        MakeCom<InternalAlphaImageList>(nullptr, [this] { ++changes; });
};

// The order of the bases matters: Store makes the owner that the constructor of PageFrame selects.
// The driver is a member, and so is made after both, when there is a page to activate.
struct OpenPage : Store, PageFrame {
    OpenPage() : PageFrame(CreateIconsPage(), owner.get()) {}

    void ShowIcons(int count) {
        Fill(count);
        // The icons were added without the page, so the store is selected again for the page to
        // take them up.
        Select(owner.get());
    }
    bool Untouched() const { return changes == 0 && !site->dirty; }

    // Where the focus is after the frame has offered the page a Tab.
    HWND Tab(bool backward = false) const {
        // Puts Shift into the thread's key state, where 0x80 marks a key as held down, because the
        // Tab message itself does not carry it. The state is cleared again afterwards so that
        // later keys are not shifted.
        BYTE keys[256] = {};
        keys[VK_SHIFT] = backward ? 0x80 : 0;
        SetKeyboardState(keys);
        MSG message{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        CHECK(page->TranslateAccelerator(&message) == S_OK);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        return GetFocus();
    }

    PageDriver user = Activate();
};

TEST_CASE_FIXTURE(OpenPage, "Browse needs a key that does not start with a number") {
    CHECK(user.EnabledButtons() == "DeleteAll");
    // The expected results alternate, so each key has to change the button's state. A space ahead
    // of the digit is enough to enable it, but spaces alone are not.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"a", true}, {L"", false}, {L"a1", true}, {L"  ", false}, {L" 1a", true}, {L"1a", false}};
    for (const auto& [key, enabled] : cases) {
        user.TypeKey(key);
        CHECK(user.EnabledButtons().starts_with("Browse") == enabled);
    }
}

TEST_CASE_FIXTURE(OpenPage,
                  "a chosen file is added under the trimmed key, and ends the selection") {
    ShowIcons(1);
    user.ClickStrip(10);
    // The space after the escape also ends it; without one, the b would be read as a further
    // hexadecimal digit. Only the outer spaces are trimmed from the key.
    user.TypeKey(L"  \x9375 b ");
    CHECK(user.Browse(red.Path()).at(0).title == L"Select an image to add...");

    REQUIRE(Count() == 2);
    CHECK(owner->Icons().At(2)->Key() == L"\x9375 b");
    // The second icon starts at 6 + 21 = 27.
    CHECK(user.StripPixel(27, 10) == kRed);
    CHECK(user.Key().empty());
    CHECK(user.EnabledButtons() == "DeleteAll");
    CHECK(GetFocus() == user.Control(Key));
    CHECK(changes == 1);
    CHECK(site->dirty);
    CHECK(page->IsPageDirty() == S_OK);
    CHECK(page->Apply() == S_OK);
    // Apply has cleared the page's dirty state, which S_FALSE reports.
    CHECK(page->IsPageDirty() == S_FALSE);
}

TEST_CASE_FIXTURE(OpenPage, "browsing in vain changes nothing") {
    ShowIcons(1);
    // Each subcase gets a run and a fixture of its own, and the checks at the end apply to both.
    SUBCASE("a cancelled dialog") {
        user.TypeKey(L"new");
        user.Browse(red.Path(), IDCANCEL);
    }
    SUBCASE("a page that is closed meanwhile") {
        user.TypeKey(L"new");
        // Runs while the file dialog is still up, so the page loses its window and the fixture's
        // reference in the middle of its own click handler. The file that is then chosen must not
        // reach the store.
        user.Browse(red.Path(), IDOK, [&] {
            page->Deactivate();
            page.Reset();
        });
    }
    CHECK(Count() == 1);
    CHECK(Untouched());
}

TEST_CASE_FIXTURE(OpenPage, "a chosen file goes to the store even under a key it refuses") {
    ShowIcons(1);
    const SharedIcon first = owner->Icons().At(1);
    user.ClickStrip(10);
    const COLORREF outline = GetSchemeColors(*owner).selection.outline;
    // Makes sure that the selection box is there to begin with, so that its absence at the end
    // means something.
    REQUIRE(user.StripPixel(2, 2) == outline);
    SUBCASE("a key that is taken") {
        // Only a file that gives no image shows that it was read.
        const TempFile oblong{L"oblong.png", SolidPng(16, 8, 0xFF0000FF)};
        user.TypeKey(L"ICON1");
        const Dialogs seen = user.Browse(oblong.Path());
        // The first dialog is the one that asks for the file, the second is the error message.
        REQUIRE(seen.size() == 2);
        CHECK(seen[1].text.find(L"must have equal width and height") != std::wstring::npos);
        CHECK(Count() == 1);
        CHECK(owner->Icons().At(1) == first);
    }
    SUBCASE("a number behind a space") {
        // The leading space gets the key past the check that enables Browse. Trimmed to "1a", it
        // is then refused, but the icon stays in the store without a key.
        user.TypeKey(L" 1a");
        const Dialogs seen = user.Browse(red.Path());
        REQUIRE(seen.size() == 2);
        CHECK(seen[1].text == L"Keys can not start with a numeric character.");
        REQUIRE(Count() == 2);
        CHECK(owner->Icons().At(2)->Key().empty());
        CHECK(user.StripPixel(27, 10) == kRed);
    }
    CHECK(user.StripPixel(2, 2) != outline);
    CHECK(user.Key().empty());
    // Holds for both subcases, so the attempt counts as a change even where the store gained no
    // icon.
    CHECK(changes == 1);
    CHECK(site->dirty);
}

TEST_CASE_FIXTURE(OpenPage, "the strip draws fifteen icons, and a box behind the selected one") {
    ShowIcons(16);
    // The right button selects too. x 30 lies in the second cell.
    user.ClickStrip(30, WM_RBUTTONDOWN);
    const ColorSet colors = GetSchemeColors(*owner);
    const RECT inner = ClientRectOf(user.Strip());
    CHECK(user.StripPixel(inner.right - 1, inner.bottom - 1) == colors.strip.outline);
    // The two points lie just inside the outline at the top and the bottom, and differ because the
    // background changes on the way down.
    CHECK(user.StripPixel(1, 1) != user.StripPixel(1, inner.bottom - 2));
    // The second icon covers x 27 to 42, and its box reaches from 23 to 45.
    CHECK(user.StripPixel(23, 2) == colors.selection.outline);
    CHECK(user.StripPixel(45, inner.bottom - 3) == colors.selection.outline);
    // The fifteenth icon starts at 6 + 14 * 21 = 300, so its last column is 315 and its last row
    // 21. A sixteenth would start at 321, where the next loop finds no red.
    for (const auto [x, y] : {POINT{6, 6}, POINT{27, 6}, POINT{315, 21}}) {
        CHECK(user.StripPixel(x, y) == kRed);
    }
    for (const auto [x, y] : {POINT{5, 6}, POINT{6, 5}, POINT{315, 22}, POINT{321, 10}}) {
        CHECK(user.StripPixel(x, y) != kRed);
    }
}

TEST_CASE_FIXTURE(OpenPage, "a click selects the icon of its cell, and beside the icons none") {
    ShowIcons(2);
    // Cells are 21 pixels wide and leave no gap: 6 to 26 is the first, 27 to 47 the second. From
    // 48 on there is no icon to select.
    const std::pair<int, std::wstring> cases[] = {{6, L"icon1"},  {5, L""},  {26, L"icon1"},
                                                  {27, L"icon2"}, {48, L""}, {47, L"icon2"}};
    for (const auto& [x, key] : cases) {
        CAPTURE(x);
        // Empties the box, so that a key left from the round before cannot pass for the result of
        // this click.
        user.TypeKey(L"");
        user.ClickStrip(x);
        CHECK(user.Key() == key);
        // DeleteIcon comes last in the list of names, so the end of the text tells whether it is
        // enabled.
        CHECK(user.EnabledButtons().ends_with("DeleteIcon") == !key.empty());
    }
}

TEST_CASE_FIXTURE(OpenPage, "one confirmation clears one store once") {
    Store other;
    other.Fill(2);
    ShowIcons(3);
    user.ClickStrip(10);
    SUBCASE("with another object selected afterwards") {
        user.DeleteAll(IDYES);
        CHECK(user.EnabledButtons() == "Browse DeleteAll");
    }
    SUBCASE("with another object selected meanwhile") {
        // The selection changes while the question is still open. The answer must clear the store
        // that was selected when it was asked, and leave the other alone.
        user.DeleteAll(IDYES, [&] { Select(other.owner.get()); });
    }
    CHECK(Count() == 0);
    CHECK(changes == 1);
    CHECK(site->dirty);

    // A page that still remembered the confirmation would clear a store again on one of the two
    // calls to Apply. The new icon and the two of the other store must survive both.
    Fill(1);
    page->Apply();
    Select(other.owner.get());
    page->Apply();
    CHECK(Count() == 1);
    CHECK(other.Count() == 2);
}

TEST_CASE_FIXTURE(OpenPage, "without an icon store the strip is blank and nothing can be changed") {
    ShowIcons(16);
    user.ClickStrip(10);
    SUBCASE("no object") {
        Select(nullptr);
    }
    SUBCASE("an object of another class, ahead of one with a store") {
        // The site has no icon store. The page must not go on to the second object, although that
        // one has a store.
        IUnknown* objects[] = {site.get(), owner.get()};
        page->SetObjects(2, objects);
    }
    CHECK(user.StripPixel(10, 10) == GetSysColor(COLOR_BTNFACE));
    // Browse is enabled because the key of the icon selected before is still in the box.
    CHECK(user.EnabledButtons() == "Browse DeleteAll");
    user.ClickStrip(10);
    user.TypeKey(L"new");
    user.Browse(red.Path());
    user.DeleteAll(IDYES);
    CHECK(page->Apply() == S_OK);
    CHECK(Count() == 16);
    CHECK(Untouched());
}

TEST_CASE_FIXTURE(OpenPage, "Tab visits the enabled controls, and at the ends asks the frame") {
    // 31 icons make pages of 15, 15 and 1. On the middle one both Previous and Next are enabled,
    // and with an icon selected so are Browse and DeleteIcon, which gives the longest Tab order.
    ShowIcons(31);
    user.Press(Next);
    user.ClickStrip(10);
    SetFocus(form.Window());
    // The focus starts outside the page, so the first Tab enters at the key box. The last one
    // wraps round to it, since the site answers S_FALSE and leaves the key to the page.
    for (const ControlId id : {Key, Browse, Previous, Next, DeleteAll, DeleteIcon, Key}) {
        CHECK(Tab() == user.Control(id));
    }
    // The low word is the start and the high word the end of the selection: all six characters of
    // "icon16".
    CHECK(SendMessageW(user.Control(Key), EM_GETSEL, 0, 0) == MAKELONG(0, 6));
    CHECK(Tab(true) == user.Control(DeleteIcon));

    // From here on the site takes the key itself, so the page leaves the focus where it is at
    // either end.
    site->keyAnswer = S_OK;
    CHECK(Tab() == user.Control(DeleteIcon));
    // An empty key disables Browse, so going back from Previous leads straight to the key box.
    user.TypeKey(L"");
    SetFocus(user.Control(Previous));
    CHECK(Tab(true) == user.Control(Key));
    CHECK(Tab(true) == user.Control(Key));
}

TEST_CASE_FIXTURE(OpenPage, "a page that is activated again is where it was") {
    ShowIcons(16);
    user.Press(Next);
    user.ClickStrip(10);
    CHECK(page->Deactivate() == S_OK);
    CHECK(!IsWindow(user.Window()));
    // The driver holds the handle of the destroyed window, so a new one is needed.
    user = Activate();
    CHECK(user.Key() == L"icon16");
    CHECK(user.EnabledButtons() == "Browse Previous DeleteAll DeleteIcon");
}

TEST_CASE("a page that is let go of while active ends with its frame, and leaves nothing") {
    const auto openAndDrop = [] {
        OpenPage open;
        open.ShowIcons(2);
        SetFocus(open.user.Control(Key));
        // Gives up the fixture's reference without deactivating the page, which must still cope
        // with the click that follows.
        open.page.Reset();
        open.user.ClickStrip(10);
        host::PumpMessages();
    };
    // The first round lets anything that is created once and then kept come into being before the
    // counts are taken. The second must then leave both as they were.
    openAndDrop();
    const int gdiObjects = LiveGdiObjects();
    const long liveObjects = ModuleLock::Count();
    openAndDrop();
    CHECK(LiveGdiObjects() == gdiObjects);
    CHECK(ModuleLock::Count() == liveObjects);
}

}  // namespace
}  // namespace sidedeck::test
