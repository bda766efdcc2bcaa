#pragma once

#include "infra/thread_data.h"

namespace sidedeck {

// The most bits for a pixel that count as a display of few colours.
constexpr int kLowColorDepth = 8;

// What drawing may count on, as PerThread<DisplayFlags>(). The last decision of any control on a
// thread holds for all of them.
struct DisplayFlags {
    bool g_bUseMsimg32 = false;       // The system's blending library may be used.
    bool g_bLowColorDisplay = false;  // The display has 256 colours or fewer.
};

}  // namespace sidedeck
