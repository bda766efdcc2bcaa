/*
 * Runs the animator on a hidden window and checks each frame it shows. A movement asks the fake
 * pane to repaint; that request reaches Painted, which works out the room the layout gives the
 * panel and stores it as a frame while the group moves, or as the height at rest once it stands
 * still. Scrolling is watched another way, through the scroller's Change callback, which yields
 * the series of offsets. The expected values are whole series of pixels, so a change in step
 * length, fading or frame skipping shows up at once.
 */
#include <doctest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "appearance/animator.h"
#include "model/fake_pane.h"

namespace sidedeck::test {
namespace {

constexpr int kClientHeight = 300;
constexpr int kPanel = 100;
constexpr Processor kFast{.mhz = 3000};

// Pixels, from frame to frame.
struct Series : std::vector<int> {
    using vector::vector;
};

// Series is a type of its own so that argument-dependent lookup finds this function when doctest
// prints a failed comparison; for a plain std::vector<int> it would search std instead.
doctest::String toString(const Series& series) {
    std::string text;
    for (const int value : series) text += (text.empty() ? "" : ", ") + std::to_string(value);
    return ("{" + text + "}").c_str();
}

// What one painted frame of a moving panel shows.
struct Frame {
    int height;  // The room that layout leaves for the panel.
    // Positive while the panel grows and negative while it shrinks. In the frames checked below
    // its size is the part of the panel that is out of sight: 36 pixels of room go with 64 or, at
    // 64 pixels, with -36.
    int offset;
    int alpha;
    bool operator==(const Frame&) const = default;
};

doctest::String toString(const Frame& frame) {
    return ("{" + std::to_string(frame.height) + ", " + std::to_string(frame.offset) + ", " +
            std::to_string(frame.alpha) + "}")
        .c_str();
}

// The animator on a real layout in a window 300 pixels high, over a pane that draws nothing. Links
// are 20 pixels high with 3 below each; the processor is a fast one unless a test changes it.
struct AnimatedPane {
    // The callback keeps `this`, so a pane must stay where it was built. A test that sets another
    // onRequest has to call Painted itself, or no frames are recorded.
    AnimatedPane() {
        theme.SetColorDepth(32);
        layout.Start(window.get());
        pane.onRequest = [this](const std::string& request) {
            if (request == "Repaint") Painted();
        };
    }

    // Lays the pane out before returning, so Top and HeaderHeight of the new group can be read at
    // once. Links are named after the key and a number from 1: a1, a2 and so on.
    GroupRef AddGroup(const std::wstring& key, int links) {
        const GroupRef group = pane.AddGroup(key);
        group->ItemSpacing = layout.ItemSpacing();
        for (int link = 1; link <= links; ++link) {
            pane.AddItem(group, key + std::to_wstring(link));
        }
        layout.RecalcLayout();
        return group;
    }

    void Painted() {
        // Repaints can come before both groups are there. The scrolling test never sets them, so
        // nothing is recorded for it.
        if (!group || !below) return;
        // Works back from the top of the group below. With 15 pixels before each group, a header
        // of 24 and 36 pixels of panel, that top is 15 + 24 + 36 + 15 = 90, and 90 - 15 - 15 - 24
        // gives 36 again.
        const int room = below->Top - layout.GroupOffset() - group->Top - group->HeaderHeight;
        if (!group->IsMoving()) {
            shownAtRest = room;
            return;
        }
        // The store has to stay busy for the whole movement; Run checks that it is free again
        // afterwards.
        CHECK(pane.Store().IsBusy());
        frames.push_back({room, group->AnimationOffset, group->PanelAlpha});
    }

    Series Heights() const {
        Series heights;
        for (const Frame& frame : frames) heights.push_back(frame.height);
        return heights;
    }

    // Members are built in this order and later ones are handed earlier ones, so moving a
    // declaration up or down can pass on an object that does not exist yet.
    FakePane pane;
    Settings settings;
    PaneFonts fonts;
    UniqueWindow window{
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 200, kClientHeight, {}, {}, {}, {})};
    Layout layout{settings, pane.Store(), fonts};
    Theme theme{settings, window.get()};
    PaintCost cost;
    Processor processor = kFast;
    // The processor is handed over as a function, so a speed that a test sets after construction
    // still counts.
    Animator animator{pane, settings, theme, layout, cost, [this] { return processor; }};

    // The group that moves, and one below it that shows where layout puts the panel's end.
    GroupRef group;
    GroupRef below;
    std::vector<Frame> frames;
    // Starts at -1 because 0 is a real result, the room of a collapsed panel.
    int shownAtRest = -1;
};

struct OneGroupMoving : AnimatedPane {
    explicit OneGroupMoving(int links = 0) {
        group = AddGroup(L"a", links);
        below = AddGroup(L"b", 0);
        // Holds the panel at 100 pixels however many links it has, so that the number of links
        // affects the frames painted and not the distance.
        group->PanelHeight = kPanel;
        layout.RecalcLayout();
    }

