/*
 * Builds PNG and ICO files in memory, byte by byte, for tests that need images of a known content.
 * For a PNG, Scanlines packs and filters the samples, Compress deflates them, and PngFile frames
 * the chunks with lengths and checksums. For an ICO, BitmapEntry lays out a bitmap with its mask,
 * and WriteIco puts the directory before the images. Both paths share Pack, which differs only in
 * byte order: PNG is big-endian, ICO little-endian.
 */
#include "support/image_writers.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace sidedeck::test {
namespace {

// The pass that holds each pixel of an 8 x 8 block.
constexpr const char* kAdam7[] = {"16462646", "77777777", "56565656", "77777777",
                                  "36463646", "77777777", "56565656", "77777777"};

void Append(ByteVector& to, ByteSpan bytes) {
    for (const std::uint8_t byte : bytes) to.push_back(byte);
}

void AppendLittle(ByteVector& to, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) to.push_back(value >> 8 * i);
}

void AppendBig(ByteVector& to, std::uint32_t value, int size) {
    for (int i = size - 1; i >= 0; --i) to.push_back(value >> 8 * i);
}

// Values smaller than a byte fill it from the highest bit down.
ByteVector Pack(std::span<const unsigned> values, int bits, decltype(AppendBig) appendWhole) {
    ByteVector bytes;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (bits >= 8) {
            appendWhole(bytes, values[i], bits / 8);
            continue;
        }
        // With 2 bits a value, 3 and 1 are shifted by 6 and 4 and make 0xD0. Unused low bits of
        // the last byte stay zero.
        const int used = i * bits % 8;
        if (used == 0) bytes.push_back(0);
        bytes.back() |= values[i] << (8 - bits - used);
    }
    return bytes;
}

void AppendFiltered(ByteVector& to, int filter, ByteSpan row, ByteSpan above, std::size_t step) {
    to.push_back(filter);
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int a = i >= step ? row[i - step] : 0;
        const int b = above[i];
        const int c = i >= step ? above[i - step] : 0;
        // On a tie the first in the list wins, and PNG prescribes this order. With a = 0, b = 3, c
        // = 2 the estimate is 1; a and c are both one away, and a is taken.
        const int nearest = std::min({a, b, c}, [estimate = a + b - c](int one, int other) {
            return std::abs(estimate - one) < std::abs(estimate - other);
        });
        const int predictions[] = {0, a, b, (a + b) / 2, nearest};
        // The difference wraps at a byte, as decoders expect: 5 - 10 is stored as 251.
        to.push_back(row[i] - predictions[filter]);
    }
}

void AppendBitmapRows(ByteVector& to, std::span<const unsigned> pixels, int width, int bits) {
    // Bitmaps store the bottom row first, so rows are taken from the end. The pixel count must be
    // a multiple of the width. Padding goes by the size of the whole buffer, so that must be a
    // multiple of 4 on entry.
    for (; !pixels.empty(); pixels = pixels.first(pixels.size() - width)) {
        Append(to, Pack(pixels.last(width), bits, AppendLittle));
        while (to.size() % 4 != 0) to.push_back(0);
    }
}

}  // namespace

ByteVector Compress(ByteSpan data, int level, int strategy) {
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS, 8, strategy);
    // The buffer must hold the whole result, because deflate is called only once; anything short
    // of Z_STREAM_END is an error.
    ByteVector packed(deflateBound(&stream, data.size()) + data.size() / 4 + 64);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = data.size();
    stream.next_out = packed.data();
    stream.avail_out = packed.size();
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("zlib could not compress the data");
    return packed;
}

PngChunk HeaderChunk(const PngHeader& header) {
    ByteVector data;
    AppendBig(data, header.width, 4);
    AppendBig(data, header.height, 4);
    for (const int field : {header.bitDepth, static_cast<int>(header.colorType), header.compression,
                            0, header.interlace}) {
        data.push_back(field);
    }
    return {"IHDR", data};
}

ByteVector PngFile(const std::vector<PngChunk>& chunks) {
    ByteVector file{137, 80, 78, 71, 13, 10, 26, 10};
    for (const PngChunk& chunk : chunks) {
        ByteVector body(chunk.type.begin(), chunk.type.end());
        Append(body, chunk.data);
        // The length counts the data alone, while the checksum covers type and data. For IEND that
        // is length 0 and a checksum over four bytes.
        AppendBig(file, chunk.data.size(), 4);
        Append(file, body);
        AppendBig(file, crc32(0, body.data(), body.size()), 4);
    }
    return file;
}

