// The registered page at work on the built control.

#include "infra/geometry.h"
#include "ole/memory_bag.h"
#include "proppage/page_driver.h"
#include "support/image_writers.h"
#include "support/temp_file.h"
#include "support/test_pane.h"

namespace sidedeck::test {
namespace {

using enum ControlId;

// VARIANT_TRUE is -1 and VARIANT_FALSE is 0, so the conversion to bool gives the right answer for
// both.
bool HasIcon(_Sidedeck& pane, const std::wstring& key) {
    VARIANT_BOOL exists = VARIANT_FALSE;
    host::Check(pane.TestIconKeyExists(MakeBstr(key).get(), &exists));
    return exists;
}

struct Designer {
    // The page that the control names.
    ComPtr<IUnknown> CreatePage() const {
        CAUUID pages{};
        host::Check(pane.Site().As<ISpecifyPropertyPages>()->GetPages(&pages));
        // GetPages leaves the array to its caller to free. The handle owns it before the check
        // below can end the test.
        const UniqueHandle<GUID*, CoTaskMemFree> classes{pages.pElems};
        REQUIRE(pages.cElems == 1);
        ComPtr<IUnknown> page;
        host::Check(CoCreateInstance(*classes, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                     page.PutVoid()));
        return page;
    }

    // Names them icon1, icon2 and so on.
    void LoadIcons(int count) const {
        for (int n = 1; n <= count; ++n) {
            host::LoadIconFile(*pane, file.Path(), L"icon" + std::to_wstring(n));
        }
    }

    // The first TRUE clears the control's dirty flag, so a save has an effect on NeedsSaving; the
    // second asks for all properties, even those with default values.
    ComPtr<IPropertyBag> Save() const {
        const ComPtr<IPropertyBag> bag(MakeCom<MemoryBag>().get());
        host::Check(pane.Site().As<IPersistPropertyBag>()->Save(bag.get(), TRUE, TRUE));
        return bag;
    }
    // IsDirty answers S_FALSE for a clean object, which is a success code too, so only a
    // comparison with S_OK tells them apart.
    bool NeedsSaving() const { return pane.Site().As<IPersistStreamInit>()->IsDirty() == S_OK; }
    // Loads the saved properties into a second control and asks that one, which covers saving and
    // loading together. It goes through Save, and so clears the dirty flag.
    bool SavesIcon(const std::wstring& key) const {
        host::Form form;
        return HasIcon(*form.AddControl({.bag = Save()})->Control(), key);
    }

    TempFile file{L"blue.png", SolidPng(32, 32, 0xFF0000FF)};
    TestPane pane{{.mode = host::SiteOptions::Mode::Design}, nullptr};
};

TEST_CASE_FIXTURE(Designer, "icons that are managed at design time are there at run time") {
    const PageFrame frame(CreatePage(), &*pane);
    const PageDriver user = frame.Activate();
    CHECK(user.EnabledButtons() == "");

    LoadIcons(15);
    // The first icon starts at x 6, so a click at 0 selects none.
    user.ClickStrip(0);
    CHECK(user.EnabledButtons() == "DeleteAll");
    user.TypeKey(L"last");
    user.Browse(file.Path());
    // This is the sixteenth icon. The strip shows fifteen at a time, so there is now something for
    // Next to turn to.
    CHECK(user.EnabledButtons() == "Next DeleteAll");

    user.Press(Next);
    CHECK(user.EnabledButtons() == "Previous DeleteAll");
    // The second page holds only the last icon, in the first cell; the cell at x 30 is empty.
    CHECK(user.StripPixel(10, 10) == RGB(0, 0, 255));
    CHECK(user.StripPixel(30, 10) != RGB(0, 0, 255));
    user.ClickStrip(10);
    CHECK(user.Key() == L"last");
    user.Press(Previous);
    CHECK(user.Key().empty());
    CHECK(user.EnabledButtons() == "Next DeleteAll");

    // x 30 lies in the second cell, which is that of icon2.
    user.ClickStrip(30);
    user.Press(DeleteIcon);
    CHECK(user.Key() == L"0");
    // Fifteen icons are left and fit on one page, so Next is disabled. The key box holds a text
    // that starts with a digit, so Browse is disabled too.
    CHECK(user.EnabledButtons() == "DeleteAll");

    CHECK(user.DeleteAll(IDNO) ==
          Dialogs{{L"Delete All", L"Are you sure you want to delete all assigned icons?"}});
    // Has to be asked before SavesIcon, which clears the flag.
    CHECK(NeedsSaving());
    CHECK(SavesIcon(L"icon1"));
    CHECK(!SavesIcon(L"icon2"));
    CHECK(SavesIcon(L"last"));

    CHECK(!NeedsSaving());
    user.DeleteAll(IDYES);
    CHECK(NeedsSaving());
    CHECK(!SavesIcon(L"last"));
}

// Whether all of a window lies within the client area of each of its ancestors.
bool IsUnclipped(HWND window) {
    // Climbs from the window to its root and compares the window with the client area of each
    // parent on the way, since any of them could cut it off.
    for (HWND inner = window; inner != GetAncestor(window, GA_ROOT); inner = GetParent(inner)) {
        const RECT room = ClientRectOf(GetParent(inner));
        RECT area{};
        GetWindowRect(window, &area);
        // A null source means screen coordinates, and the two points are the corners of the
        // rectangle.
        MapWindowPoints(nullptr, GetParent(inner), reinterpret_cast<POINT*>(&area), 2);
        UnionRect(&area, &area, &room);
        // The union equals the room only if the window adds nothing to it: with a room that ends
        // at 100, a window that reaches 110 makes the union larger.
        if (!EqualRect(&area, &room)) return false;
    }
    return true;
}

TEST_CASE_FIXTURE(Designer, "the properties verb opens the page in the system's frame") {
    LoadIcons(16);
    // Must exist before the verb is run, because DoVerb returns only after the frame has closed.
    // The checks inside run while it is open.
    const DialogAnswerer answerer(IDOK, [](HWND frame) {
        const PageDriver user(frame);
        CHECK(IsWindowVisible(user.Window()));
        for (const HWND window : {user.Strip(), user.Control(Next), user.Control(DeleteIcon)}) {
            CHECK(IsUnclipped(window));
        }

        // Selecting icon1 enables DeleteIcon and fills in a key that enables Browse. Previous
        // stays disabled on the first page, so the Tab order below leaves it out.
        user.ClickStrip(10);
        SetFocus(user.Control(Key));
        for (const ControlId id : {Browse, Next, DeleteAll, DeleteIcon}) {
            MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
            IsDialogMessageW(frame, &tab);
            CHECK(GetFocus() == user.Control(id));
        }
        // The loop ends with the focus on DeleteIcon, so this click deletes icon1, as the checks
        // on the saved icons confirm.
        SendMessageW(GetFocus(), BM_CLICK, 0, 0);
    });
    CHECK(pane.Site().DoVerb(OLEIVERB_PROPERTIES) == S_OK);
    CHECK(answerer.Seen().size() == 1);
    CHECK(!SavesIcon(L"icon1"));
    CHECK(SavesIcon(L"icon2"));
}

}  // namespace
}  // namespace sidedeck::test