    // Sets the starting state directly and lays it out, so the movement begins from the right
    // room. AnimateGroup returns only when the movement is over, hence the checks right after it;
    // the panel is opaque again even after a collapse, whose last frame was nearly transparent.
    void Run(eExpandedState from, eExpandedState to) {
        group->ExpandableState = from;
        layout.RecalcLayout();
        animator.AnimateGroup(*group, to);
        CHECK(group->ExpandableState == to);
        CHECK_FALSE(group->IsMoving());
        CHECK(group->PanelAlpha == CGroupInternal::kOpaque);
        CHECK_FALSE(pane.Store().IsBusy());
    }
};

}  // namespace

TEST_CASE("A panel grows by a step one pixel longer each frame, up to 8, and fades in") {
    OneGroupMoving pane;
    pane.Run(eSDCollapsed, eSDExpanded);
    // Steps of 1 to 8 add up to 36, then steps of 8 lead to 92. The next one would reach 100,
    // which is painted at rest and so is not among the frames.
    CHECK(pane.Heights() == Series{1, 3, 6, 10, 15, 21, 28, 36, 44, 52, 60, 68, 76, 84, 92});
    REQUIRE(pane.frames.size() == 15);
    // Alpha is 255 times the height over 100, cut to a whole number: 1 pixel gives 2.55 and so 2,
    // 36 pixels give 91.8 and so 91.
    CHECK(pane.frames[0] == Frame{1, 99, 2});
    CHECK(pane.frames[7] == Frame{36, 64, 91});
    CHECK(pane.frames[14] == Frame{92, 8, 234});
    CHECK(pane.shownAtRest == kPanel);
}

TEST_CASE("A panel shrinks the same way, and fades out") {
    OneGroupMoving pane;
    pane.Run(eSDExpanded, eSDCollapsed);
    // Each height is 100 less the one in the growing series: 100 - 1, 100 - 3, 100 - 6.
    CHECK(pane.Heights() == Series{99, 97, 94, 90, 85, 79, 72, 64, 56, 48, 40, 32, 24, 16, 8});
    REQUIRE(pane.frames.size() == 15);
    CHECK(pane.frames[0] == Frame{99, -1, 252});
    CHECK(pane.frames[7] == Frame{64, -36, 163});
    CHECK(pane.frames[14] == Frame{8, -92, 20});
    CHECK(pane.shownAtRest == 0);
}

TEST_CASE("Frames that are slow to paint cut a movement short, and it still ends in place") {
    constexpr DWORD kSlowFrameMs = 400;
    OneGroupMoving pane;
    // Records the frame before sleeping, and sleeps only while the group moves, so the repaint at
    // rest costs no time.
    pane.pane.onRequest = [&](const std::string& request) {
        if (request != "Repaint") return;
        pane.Painted();
        if (pane.group->IsMoving()) Sleep(kSlowFrameMs);
    };
    pane.Run(eSDCollapsed, eSDExpanded);
    // The number depends on real time, so only an upper bound is checked. All 15 frames would mean
    // six seconds of sleep.
    CHECK(pane.frames.size() <= 3);
    CHECK(pane.shownAtRest == kPanel);
}

TEST_CASE("Of a group with 3 items a fast processor paints every second frame") {
    OneGroupMoving pane(3);
    pane.Run(eSDCollapsed, eSDExpanded);
    // These are the second, fourth, sixth and further heights of the full series, so the steps
    // between them are still taken but not shown.
    CHECK(pane.Heights() == Series{3, 10, 21, 36, 52, 68, 84});
    CHECK(pane.shownAtRest == kPanel);
}

TEST_CASE("Without animation a group goes straight to its end") {
    const struct {
        const char* why;
        int links;
        void (*change)(AnimatedPane&);
    } cases[] = {
        {"Animate is off", 0, [](AnimatedPane& pane) { pane.settings.m_bNoAnimate = true; }},
        {"drawing is off", 0, [](AnimatedPane& pane) { pane.settings.m_bAllowDrawing = false; }},
        {"256 colours", 0, [](AnimatedPane& pane) { pane.theme.SetColorDepth(8); }},
        {"350 MHz", 0, [](AnimatedPane& pane) { pane.processor.mhz = 350; }},
        {"no speed known", 0, [](AnimatedPane& pane) { pane.processor.mhz = 0; }},
        {"51 items", 51, [](AnimatedPane&) {}},
    };
    // A new pane for each case keeps one case's change out of the next.
    for (const auto& each : cases) {
        CAPTURE(each.why);
        OneGroupMoving pane(each.links);
        each.change(pane);
        pane.Run(eSDCollapsed, eSDExpanded);
        // Repaints at rest may still come; what must not come is one during a movement.
        CHECK(pane.frames.empty());
    }
}

