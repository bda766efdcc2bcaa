// The PNG decoder: every colour type and bit depth, interlaced or not.
#pragma once

#include "imaging/codec/png_chunks.h"

namespace sidedeck {

// A small file can describe a valid image that would fill a 32-bit host's address space. No icon
// comes near this bound, and it keeps every size in the decoder within 31 bits.
inline constexpr std::int64_t kMostPngPixels = 4096 * 4096;

struct PngImage {
    // Filled as far as the file could be read, even when there are no pixels.
    PngHeader header;
    // 0xAARRGGBB with straight alpha, top row first; opaque where the file has no transparency.
    // Empty when the file is malformed, incomplete or too large.
    std::vector<std::uint32_t> pixels;
};

PngImage DecodePng(ByteSpan file);

}  // namespace sidedeck
