#include "filled_pane.h"
#include "infra/geometry.h"
#include "support/system_colors.h"

namespace sidedeck::test {
namespace {

const Log kOneUpdate{"DisplayUpdate()"};

void Announce(const host::Form& form, UINT message = WM_SYSCOLORCHANGE) {
    SendMessageW(form.Window(), message, 0, 0);
}

TEST_CASE("each change that the form hears of raises one DisplayUpdate") {
    TestPane pane;
    pane.Form().onMessage = [](UINT message, WPARAM, LPARAM) {
        return message == WM_SETTINGCHANGE ? std::optional<LRESULT>(77) : std::nullopt;
    };
    for (const UINT message : {WM_DISPLAYCHANGE, WM_SYSCOLORCHANGE, WM_THEMECHANGED}) {
        Announce(pane.Form(), message);
        CHECK(pane.TakeEvents() == kOneUpdate);
    }
    CHECK(SendMessageW(pane.Form().Window(), WM_SETTINGCHANGE, 0, 0) == 77);
    CHECK(pane.TakeEvents() == kOneUpdate);

    TestPane fresh({}, nullptr);
    Announce(fresh.Form());
    CHECK(fresh.TakeEvents() == Log{});
}

TEST_CASE("a pane on a plain form hears of changes from it, and elsewhere polls the colours") {
    const struct {
        const char* place;
        host::SiteOptions options;
        bool polls;
    } cases[] = {
        {"a plain form", {}, false},
        {"an MDI child",
         {.parent = host::MakeLateBound({host::Constant(L"MDIChild", Variant(true))})},
         true},
        {"a parent of no known kind", {.parent = host::MakeLateBound({})}, true},
        {"a container without an extender", {.extender = false}, true},
    };
    for (const auto& [place, options, polls] : cases) {
        INFO(std::string(place));
        host::Form form;
        const LONG procedure = GetWindowLongW(form.Window(), GWL_WNDPROC);
        host::SiteOptions saved = options;
        saved.bag = host::BagOf({{L"Style", eSDClassic}});
        FilledPane pane("Aa", saved, &form);
        CHECK((GetWindowLongW(form.Window(), GWL_WNDPROC) == procedure) == polls);
        Announce(form);
        CHECK(pane.TakeEvents() == (polls ? Log{} : kOneUpdate));

        COLORREF header = CLR_INVALID;
        pane.onEvent = [&](const host::Event&) { header = pane.Pixel(150, pane.At('A').y); };
        const ScopedSystemColors changed{{COLOR_BTNFACE, RGB(10, 200, 30)}};
        CHECK(PumpUntil([&] { return header != CLR_INVALID; }));
        CHECK(header == RGB(10, 200, 30));
        CHECK(pane.TakeEvents() == kOneUpdate);
        pane.Close();
    }
}

TEST_CASE("the poll reports a change once") {
    host::Form form;
    TestPane pane({.bag = host::BagOf(), .parent = host::MakeLateBound({})}, &form);
    const ScopedSystemColors changed{{COLOR_HIGHLIGHT, RGB(1, 2, 3)}};
    REQUIRE(PumpUntil([&] { return pane.TakeEvents() == kOneUpdate; }));

    // A timer that is set now and takes longer than the poll ticks after the poll's next tick.
    bool pollHasTicked = false;
    form.onMessage = [&](UINT message, WPARAM, LPARAM) {
        pollHasTicked |= message == WM_TIMER;
        return std::nullopt;
    };
    SetTimer(form.Window(), 1, 1400, nullptr);
    REQUIRE(PumpUntil([&] { return pollHasTicked; }));
    form.onMessage = nullptr;
    CHECK(pane.TakeEvents() == Log{});
}

TEST_CASE("two panes leave one form in either order") {
    for (const int leaving : {0, 1}) {
        CAPTURE(leaving);
        host::Form form;
        const LONG procedure = GetWindowLongW(form.Window(), GWL_WNDPROC);
        FilledPane panes[] = {
            {"Aa", {.bag = host::BagOf()}, &form},
            {"Aa", {.area = RectAt(240, 0, 220, 400), .bag = host::BagOf()}, &form},
        };
        FilledPane& staying = panes[1 - leaving];
        panes[leaving].Close();
        Announce(form);
        staying.Click(staying.At('a'));
        CHECK(staying.TakeActions() == Log{"DisplayUpdate()", "ItemClick(a)"});

        staying.Close();
        Announce(form);
        Announce(form);
        CHECK(IsWindowUnicode(form.Window()));
        CHECK(GetWindowLongW(form.Window(), GWL_WNDPROC) == procedure);
    }
}

}  // namespace
}  // namespace sidedeck::test
