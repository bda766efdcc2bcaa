#include <doctest.h>

#include "appearance/frame_skip.h"

namespace sidedeck {
namespace {

constexpr int kNoAnimation = 0;
constexpr PaintCost kPlain{};
constexpr PaintCost kWatermark{.m_lPanelExtraTop = 1};
constexpr PaintCost kTransparent{.m_lPanelExtraBottom = 2};
constexpr PaintCost kBoth{.m_lPanelExtraTop = 1, .m_lPanelExtraBottom = 2};

Processor Intel(int mhz, int load = 0) {
    return {.mhz = mhz, .amd = false, .load = load};
}

Processor Amd(int mhz) {
    return {.mhz = mhz, .amd = true, .load = 0};
}

}  // namespace

TEST_CASE("Slower, busier processors, costly panels, many items and glass show fewer frames") {
    const struct {
        Processor processor;
        PaintCost cost;
        int items;
        bool glass;
        int skip;
    } cases[] = {
        // By speed alone.
        {Intel(3000), kPlain, 0, false, 1},
        {Intel(2501), kPlain, 0, false, 1},
        {Intel(2500), kPlain, 0, false, 2},
        {Intel(1001), kPlain, 0, false, 4},
        {Intel(1000), kPlain, 0, false, 5},
        {Intel(351), kPlain, 0, false, 6},
        {Intel(350), kPlain, 0, false, kNoAnimation},
        {Intel(0), kPlain, 0, false, kNoAnimation},
        {Amd(300), kPlain, 0, false, kNoAnimation},
        // An AMD processor above 1750 MHz gets a table of its own, one below the common one.
        {Amd(2600), kPlain, 1, false, 1},  // 0 + round(1 / 4) = 0, which shows every frame.
        {Amd(2001), kPlain, 0, false, 1},
        {Amd(2000), kPlain, 0, false, 2},
        {Amd(1751), kPlain, 0, false, 2},
        {Amd(1750), kPlain, 0, false, 3},
        {Amd(1700), kPlain, 2, false, 4},  // 3 + round(2 / 3), as for any other processor.
        // A load above 60 percent.
        {Intel(3000, 61), kPlain, 0, false, 2},
        {Intel(3000, 60), kPlain, 0, false, 1},
        // Painting: above 2000 MHz the transparent panel counts half, on an AMD one 2 / 2.5.
        {Intel(1200), kBoth, 0, false, 7},
        {Intel(3000), kBoth, 0, false, 3},
        {Amd(2600), kWatermark, 6, false, 2},
        {Amd(2600), kBoth, 0, false, 2},
        // Items: a third each, a quarter on a fast AMD one, halves to even.
        {Intel(3000), kPlain, 3, false, 2},
        {Intel(1200), kPlain, 6, false, 6},
        {Intel(1200), kPlain, 5, false, 6},
        {Amd(1800), kPlain, 2, false, 2},
        {Amd(1800), kPlain, 10, false, 4},
        // A fast AMD one above 2000 MHz takes one off again, unless a transparent panel was drawn.
        {Amd(2600), kPlain, 6, false, 1},
        {Amd(2200), kPlain, 6, false, 2},
        {Amd(2600), kTransparent, 6, false, 3},
        // Glass.
        {Intel(3000), kPlain, 3, true, 3},
    };
    for (const auto& each : cases) {
        CAPTURE(&each - cases);
        CHECK(FrameSkip(each.processor, each.cost, each.items, each.glass).value_or(kNoAnimation) ==
              each.skip);
    }
}

}  // namespace sidedeck
