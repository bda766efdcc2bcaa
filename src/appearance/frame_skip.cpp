/*
 * Estimates how coarsely an animation has to run on this machine. Processor::Measure takes the
 * readings; FrameSkip picks a base from the first speed class whose clock rate is exceeded, then
 * adds to it for load, panel cost, item count and glass.
 */
#include "appearance/frame_skip.h"

#include <algorithm>

#include "infra/cpu.h"
#include "infra/rounding.h"

namespace sidedeck {
namespace {

constexpr int kFastAmdMHz = 1750;
constexpr int kFastMHz = 2000;
constexpr int kHeavyLoad = 60;

struct SpeedClass {
    int aboveMHz;
    int skip;
};
constexpr SpeedClass kSpeedClasses[] = {{2500, 1}, {2000, 2}, {1500, 3},
                                        {1000, 4}, {500, 5},  {350, 6}};

int WithPaintCost(int skip, const PaintCost& cost, bool fast, bool fastAmd) {
    skip += cost.m_lPanelExtraTop;
    if (!fast) return skip + cost.m_lPanelExtraBottom;
    if (fastAmd) return skip + RoundHalfEven(cost.m_lPanelExtraBottom / 2.5);
    // Rounds the sum, not the share: a skip of 1 and a bottom cost of 1 give 1.5 and so 2, while
    // 0.5 alone would round to 0.
    return RoundHalfEven(skip + cost.m_lPanelExtraBottom / 2.0);
}

}  // namespace

Processor Processor::Measure() {
    CCPUQuery query;
    query.StartQuery();
    const int load = query.QueryUsage();
    query.StopQuery();
    return {.mhz = modCPU::CpuMHz(), .amd = modCPU::IsAmdProcessor(), .load = load};
}

std::optional<int> FrameSkip(const Processor& processor, const PaintCost& cost, int itemCount,
                             bool onGlass) {
    const auto speed = std::ranges::find_if(kSpeedClasses, [&](const SpeedClass& candidate) {
        return processor.mhz > candidate.aboveMHz;
    });
    if (speed == std::end(kSpeedClasses)) return std::nullopt;

    const bool fast = processor.mhz > kFastMHz;
    const bool fastAmd = processor.amd && processor.mhz > kFastAmdMHz;
    int skip = fastAmd ? speed->skip - 1 : speed->skip;
    if (processor.load > kHeavyLoad) ++skip;
    skip = WithPaintCost(skip, cost, fast, fastAmd);
    skip += RoundHalfEven(itemCount / (fastAmd ? 4.0 : 3.0));
    if (fastAmd && fast && skip >= 2 && cost.m_lPanelExtraBottom == 0) --skip;
    if (onGlass) ++skip;
    // An AMD processor above 2500 MHz starts from 0, so the result needs this lower bound.
    return std::max(skip, 1);
}

}  // namespace sidedeck
