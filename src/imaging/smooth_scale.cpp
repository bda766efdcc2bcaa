/*
 * Scales 32-bit images by one of three methods, which ScaleSmooth chooses from the sizes.
 * Enlarging computes each target pixel from the source pixels beneath it. Reducing by a whole
 * number averages separate blocks, while any other reduction spreads each source pixel over the
 * target pixels it overlaps and divides the totals at the end. In all three, a pixel with alpha 0
 * adds no colour. The target's sides must be above 0, because the choice itself divides by them.
 */
#include "imaging/smooth_scale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace sidedeck {
namespace {

using Source = PixelRows<const Bgra>;
using Target = PixelRows<Bgra>;
using Wide = std::int64_t;

struct Sums {
    Wide blue = 0, green = 0, red = 0, alpha = 0;
};

BYTE Capped(Wide value) {
    return static_cast<BYTE>(std::min<Wide>(value, 255));
}

// The colour is the premultiplied mean of the pixels that show at all.
Bgra AverageBlock(Source source, int left, int bottom, int width, int height) {
    Sums sums;
    Wide showing = 0;
    for (int y = bottom; y < bottom + height; ++y) {
        for (const Bgra& pixel : source[y].subspan(left, width)) {
            if (pixel.alpha == 0) continue;
            sums.blue += pixel.blue * pixel.alpha / 255;
            sums.green += pixel.green * pixel.alpha / 255;
            sums.red += pixel.red * pixel.alpha / 255;
            sums.alpha += pixel.alpha;
            ++showing;
        }
    }
    if (showing == 0) return {};
    // Colour is divided by the showing pixels, alpha by the whole block. One opaque pixel of blue
    // 200 among three invisible ones gives blue 200 and alpha 255 / 4 = 63.
    return {Capped(sums.blue / showing), Capped(sums.green / showing), Capped(sums.red / showing),
            Capped(sums.alpha / (width * height))};
}

void ReduceByBlocks(Source source, Target target) {
    // Both divisions must come out even, as ScaleSmooth ensures; a remainder would leave source
    // pixels at the edge unread.
    const int width = source.width / target.width;
    const int height = source.height / target.height;
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            target[y][x] = AverageBlock(source, x * width, y * height, width, height);
        }
    }
}

// The part of a source row or column that falls into one target row or column.
struct Share {
    int index;
    float weight;
};

// A reduced pixel touches two target pixels at most in each direction.
std::array<Share, 2> SharesOf(int index, int sourceWidth, int targetWidth) {
    // From 48 to 32, a source pixel covers 0.667 of a target pixel. Index 1 starts at 0.667 and
    // reaches 0.333 into the next, so each of the two gets a weight of 0.5.
    const auto extent = static_cast<float>(static_cast<double>(targetWidth) / sourceWidth);
    const auto start = static_cast<float>(static_cast<double>(index) * targetWidth / sourceWidth);
    const int first = static_cast<int>(start);
    const float overhang = start + extent - static_cast<float>(first + 1);
    const float weight = overhang > 0 ? 1 - overhang / extent : 1;
    return {{{first, weight}, {first + 1, 1 - weight}}};
}

void AddWeighted(Sums& sums, Bgra pixel, float weight) {
    if (pixel.alpha == 0 || weight == 0) return;
    const auto add = [weight](Wide& sum, BYTE channel) {
        // The total is rounded after each addition, not once at the end, so the order of the
        // pixels can affect it: 10 plus 5 at weight 0.5 is 12.5 and becomes 12.
        sum = RoundHalfEven(static_cast<double>(sum) + channel * weight);
    };
    add(sums.blue, pixel.blue);
    add(sums.green, pixel.green);
    add(sums.red, pixel.red);
    add(sums.alpha, pixel.alpha);
}

void ReduceByFractions(Source source, Target target) {
    std::vector<Sums> sums(static_cast<std::size_t>(target.width) * target.height);
    const auto spread = [&](Bgra pixel, Share row, int x) {
        for (const Share column : SharesOf(x, source.width, target.width)) {
            // The second share of the last pixel can lie past the edge. Its index would fall into
            // the next row of totals, or beyond the last one.
            if (row.index >= target.height || column.index >= target.width) continue;
            AddWeighted(sums[row.index * target.width + column.index], pixel,
                        column.weight * row.weight);
        }
    };
    for (int y = 0; y < source.height; ++y) {
        for (const Share row : SharesOf(y, source.width, target.width)) {
            for (int x = 0; x < source.width; ++x) spread(source[y][x], row, x);
        }
    }

    const auto mean = [&](Wide sum) {
        // Divides by the source area behind one target pixel, 1.5 * 1.5 from 48 to 32. Each
        // division drops its fraction: 574 becomes 382, then 254.
        return Capped(sum * target.width / source.width * target.width / source.width);
    };
    // ForEach goes through the rows from 0 and each row from the left, the order in which the
    // totals are indexed.
    auto next = sums.begin();
    target.ForEach([&](Bgra& pixel) {
        const Sums& sum = *next++;
        pixel = {mean(sum.blue), mean(sum.green), mean(sum.red), mean(sum.alpha)};
    });
}

// An enlarged pixel draws on two source pixels at most in each direction. The weights sum to 1.
std::array<Share, 2> SourcesOf(int index, int sourceSize, int targetSize) {
    // Positions are counted in units of 1 / targetSize of a source pixel, which keeps them whole.
    // From 2 to 3, index 1 starts at 2 and covers one unit of pixel 0 out of two, so both pixels
    // weigh 0.5.
    const Wide start = Wide{index} * sourceSize;
    const auto first = static_cast<int>(start / targetSize);
    const Wide covered = std::min<Wide>(Wide{first + 1} * targetSize - start, sourceSize);
    const float weight = static_cast<float>(covered) / static_cast<float>(sourceSize);
    // At the far edge the second index repeats the last pixel instead of leaving the source.
    return {{{first, weight}, {std::min(first + 1, sourceSize - 1), 1 - weight}}};
}

// Colours are weighted by their alpha, so that invisible pixels leave no fringe.
Bgra EnlargedPixel(Source source, Target target, int x, int y) {
    double blue = 0, green = 0, red = 0, alpha = 0;
    for (const Share row : SourcesOf(y, source.height, target.height)) {
        for (const Share column : SourcesOf(x, source.width, target.width)) {
            const Bgra pixel = source[row.index][column.index];
            // As the shares sum to 1, the total of these weights is the new alpha, and dividing by
            // it restores the colour. Half an opaque blue 200 and half an invisible pixel give
            // blue 200 and alpha 127.5, rounded to 128.
            const double weight = double{row.weight} * column.weight * pixel.alpha;
            blue += pixel.blue * weight;
            green += pixel.green * weight;
            red += pixel.red * weight;
            alpha += weight;
        }
    }
    if (alpha == 0) return {};
    const auto channel = [](double value) { return Capped(RoundHalfEven(value)); };
    return {channel(blue / alpha), channel(green / alpha), channel(red / alpha), channel(alpha)};
}

void Enlarge(Source source, Target target) {
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) target[y][x] = EnlargedPixel(source, target, x, y);
    }
}

}  // namespace

void ScaleSmooth(Source source, Target target) {
    // The width alone decides between enlarging and reducing. For square images, 48 to 16 goes by
    // blocks of 3, and 48 to 32 by fractions.
    if (target.width > source.width) {
        Enlarge(source, target);
    } else if (source.width % target.width == 0 && source.height % target.height == 0) {
        ReduceByBlocks(source, target);
    } else {
        ReduceByFractions(source, target);
    }
}

}  // namespace sidedeck
