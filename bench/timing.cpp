/*
 * Times work with the performance counter and sets two candidates against each other. Compare
 * alternates single rounds and reduces each side to its median.
 */
#include "bench/timing.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace sidedeck::bench {
namespace {

double Now() {
    LARGE_INTEGER count{};
    LARGE_INTEGER frequency{};
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Sorts its own copy. It needs at least one sample, and of an even number it takes the upper
// middle.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

}  // namespace

double Time(const std::function<void()>& work) {
    const double start = Now();
    work();
    // GDI batches drawing calls, so unflushed work would escape the clock.
    GdiFlush();
    return Now() - start;
}

Comparison Compare(int rounds, const std::function<double()>& ours,
                   const std::function<double()>& theirs) {
    std::vector<double> ourSamples;
    std::vector<double> theirSamples;
    for (int round = 0; round < rounds; ++round) {
        ourSamples.push_back(ours());
        theirSamples.push_back(theirs());
    }
    return {Median(ourSamples), Median(theirSamples)};
}

}  // namespace sidedeck::bench
