// Making surfaces from lists of pixels and back, in reading order: from the top left.
#pragma once

#include <doctest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "imaging/dib24.h"
#include "imaging/dib32.h"
#include "imaging/icon_bytes.h"
#include "infra/display_flags.h"
#include "infra/scoped.h"

namespace sidedeck::test {

// 0xAARRGGBB values. A 24-bit surface has no alpha.
struct Pixels : std::vector<unsigned> {
    using vector::vector;
};

inline doctest::String toString(const Pixels& pixels) {
    doctest::String text;
    for (const unsigned pixel : pixels) {
        char digits[10];
        std::snprintf(digits, sizeof digits, "%08X ", pixel);
        text += digits;
    }
    return text;
}

constexpr unsigned kKey = 0xFE03FD;

template <class Surface = CDib32>
Surface SurfaceWith(int width, const Pixels& pixels) {
    Surface surface(width, static_cast<int>(pixels.size()) / width);
    const auto rows = surface.Rows();
    for (int i = 0; i < std::ssize(pixels); ++i) {
        auto& pixel = rows[rows.height - 1 - i / width][i % width];
        std::memcpy(&pixel, &pixels[i], sizeof pixel);
    }
    return surface;
}

template <class Surface>
Pixels PixelsOf(const Surface& surface) {
    Pixels pixels;
    const auto rows = surface.Rows();
    for (int row = rows.height - 1; row >= 0; --row) {
        for (const auto& pixel : rows[row]) {
            std::memcpy(&pixels.emplace_back(), &pixel, sizeof pixel);
        }
    }
    return pixels;
}

// Gives a cell of an icon one colour.
inline void FillCell(CIconBytes& icon, int size, int row, unsigned pixel) {
    icon.StoreBytesFromDC(SizeIndex(size), row,
                          SurfaceWith(size, Pixels(size * size, pixel)).hDC());
}

[[nodiscard]] inline ScopedValue<bool> UseSystemBlend(bool use) {
    return {PerThread<DisplayFlags>().g_bUseMsimg32, use};
}

}  // namespace sidedeck::test
