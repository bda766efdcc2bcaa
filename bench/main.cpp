// Prints what the pane costs, each figure as a ratio to something else measured in the same run.

#include <windows.h>

#include <psapi.h>
#include <zlib.h>

#include <cstdio>
#include <random>

#include "bench/subjects.h"
#include "bench/timing.h"
#include "imaging/codec/inflate.h"
#include "support/image_writers.h"

namespace sidedeck::bench {
namespace {

// An odd count gives Median a true middle sample: with 301 rounds that is index 150 of the sorted
// times.
constexpr int kDrawingRounds = 301;
constexpr int kAddingRounds = 3;
constexpr int kGroupSize = 50;

// The division drops a remainder, so items should be a multiple of kGroupSize: 10'000 gives 200
// groups of 50, and 100 gives 2.
constexpr Content InGroups(int items) {
    return {items / kGroupSize, kGroupSize};
}

constexpr Content InOneSortedGroup(int items) {
    return {1, items, true};
}

void PrintRow(const char* measure, double figure, double limit, const char* unit) {
    std::printf("%-52s %6.2f %-2s  at most %4.1f  %-4s", measure, figure, unit, limit,
                figure <= limit ? "ok" : "OVER");
}

// A ratio below 1 means that ours was the faster. The times arrive in seconds and are printed in
// milliseconds.
void Report(const char* measure, Comparison times, double limit) {
    PrintRow(measure, times.ours / times.theirs, limit, "x");
    std::printf("  (%.2f ms / %.2f ms)\n", times.ours * 1000, times.theirs * 1000);
}

template <class First, class Second>
Comparison CompareRepaints(First& first, Second& second) {
    return Compare(
        kDrawingRounds, [&] { return Time([&] { first.Repaint(); }); },
        [&] { return Time([&] { second.Repaint(); }); });
}

// This is the working set of the whole process, so only the difference between two readings says
// anything about a pane.
double MegabytesInUse() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize / 1e6;
}

// To be run first, while the heap has no freed memory to hand out again.
void MeasureMemory() {
    // The empty pane and its icon exist before the first reading, so the difference holds just
    // what FillUnseen adds.
    Pane pane(0);
    const double before = MegabytesInUse();
    pane.FillUnseen(InGroups(10'000));
    PrintRow("Memory that 10,000 items add", MegabytesInUse() - before, 20, "MB");
    std::puts("");
}

void MeasureRepaint() {
    Pane pane(0);
    BareGdi bare(1);
    ListView list(2);
    pane.Fill(kTypical);
    Report("Repaint / bare GDI", CompareRepaints(pane, bare), 2);
    Report("Repaint / list view", CompareRepaints(pane, list), 0.5);
}

// The height of a pane is fixed, so both show about a screenful. A limit of 2 for 100 times the
// items fails if the cost grows with what lies out of view.
void MeasureLongList() {
    Pane many(0);
    Pane few(1);
    many.FillUnseen(InGroups(10'000));
    few.FillUnseen(InGroups(100));
    Report("Repaint, 10,000 items / 100", CompareRepaints(many, few), 2);
    Report("Hover move, 10,000 items / 100",
           Compare(
               kDrawingRounds, [&] { return many.TimeHoverMove(); },
               [&] { return few.TimeHoverMove(); }),
           2);
}

// The limit of 15 goes with ten times the items: linear cost gives a ratio near 10, quadratic cost
// one near 100.
void MeasureAdding(const char* measure, void (Pane::*fill)(const Content&), Content many,
                   Content few) {
    const auto timeOf = [fill](Content content) {
        // Away from where the cursor was left.
        Pane pane(2);
        // Each round fills a new pane, since a second fill would start from a longer list.
        // Building and destroying that pane stay outside the timed call.
        return Time([&] { (pane.*fill)(content); });
    };
    Report(measure,
           Compare(
               kAddingRounds, [&] { return timeOf(many); }, [&] { return timeOf(few); }),
           15);
}

// Like the filtered rows of a picture: stretches of small differences, and stretches that repeat.
ByteVector PictureLikeData() {
    constexpr std::size_t kSize = 4 << 20;
    // The default seed is fixed, so each run packs and inflates the same bytes.
    std::mt19937 random;
    // The 1024 zeros at the start let the longest distance, 1024, reach back into existing data
    // from the first stretch on.
    ByteVector data(1024);
    while (data.size() < kSize) {
        const std::size_t distance = random() % 2 == 0 ? 0 : 1 + random() % 1024;
        for (std::size_t left = 4 + random() % 60; left > 0; --left) {
            // A distance shorter than the stretch reads bytes that this same loop has just added:
            // distance 1 repeats the last byte up to 63 times.
            data.push_back(distance > 0 ? data[data.size() - distance] : random() % 16);
        }
    }
    return data;
}

void MeasureInflate() {
    constexpr int kRounds = 15;
    // Inflate is given the stream without the two bytes of the zlib header, while uncompress needs
    // them.
    constexpr std::size_t kHeaderSize = 2;
    const ByteVector data = PictureLikeData();
    const ByteVector packed = test::Compress(data);
    const auto timeOf = [&](auto inflate) {
        ByteVector result;
        const double seconds = Time([&] { result = inflate(); });
        // Checked in every round but after the clock has stopped, so a wrong result ends the run
        // without adding to the time.
        if (result != data) throw std::runtime_error("Inflating gave other data");
        return seconds;
    };
    const auto ours = [&] {
        return Inflate(ByteSpan(packed).subspan(kHeaderSize), data.size()).bytes;
    };
    const auto zlib = [&] {
        ByteVector result(data.size());
        uLongf size = result.size();
        uncompress(result.data(), &size, packed.data(), packed.size());
        return result;
    };
    Report("Inflate / zlib",
           Compare(
               kRounds, [&] { return timeOf(ours); }, [&] { return timeOf(zlib); }),
           2);
}

void MeasureAll() {
    MeasureMemory();
    MeasureRepaint();
    MeasureLongList();
    MeasureAdding("Adding 1,000 items / 100, drawing on", &Pane::Fill, InGroups(1000),
                  InGroups(100));
    MeasureAdding("Adding 10,000 items / 1,000, drawing off", &Pane::FillUnseen, InGroups(10'000),
                  InGroups(1000));
    MeasureAdding("The same in one sorted group", &Pane::FillUnseen, InOneSortedGroup(10'000),
                  InOneSortedGroup(1000));
    MeasureInflate();
}

}  // namespace
}  // namespace sidedeck::bench

int main() try {
    // Without a buffer each row appears as soon as it is measured, even when the output goes to a
    // pipe.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    OleInitialize(nullptr);
    sidedeck::bench::MeasureAll();
    OleUninitialize();
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "The benchmark failed: %s\n", failure.what());
    return 1;
}
