#include <algorithm>

#include "infra/geometry.h"
#include "infra/optional_apis.h"
#include "support/test_pane.h"

namespace sidedeck::test {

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

TEST_CASE("the control lives in the system's own container, from creation to destruction") {
    // It registers window classes, so it has to stay loaded.
    const HMODULE atl = LoadSystemLibrary("atl.dll").release();
    auto* const initialize = FindExport<BOOL WINAPI()>(atl, "AtlAxWinInit");
    auto* const getControl = FindExport<HRESULT WINAPI(HWND, IUnknown**)>(atl, "AtlAxGetControl");
    REQUIRE((initialize && getControl && initialize()));

    host::Form form;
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
    MoveWindow(container, 0, 0, 240, 320, TRUE);
    CHECK(WidthOf(WindowExtentOf(window)) == 240);
    Click(window, {100, 25});
    CHECK(std::ranges::count(events, L"HeaderClick(news)") == 1);
    CHECK(GetFocus() == window);

    DestroyWindow(container);
    CHECK_FALSE(IsWindow(window));
}

}  // namespace sidedeck::test
