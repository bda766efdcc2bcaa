#pragma once

#include <optional>

#include "appearance/panel_painter.h"

namespace sidedeck {

struct Processor {
    int mhz = 0;
    bool amd = false;
    int load = 0;  // In percent.

    static Processor Measure();
};

// Every how many frames of an animation one is shown. Nothing for a processor too slow to animate.
std::optional<int> FrameSkip(const Processor& processor, const PaintCost& cost, int itemCount,
                             bool onGlass);

}  // namespace sidedeck
