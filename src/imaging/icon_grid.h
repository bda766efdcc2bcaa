// The grid in which an icon keeps its images: a column for each size, a row for each colour depth.
#pragma once

#include <array>

namespace sidedeck {

constexpr std::array kIconSizes = {16, 24, 32, 48, 72, 96, 128, 256};
constexpr int kSizeColumns = kIconSizes.size();

// Every row but the last holds 24-bit pixels, with the key colour where the image is transparent.
constexpr int kDepthRows = 5;
constexpr int kMonochromeRow = 0;  // Never loaded from a file, and never drawn.
constexpr int kTrueColorRow = 3;
constexpr int kAlphaRow = 4;

// The column of a standard size; 0 for any other.
constexpr int SizeIndex(int pixels) {
    for (int column = 0; column < kSizeColumns; ++column) {
        if (kIconSizes[column] == pixels) return column;
    }
    return 0;
}

// 0 for a number that is no column.
constexpr int SizeFromIndex(int column) {
    return column >= 0 && column < kSizeColumns ? kIconSizes[column] : 0;
}

constexpr bool IsStdSize(int pixels) {
    return SizeFromIndex(SizeIndex(pixels)) == pixels;
}

constexpr int NearestStdSize(int pixels) {
    constexpr std::array kLimits = {23, 28, 42, 68, 92, 127, 250};
    for (int column = 0; column < kSizeColumns - 1; ++column) {
        if (pixels < kLimits[column]) return kIconSizes[column];
    }
    return kIconSizes.back();
}

constexpr int DepthIndex(int bitsPerPixel) {
    if (bitsPerPixel >= 32) return kAlphaRow;
    if (bitsPerPixel >= 16) return kTrueColorRow;
    if (bitsPerPixel >= 8) return 2;
    return bitsPerPixel >= 4 ? 1 : kMonochromeRow;
}

constexpr int ChannelsOfRow(int row) {
    return row == kAlphaRow ? 4 : 3;
}

// Each size is a multiple of 4, so no image has filler bytes at its row ends.
constexpr int BytesOfCell(int column, int row) {
    return SizeFromIndex(column) * SizeFromIndex(column) * ChannelsOfRow(row);
}

}  // namespace sidedeck
