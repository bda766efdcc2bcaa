// The chunk structure of a PNG file (ISO/IEC 15948).
#pragma once

#include <algorithm>

#include "imaging/codec/bytes.h"

namespace sidedeck {

enum class PngColorType : std::uint8_t {
    Grey = 0,
    Rgb = 2,
    Palette = 3,
    GreyAlpha = 4,
    RgbAlpha = 6,
};

// The fields of IHDR as the file has them, legal or not.
struct PngHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bitDepth = 0;
    PngColorType colorType = PngColorType::Grey;
    int compression = 0;
    int interlace = 0;

    bool IsLegal() const;
    // 0 for an unknown colour type.
    int SamplesPerPixel() const;
    int BitsPerPixel() const { return bitDepth * SamplesPerPixel(); }
    // At least 1: how far back in its row a filter looks.
    int BytesPerPixel() const { return std::max(BitsPerPixel() / 8, 1); }
};

// The spans point into the file.
struct PngChunks {
    PngHeader header;
    ByteSpan palette;
    ByteSpan transparency;
    // All IDAT chunks joined. Empty unless the file is whole up to IEND.
    ByteVector imageData;
};

bool IsPngSignature(ByteSpan file);

// Takes the chunks in any order and verifies no CRC.
PngChunks ReadPngChunks(ByteSpan file);

}  // namespace sidedeck
