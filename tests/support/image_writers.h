// Small PNG and ICO writers, with zlib as the encoder. Free of Windows: the fuzzers use them too.
#pragma once

#include <string>
#include <vector>

#include "imaging/codec/png_chunks.h"

namespace sidedeck::test {

// A zlib stream, header and checksum included. The strategies are those of <zlib.h>.
ByteVector Compress(ByteSpan data, int level = 6, int strategy = 0);

struct PngChunk {
    std::string type;
    ByteVector data;
};

PngChunk HeaderChunk(const PngHeader& header);
// The signature and just these chunks.
ByteVector PngFile(const std::vector<PngChunk>& chunks);

// The image data before compression. `samples` run from the top left, at the header's depth.
// The rows take the five filters in turn.
ByteVector Scanlines(const PngHeader& header, const std::vector<unsigned>& samples);
// `extras`, such as PLTE and tRNS, go before the image data.
ByteVector WritePng(const PngHeader& header, const std::vector<unsigned>& samples,
                    std::vector<PngChunk> extras = {});
// One colour, 0xAARRGGBB, at 8 bits a sample; as RGB without alpha when it is opaque.
ByteVector SolidPng(int width, int height, std::uint32_t argb);

struct IcoEntry {
    int width;
    int height;
    // A PNG file, or what BitmapEntry makes.
    ByteVector data;
};

// `pixels` run from the top left, and are palette indices or 0xAARRGGBB values. The palette holds
// 0xRRGGBB values. Pixels beyond the end of `transparent` are opaque.
IcoEntry BitmapEntry(int width, int height, int bitCount, const std::vector<unsigned>& pixels,
                     const std::vector<unsigned>& palette = {},
                     const std::vector<bool>& transparent = {});
ByteVector WriteIco(const std::vector<IcoEntry>& entries);

}  // namespace sidedeck::test
