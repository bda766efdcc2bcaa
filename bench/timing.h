#pragma once

#include <functional>

namespace sidedeck::bench {

// Seconds that one call takes, with all its drawing done.
double Time(const std::function<void()>& work);

struct Comparison {
    double ours;
    double theirs;
};

// Each function runs one round and gives its seconds. The two take turns, so that a busy machine
// slows both alike, and the result is the median of each.
Comparison Compare(int rounds, const std::function<double()>& ours,
                   const std::function<double()>& theirs);

}  // namespace sidedeck::bench
