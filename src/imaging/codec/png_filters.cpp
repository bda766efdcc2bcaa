#include "imaging/codec/png_filters.h"

#include <cstdlib>

namespace sidedeck {
namespace {

enum class Filter { None, Sub, Up, Average, Paeth };

int PaethPredictor(int left, int up, int upperLeft) {
    const int estimate = left + up - upperLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpperLeft = std::abs(estimate - upperLeft);
    if (toLeft <= toUp && toLeft <= toUpperLeft) return left;
    return toUp <= toUpperLeft ? up : upperLeft;
}

}  // namespace

void UnfilterRow(std::span<std::uint8_t> row, int filterType, ByteSpan previous,
                 std::size_t bytesPerPixel) {
    const auto add = [=](auto predict) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int left = i < bytesPerPixel ? 0 : row[i - bytesPerPixel];
            const int upperLeft = i < bytesPerPixel ? 0 : previous[i - bytesPerPixel];
            row[i] += predict(left, previous[i], upperLeft);
        }
    };
    switch (static_cast<Filter>(filterType)) {
        case Filter::None: break;
        case Filter::Sub: add([](int left, int, int) { return left; }); break;
        case Filter::Up: add([](int, int up, int) { return up; }); break;
        case Filter::Average: add([](int left, int up, int) { return (left + up) / 2; }); break;
        case Filter::Paeth: add(PaethPredictor); break;
    }
}

}  // namespace sidedeck