TEST_CASE("A group or an item is scrolled into view in steps that grow by one pixel") {
    AnimatedPane pane;
    const GroupRef shortGroup = pane.AddGroup(L"a", 2);
    const GroupRef tall = pane.AddGroup(L"b", 30);
    const GroupRef last = pane.AddGroup(L"c", 5);
    // A header is 24 pixels high and 15 lie before each group; a panel has 12 and 23 for each link.
    constexpr int kTallTop = 15 + 24 + (12 + 2 * 23) + 15;
    constexpr int kLastTop = kTallTop + 24 + (12 + 30 * 23) + 15;
    // The last group's bottom and the room after it at the bottom of the client area.
    constexpr int kEnd = kLastTop + 24 + (12 + 5 * 23) + 15 - kClientHeight;
    // The twentieth link, as far below the top as a first link lies below its header.
    constexpr int kTwentieth = kTallTop + 24 + (6 + 19 * 23) - 6;
    // Checks the figures against the layout first, so that changed metrics fail here and not in
    // every case below. They come to 112 for kTallTop, 853 for kLastTop, 719 for kEnd and 573 for
    // kTwentieth.
    REQUIRE(tall->HeaderHeight == 24);
    REQUIRE(shortGroup->Top == 15);
    REQUIRE(tall->Top == kTallTop);
    REQUIRE(last->Top == kLastTop);
    REQUIRE(pane.layout.Scroller().Max(ScrollBar::Vertical) == kEnd);
    Animator& animator = pane.animator;
    // ItemAt counts from 1, so 19 links lie above this one, as kTwentieth assumes.
    const ItemID twentieth = tall->ItemAt(20)->ID;
    const ItemID second = tall->ItemAt(2)->ID;

    const struct {
        const char* what;
        int from;
        bool drawing;
        std::function<void()> scroll;
        int firstStep;  // 0: straight to the end.
        int to;
    } cases[] = {
        {"a short group below the view", 0, true, [&] { animator.EnsureGroupVisible(last->ID); }, 6,
         kEnd},
        {"a tall group below", 0, true, [&] { animator.EnsureGroupVisible(tall->ID); }, 6,
         kTallTop},
        {"a tall group above", kEnd, true, [&] { animator.EnsureGroupVisible(tall->ID); }, -6,
         kTallTop},
        {"a group in view", 0, true, [&] { animator.EnsureGroupVisible(shortGroup->ID); }, 0, 0},
        {"without drawing", 0, false, [&] { animator.EnsureGroupVisible(last->ID); }, 0, kEnd},
        {"an item below the view", 0, true, [&] { animator.ScrollItemIntoView(*tall, twentieth); },
         5, kTwentieth},
        {"an item above", kEnd, true, [&] { animator.ScrollItemIntoView(*tall, twentieth); }, -5,
         kTwentieth},
        {"an item in view", 0, true, [&] { animator.ScrollItemIntoView(*tall, second); }, 0, 0},
    };
    for (const auto& each : cases) {
        CAPTURE(each.what);
        // Goes to the start before the callback is set, so that this jump is not taken for a step.
        pane.layout.ScrollTo(each.from);
        pane.settings.m_bAllowDrawing = each.drawing;
        Series offsets;
        pane.layout.Scroller().Change = [&](ScrollBar) {
            offsets.push_back(pane.layout.ScrollOffset());
        };
        each.scroll();
        // The callback refers to `offsets`, which ends with this pass of the loop, so it must be
        // gone before the next ScrollTo.
        pane.layout.Scroller().Change = nullptr;

        CHECK(pane.layout.ScrollOffset() == each.to);
        if (each.to == each.from) {
            CHECK(offsets.empty());
        } else if (each.firstStep == 0) {
            CHECK(offsets == Series{each.to});
        } else {
            // Each step is one pixel longer than the one before, but the last only reaches the end.
            Series steps;
            for (int offset = each.from; const int next : offsets) {
                // Pushes the distance from the previous offset and moves on to the new one:
                // offsets 6, 13, 21 from 0 give steps 6, 7, 8.
                steps.push_back(next - std::exchange(offset, next));
            }
            // With only two steps the loop below would compare nothing, since it leaves out the
            // last.
            REQUIRE(steps.size() > 2);
            CHECK(steps[0] == each.firstStep);
            const int growth = each.firstStep > 0 ? 1 : -1;
            for (std::size_t step = 1; step + 1 < steps.size(); ++step) {
                CHECK(steps[step] == steps[step - 1] + growth);
            }
            // From 0 to 719 the steps 6 to 37 add up to 688, so the last one is 31 and not 38.
            CHECK(std::abs(steps.back()) <= std::abs(steps[steps.size() - 2]) + 1);
            CHECK(offsets.back() == each.to);
        }
    }
}

}  // namespace sidedeck::test
