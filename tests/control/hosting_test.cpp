/*
 * Puts the control into different containers and checks focus, events, colours and destruction
 * there. The first test uses the project's own form, the next two the system's ATL container,
 * which ContainerLibrary loads and initialises. The last one destroys a form while it takes in a
 * deactivated pane. Windows are created for real, so the order of creation, focus changes and
 * destruction matters throughout.
 */
#include <algorithm>

#include "filled_pane.h"
#include "infra/geometry.h"
#include "infra/optional_apis.h"
#include "support/gdi_objects.h"
#include "support/late_child.h"
#include "support/streams.h"
#include "support/system_colors.h"
#include "support/test_pane.h"

namespace sidedeck::test {

// The two edit boxes are created before and after the pane, which places it between them in the
// Tab order. The form must have an active object while the pane has the focus, and none once Tab
// has left it.
TEST_CASE("the registered control sits in a form, and takes its turn in the Tab order") {
    host::Form form;
    const HWND before = form.AddChild(L"EDIT", L"", RectAt(240, 0, 100, 20));
    TestPane pane({.bag = host::BagOf()}, &form);
    const HWND after = form.AddChild(L"EDIT", L"", RectAt(240, 30, 100, 20));
    CHECK(GetParent(pane.Window()) == form.Window());
    CHECK(IsWindowVisible(pane.Window()));
    CHECK(pane.Pixel(5, 5) != CLR_INVALID);

    Click(before, {5, 5});
    REQUIRE(GetFocus() == before);
    TypeKey(VK_TAB);
    CHECK(GetFocus() == pane.Window());
    CHECK(form.ActiveObject());
    TypeKey(VK_TAB);
    CHECK(GetFocus() == after);
    CHECK(!form.ActiveObject());
    pane.Click({5, 5});
    CHECK(GetFocus() == pane.Window());
    TypeKey(VK_TAB, VK_SHIFT);
    CHECK(GetFocus() == before);
}

// The system's own container, which offers neither ambient properties nor an extender.
HMODULE ContainerLibrary() {
    // It registers window classes, once, so it has to stay loaded.
    static const HMODULE atl = [] {
        // Giving up ownership keeps the library loaded for the rest of the process. The static
        // runs this once and also remembers a null result if the setup fails.
        const HMODULE library = LoadSystemLibrary("atl.dll").release();
        auto* const initialize = FindExport<BOOL WINAPI()>(library, "AtlAxWinInit");
        return initialize && initialize() ? library : nullptr;
    }();
    return atl;
}

TEST_CASE("the control lives in the system's own container, from creation to destruction") {
    const HMODULE atl = ContainerLibrary();
    auto* const getControl = FindExport<HRESULT WINAPI(HWND, IUnknown**)>(atl, "AtlAxGetControl");
    REQUIRE((getControl != nullptr));

    host::Form form;
    // AtlAxWin takes its window text as the name of the control to create, so this call also
    // creates the pane.
    const HWND container = form.AddChild(L"AtlAxWin", L"SidedeckXP2.Sidedeck", {0, 0, 200, 300});
    form.Show();
    ComPtr<IUnknown> object;
    REQUIRE(getControl(container, object.Put()) == S_OK);
    const auto control = Query<_Sidedeck>(object.get());
    REQUIRE(control);
    CHECK(host::Get(control, &_Sidedeck::get_Version) == L"(2.0 Build 0)");

    host::AddGroup(*control, L"news", L"News");
    std::vector<std::wstring> events;
    const auto connection = host::ListenToEvents(
        *control, [&](const host::Event& event) { events.push_back(event.Text()); });

    const HWND window = GetWindow(container, GW_CHILD);
    CHECK(IsWindowVisible(window));
    // The container grows from 200 to 240 wide, and the pane's window must follow.
    MoveWindow(container, 0, 0, 240, 320, TRUE);
    CHECK(WidthOf(WindowExtentOf(window)) == 240);
    Click(window, {100, 25});
    CHECK(std::ranges::count(events, L"HeaderClick(news)") == 1);
    CHECK(GetFocus() == window);

    // `control` still holds a reference here, so the window has to go with its container and not
    // with the last release of the object.
    DestroyWindow(container);
    CHECK_FALSE(IsWindow(window));
}

TEST_CASE("a saved pane in the system's own container polls the colours, and leaves the form be") {
    using Create =
        HRESULT WINAPI(LPCOLESTR, HWND, IStream*, IUnknown**, IUnknown**, REFIID, IUnknown*);
    auto* const create = FindExport<Create>(ContainerLibrary(), "AtlAxCreateControlEx");
    REQUIRE((create != nullptr));
    host::Form form;
    // Kept from before the pane exists, to show later that the pane did not subclass the form.
    const LONG procedure = GetWindowLongW(form.Window(), GWL_WNDPROC);
    const HWND container = form.AddChild(L"STATIC", L"", {0, 0, 200, 300});
    form.Show();
    ComPtr<IUnknown> site;
    ComPtr<IUnknown> object;
    REQUIRE(create(L"SidedeckXP2.Sidedeck", container, SavedStream(*host::CreateControl()).get(),
                   site.Put(), object.Put(), IID_NULL, nullptr) == S_OK);
    std::vector<std::wstring> events;
    const auto connection = host::ListenToEvents(
        *object, [&](const host::Event& event) { events.push_back(event.Text()); });

    CHECK(GetWindowLongW(form.Window(), GWL_WNDPROC) == procedure);
    // This message reaches the form alone and no colour has changed, so an event here would mean
    // that the pane listens to the form. The real change below has to be noticed by polling, hence
    // the wait.
    SendMessageW(form.Window(), WM_SYSCOLORCHANGE, 0, 0);
    CHECK(events.empty());
    const ScopedSystemColors changed{{COLOR_BTNFACE, RGB(10, 200, 30)}};
    CHECK(PumpUntil([&] { return !events.empty(); }));
    CHECK(events == std::vector<std::wstring>{L"DisplayUpdate()"});
    DestroyWindow(container);
}

// A host may move a parked pane into a form whose destruction has begun, and the system then
// destroys the pane's window without WM_DESTROY.
TEST_CASE("a pane that a form takes in as it is destroyed ends with the form, and leaves nothing") {
    // Runs twice: the first run absorbs objects that are created once and kept, and the second
    // must leave the GDI count where it was.
    const auto takeInAndDestroy = [] {
        FilledPane pane("G*ab#c", {{L"AcceleratorsEnabled", true}});
        host::Set(pane.Item('a'), {{L"ToolTipText", L"tip"}});
        const HWND window = pane.Window();
        pane.Hover('a');
        // Deactivation parks the pane before the form starts to go. The log is emptied afterwards,
        // so that the final check sees just what the destruction raised.
        REQUIRE(Query<IOleInPlaceObject>(&*pane)->InPlaceDeactivate() == S_OK);
        pane.TakeEvents();
        AddChildThatTakesIn(pane.Form().Window(), window);
        DestroyWindow(pane.Form().Window());

        CHECK_FALSE(IsWindow(window));
        HWND handed = nullptr;
        // The object outlives its window, and must report failure in place of a handle that is no
        // longer valid.
        CHECK(Query<IOleWindow>(&*pane)->GetWindow(&handed) == E_FAIL);
        CHECK(pane.TakeEvents() == Log{});
    };
    takeInAndDestroy();
    const int objects = LiveGdiObjects();
    takeInAndDestroy();
    CHECK(LiveGdiObjects() == objects);
}

}  // namespace sidedeck::test
