// Pixels as they lie in a device-independent bitmap, and the work that is the same at both depths.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

#include "infra/rounding.h"

namespace sidedeck {

struct Bgr {
    BYTE blue, green, red;
    bool operator==(const Bgr&) const = default;
};

struct Bgra {
    BYTE blue, green, red, alpha;
    bool operator==(const Bgra&) const = default;
};

template <class Pixel>
constexpr COLORREF ColorOf(const Pixel& pixel) {
    return RGB(pixel.red, pixel.green, pixel.blue);
}

// Leaves the alpha alone.
template <class Pixel>
constexpr void SetColor(Pixel& pixel, COLORREF color) {
    pixel.red = GetRValue(color);
    pixel.green = GetGValue(color);
    pixel.blue = GetBValue(color);
}

template <class Pixel>
constexpr void MakeGray(Pixel& pixel) {
    const auto roundedMean = static_cast<BYTE>((pixel.red + pixel.green + pixel.blue + 1) / 3);
    pixel.red = pixel.green = pixel.blue = roundedMean;
}

// A view of pixel memory. Row 0 is the bottom row of the image.
template <class Pixel>
struct PixelRows {
    BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::span<Pixel> operator[](int row) const {
        return {reinterpret_cast<Pixel*>(bits + row * stride), static_cast<std::size_t>(width)};
    }

    template <class Action>
    void ForEach(Action action) const {
        for (int row = 0; row < height; ++row) {
            for (Pixel& pixel : (*this)[row]) action(pixel);
        }
    }
};

// Nearest-neighbour sampling that maps the first and last rows and columns onto each other.
template <class Pixel>
void SampleNearest(PixelRows<const Pixel> source, PixelRows<Pixel> target) {
    const auto ratio = [](int from, int to) { return to > 1 ? (from - 1.0) / (to - 1.0) : 0.0; };
    const double stepX = ratio(source.width, target.width);
    const double stepY = ratio(source.height, target.height);
    for (int y = 0; y < target.height; ++y) {
        const auto row = source[RoundHalfEven(y * stepY)];
        for (int x = 0; x < target.width; ++x) target[y][x] = row[RoundHalfEven(x * stepX)];
    }
}

}  // namespace sidedeck
