#include "infra/scroller.h"

#include <memory>
#include <vector>

#include "probe_window.h"

namespace sidedeck {
namespace {

constexpr ScrollBar kBar = ScrollBar::Vertical;

struct ScrolledWindow : ProbeWindow {
    ScrolledWindow() {
        scroller->Create(window);
        scroller->SetOrientation(ScrollOrientation::Vertical);
        scroller->SetSmallChange(kBar, 12);
        scroller->SetMax(kBar, 500);
        scroller->SetLargeChange(kBar, 200);
        scroller->SetValue(kBar, 100);
        scroller->Change = [this](ScrollBar bar) { changes.push_back(scroller->Value(bar)); };
    }

    void Request(int code) const { SendMessageW(window, WM_VSCROLL, code, 0); }
    void Turn(short delta) const { SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0); }
    bool BarShows() const { return (GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL) != 0; }

    std::vector<int> changes;
    std::unique_ptr<CScroller> scroller = std::make_unique<CScroller>();
};

TEST_CASE_FIXTURE(ScrolledWindow, "each request that moves the bar raises one change") {
    CHECK(scroller->Max(kBar) == 500);
    for (const int code : {SB_LINEDOWN, SB_PAGEDOWN, SB_LINEUP, SB_THUMBPOSITION, SB_ENDSCROLL,
                           SB_BOTTOM, SB_LINEDOWN, SB_PAGEUP, SB_TOP, SB_LINEUP, SB_PAGEUP}) {
        Request(code);
    }
    CHECK(changes == std::vector{112, 312, 300, 500, 300, 0});
}

TEST_CASE_FIXTURE(ScrolledWindow, "a shrinking range takes the value along") {
    scroller->Change = [&](ScrollBar) {
        changes.push_back(GetScrollPos(window, SB_VERT));
        scroller->SetMax(kBar, 40);
    };
    scroller->SetMax(kBar, 40);
    // The window allows one step past Max.
    CHECK(changes == std::vector{41});
    CHECK(scroller->LargeChange(kBar) == 200);
}

TEST_CASE_FIXTURE(ScrolledWindow, "the wheel scrolls by whole notches, as the handler allows") {
    Turn(WHEEL_DELTA);
    Turn(WHEEL_DELTA / 2);
    scroller->MouseWheel = [](ScrollBar, int& amount) { amount /= 2; };
    Turn(-2 * WHEEL_DELTA);
    scroller->SetVisible(kBar, false);
    Turn(WHEEL_DELTA);
    CHECK(changes == std::vector{64, 100});
}

TEST_CASE_FIXTURE(ScrolledWindow, "the range never shows or hides a bar") {
    scroller->SetLargeChange(kBar, 0);
    scroller->SetMax(kBar, 0);
    CHECK(BarShows());

    int events = 0;
    scroller->VisibleChange = [&] { ++events; };
    scroller->SetVisible(kBar, false);
    scroller->SetMax(kBar, 900);
    CHECK_FALSE(BarShows());
    CHECK(events == 1);
}

TEST_CASE_FIXTURE(ScrolledWindow, "a press on a bar is reported") {
    std::vector<std::pair<ScrollBar, ScrollButton>> clicks;
    scroller->ScrollClick = [&](ScrollBar bar, ScrollButton button) {
        clicks.emplace_back(bar, button);
    };
    SendMessageW(window, WM_NCRBUTTONDOWN, HTBORDER, 0);
    SendMessageW(window, WM_NCRBUTTONDOWN, HTVSCROLL, 0);
    CHECK(clicks == std::vector{std::pair{kBar, ScrollButton::Right}});
}

TEST_CASE_FIXTURE(ScrolledWindow, "a scroller may be destroyed in its own event") {
    SUBCASE("Change") {
        scroller->Change = [&](ScrollBar) { scroller.reset(); };
        Request(SB_LINEDOWN);
    }
    SUBCASE("MouseWheel") {
        scroller->MouseWheel = [&](ScrollBar, int&) { scroller.reset(); };
        Turn(WHEEL_DELTA);
        CHECK(changes.empty());
    }
    SUBCASE("the resizing of its window") {
        scroller->VisibleChange = [] { FAIL_CHECK("raised by a destroyed scroller"); };
        onMessage = [&](UINT message) {
            if (message == WM_NCCALCSIZE) scroller.reset();
        };
        scroller->SetVisible(kBar, false);
        onMessage = nullptr;
    }
    CHECK_FALSE(scroller);
    CHECK(IsUnhooked());
}

}  // namespace
}  // namespace sidedeck
