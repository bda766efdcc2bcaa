// The structure of a Windows icon file.
#pragma once

#include "imaging/codec/bytes.h"

namespace sidedeck {

// Either a bitmap with its mask, or a PNG file.
struct IcoImage {
    // From 1 to 256.
    int width = 0;
    int height = 0;
    // 32 for a PNG file, which is what it decodes to.
    int bitCount = 0;

    // Four bytes a colour, and exactly as many colours as a pixel can select.
    ByteVector palette;
    // Bottom-up rows of BytesPerScanLine bytes.
    ByteVector colorBits;
    // One bit a pixel, laid out likewise. All clear for a 32-bit image that came without one.
    ByteVector maskBits;

    ByteVector png;
};

// The size of a bitmap row of so many bits, padded to whole 32-bit words.
constexpr int BytesPerScanLine(int bits) {
    return (bits + 31) / 32 * 4;
}

// Nothing when the directory is malformed, an image's bytes run past the end of the file, or the
// images ask for more than 64 MB. An image is left out when it is compressed, is not the size that
// the directory gives, or has fewer bytes than its own header calls for.
std::optional<std::vector<IcoImage>> ReadIco(ByteSpan file);

}  // namespace sidedeck