ByteVector Scanlines(const PngHeader& header, const std::vector<unsigned>& samples) {
    const int perPixel = samples.size() / (header.width * header.height);
    // The filters look back by whole bytes, at least one: 8-bit RGB steps by 3, and 1-bit grey by
    // (1 + 7) / 8 = 1.
    const int step = (perPixel * header.bitDepth + 7) / 8;
    ByteVector scanlines;
    int filter = 0;
    for (char pass = '1'; pass <= '7'; ++pass) {
        // Each pass is filtered as an image of its own, so its first row sees zeros above it.
        ByteVector above;
        for (int y = 0; y < header.height; ++y) {
            std::vector<unsigned> values;
            for (int i = 0; i < header.width * perPixel; ++i) {
                // Without interlacing every pixel belongs to pass 1. With it, the pixel at x = 4,
                // y = 0 goes to pass 2.
                if (pass != (header.interlace ? kAdam7[y % 8][i / perPixel % 8] : '1')) continue;
                values.push_back(samples[y * header.width * perPixel + i]);
            }
            // A row without pixels in this pass must not even get a filter byte.
            if (values.empty()) continue;
            const ByteVector row = Pack(values, header.bitDepth, AppendBig);
            above.resize(row.size());
            AppendFiltered(scanlines, filter++ % 5, row, above, step);
            above = row;
        }
    }
    return scanlines;
}

ByteVector WritePng(const PngHeader& header, const std::vector<unsigned>& samples,
                    std::vector<PngChunk> extras) {
    extras.insert(extras.begin(), HeaderChunk(header));
    extras.push_back({"IDAT", Compress(Scanlines(header, samples))});
    extras.push_back({"IEND", {}});
    return PngFile(extras);
}

ByteVector SolidPng(int width, int height, std::uint32_t argb) {
    const bool opaque = argb >> 24 == 0xFF;
    std::vector<unsigned> samples;
    for (int i = 0; i < width * height; ++i) {
        for (const int shift : {16, 8, 0}) samples.push_back(argb >> shift & 0xFF);
        if (!opaque) samples.push_back(argb >> 24);
    }
    return WritePng({width, height, 8, opaque ? PngColorType::Rgb : PngColorType::RgbAlpha},
                    samples);
}

IcoEntry BitmapEntry(int width, int height, int bitCount, const std::vector<unsigned>& pixels,
                     const std::vector<unsigned>& palette, const std::vector<bool>& transparent) {
    const bool fullPalette = bitCount <= 8 && palette.size() == 1U << bitCount;
    // Zero stands for a full palette of 2^bitCount colours, or for none at the higher depths.
    const int colorsUsed = fullPalette ? 0 : static_cast<int>(palette.size());
    ByteVector data;
    // The height is doubled because it counts the mask's rows too. Planes and bit count are two
    // 16-bit fields written as one: at 24 bits, 0x00180001.
    for (const int field : {40, width, 2 * height, 1 | bitCount << 16, 0, 0, 0, 0, colorsUsed, 0}) {
        AppendLittle(data, field, 4);
    }
    for (const unsigned color : palette) AppendLittle(data, color, 4);
    AppendBitmapRows(data, pixels, width, bitCount);
    std::vector<unsigned> mask(transparent.begin(), transparent.end());
    // Added entries are 0, which is opaque in the mask.
    mask.resize(pixels.size());
    AppendBitmapRows(data, mask, width, 1);
    return {width, height, data};
}

ByteVector WriteIco(const std::vector<IcoEntry>& entries) {
    ByteVector file{0, 0, 1, 0};
    AppendLittle(file, entries.size(), 2);
    // The images follow the 6-byte header and 16 bytes per entry, so with two entries the first
    // starts at 38.
    std::size_t offset = file.size() + 16 * entries.size();
    for (const IcoEntry& entry : entries) {
        // A size of 256 does not fit a byte and is stored as 0, which the format reads as 256.
        file.push_back(entry.width % 256);
        file.push_back(entry.height % 256);
        Append(file, ByteVector(6));
        AppendLittle(file, entry.data.size(), 4);
        AppendLittle(file, offset, 4);
        offset += entry.data.size();
    }
    for (const IcoEntry& entry : entries) Append(file, entry.data);
    return file;
}

}  // namespace sidedeck::test
