/*
 * Resizes 24-bit surfaces by nearest pixel or by bilinear blending, and greys them, while keeping
 * the key colour intact as the mark of transparency. For each target pixel the bilinear path finds
 * two source rows and two source columns, blends between the rows first and then between the
 * columns. The source surface is only read.
 */
#include "imaging/dib24.h"

#include <algorithm>

namespace sidedeck {
namespace {

// A place between two neighbouring rows or columns of the source.
struct Between {
    int first;
    int second;
    double fraction;
};

// The step divides by the target size, so the last index stays short of the last source pixel.
// From 5 pixels to 8 the step is 0.5, and index 3 lies at 1.5, halfway between pixels 1 and 2.
// With a source of one pixel both neighbours are pixel 0.
Between Locate(int index, int sourceSize, int targetSize) {
    const float step = static_cast<float>(sourceSize - 1) / static_cast<float>(targetSize);
    const float place = static_cast<float>(index) * step;
    const int last = sourceSize - 1;
    const int first = std::min(static_cast<int>(place), last);
    return {first, std::min(first + 1, last), place - static_cast<float>(first)};
}

Bgr Interpolate(Bgr a, Bgr b, double fraction) {
    const auto mix = [fraction](BYTE from, BYTE to) {
        return static_cast<BYTE>(RoundHalfEven((1 - fraction) * from + fraction * to));
    };
    return {mix(a.blue, b.blue), mix(a.green, b.green), mix(a.red, b.red)};
}

}  // namespace

void CDib24::GrayScale() {
    Rows().ForEach([](Bgr& pixel) {
        if (ColorOf(pixel) != kKeyColor) MakeGray(pixel);
    });
}

std::optional<CDib24> CDib24::ResizeNearest(int width, int height) const {
    CDib24 resized;
    if (IsEmpty() || !resized.Create(width, height)) return std::nullopt;
    SampleNearest(Rows(), resized.Rows());
    return resized;
}

std::optional<CDib24> CDib24::Resample(int height, int width, COLORREF key) const {
    CDib24 resampled;
    if (IsEmpty() || !resampled.Create(width, height)) return std::nullopt;
    // Blending would soften even an equal size, since 16 to 16 pixels gives a step of 15/16, so
    // this case is a plain copy.
    if (width == Width() && height == Height()) {
        resampled.LoadFromDC(hDC());
    } else {
        ResampleBilinear(resampled, key);
    }
    return resampled;
}

void CDib24::ResampleBilinear(CDib24& target, COLORREF key) const {
    if (IsEmpty()) return;
    const auto from = Rows();
    const auto to = target.Rows();
    const auto isKey = [key](auto... pixels) { return ((ColorOf(pixels) == key) || ...); };
    for (int y = 0; y < to.height; ++y) {
        const Between row = Locate(y, from.height, to.height);
        const auto below = from[row.first];
        const auto above = from[row.second];
        for (int x = 0; x < to.width; ++x) {
            const auto [first, second, fraction] = Locate(x, from.width, to.width);
            const Bgr left = Interpolate(below[first], above[first], row.fraction);
            const Bgr right = Interpolate(below[second], above[second], row.fraction);
            // A key pixel among the four neighbours counts even when its weight is 0.
            if (isKey(below[first], above[first], below[second], above[second], left, right)) {
                SetColor(to[y][x], kKeyColor);
            } else {
                to[y][x] = Interpolate(left, right, fraction);
            }
        }
    }
}

}  // namespace sidedeck
