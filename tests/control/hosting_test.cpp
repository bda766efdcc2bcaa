#include "infra/geometry.h"
#include "support/test_pane.h"

namespace sidedeck::test {

TEST_CASE("The registered control sits in a form, and takes its turn in the Tab order") {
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

}  // namespace sidedeck::test
