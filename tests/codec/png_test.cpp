/*
 * Checks DecodePng on files put together chunk by chunk, from correct images of many types to
 * broken ones. Pixels are compared as 32-bit values with alpha on top, then red, green and blue.
 * The rule behind the failure tests is that an image has either all its pixels or none, while the
 * size from the header is kept even if the rest is cut off. Damage that comes after the last row
 * does no harm.
 */
#include "imaging/codec/png.h"

#include <doctest.h>

#include <random>

#include "support/image_writers.h"

namespace sidedeck {
namespace {

using namespace test;
using enum PngColorType;
using Pixels = std::vector<std::uint32_t>;

const PngChunk kEnd{"IEND", {}};
const PngHeader kOnePixel{1, 1, 8, Rgb};
// One row: the filter type 0, which changes nothing, then red 1, green 2 and blue 3. It decodes to
// 0xFF010203.
const ByteVector kOnePixelData = Compress(ByteVector{0, 1, 2, 3});

ByteVector FileOf(const PngHeader& header, const ByteVector& imageData) {
    return PngFile({HeaderChunk(header), {"IDAT", imageData}, kEnd});
}

TEST_CASE("Each PNG colour type and depth gives the right pixels") {
    const PngChunk palette{"PLTE", {1, 2, 3, 4, 5, 6}};
    // Low depths are spread over the whole range: at 2 bits, sample 1 becomes 0x55 and 2 becomes
    // 0xAA. The transparent colour is compared at full depth, so 0x12AB is transparent and 0x12AC
    // is not, though both show as 0x12. Palette entries without a tRNS value are opaque, surplus
    // values are ignored, and an index beyond the palette gives black.
    const struct {
        int depth;
        PngColorType type;
        std::vector<unsigned> samples;
        Pixels pixels;
        std::vector<PngChunk> extras = {};
    } cases[] = {
        {1, Grey, {1, 0}, {0xFFFFFFFF, 0xFF000000}},
        {2, Grey, {1, 2}, {0xFF555555, 0x00AAAAAA}, {{"tRNS", {0, 2}}}},
        {4, Grey, {3, 15, 9}, {0xFF333333, 0xFFFFFFFF, 0xFF999999}},
        {8, Grey, {7}, {0xFF070707}, {{"tRNS", {7}}}},
        {16, Grey, {0x12AB, 0x12AC}, {0x00121212, 0xFF121212}, {{"tRNS", {0x12, 0xAB}}}},
        {8, Rgb, {1, 2, 3, 1, 2, 4}, {0x00010203, 0xFF010204}, {{"tRNS", {0, 1, 0, 2, 0, 3}}}},
        {16, Rgb, {0x12AB, 0x34CD, 0x56EF}, {0xFF123456}, {palette}},
        {1, Palette, {1, 0}, {0xFF040506, 0xFF010203}, {palette}},
        {2, Palette, {0, 1}, {0x80010203, 0xFF040506}, {palette, {"tRNS", {0x80}}}},
        {4, Palette, {1}, {0x02040506}, {palette, {"tRNS", {1, 2, 3}}}},
        {8, Palette, {1, 200}, {0xFF040506, 0xFF000000}, {palette}},
        {8, GreyAlpha, {0x80, 0x40}, {0x40808080}},
        {16, GreyAlpha, {0x80FF, 0x40FF}, {0x40808080}},
        {8, RgbAlpha, {200, 2, 3, 4}, {0x04C80203}},
        {16, RgbAlpha, {0x12AB, 0x3400, 0x56FF, 0x7801}, {0x78123456}},
    };
    for (const auto& each : cases) {
        INFO("colour type ", static_cast<int>(each.type), ", depth ", each.depth);
        // Each case is a single row, as wide as the number of pixels expected.
        const PngHeader header{static_cast<int>(each.pixels.size()), 1, each.depth, each.type};
        CHECK(DecodePng(WritePng(header, each.samples, each.extras)).pixels == each.pixels);
    }
}

TEST_CASE("PNG row filters match values worked by hand") {
    // Each row starts with its filter type and most build on the row above, so one wrong value
    // spreads downwards. In the last Paeth step left is 5, up 15 and upper left 10; 5 + 15 - 10 =
    // 10 is nearest to the upper left, so the result is 1 + 10 = 11.
    const ByteVector scanlines{
        3, 100, 200,  // Average, under zeros: 100, 250
        3, 150, 1,    // Average of 200 and 250, whose sum needs nine bits: 200, 226
        1, 200, 100,  // Sub, which wraps: 200, 44
        2, 86,  232,  // Up: 30, 20
        4, 236, 5,    // Paeth takes up, then left: 10, 15
        4, 251, 1,    // Paeth takes up, then upper left: 5, 11
        7, 8,   9,    // Unknown, so unchanged
    };
    Pixels expected;
    for (const int grey : {100, 250, 200, 226, 200, 44, 30, 20, 10, 15, 5, 11, 8, 9}) {
        expected.push_back(0xFF000000 | grey * 0x010101);
    }
    CHECK(DecodePng(FileOf({2, 7, 8, Grey}, Compress(scanlines))).pixels == expected);
}

// Takes grey at 2 bits or RGB at 8 or 16 bits; the sums below hold for no other header.
void CheckRandomImage(const PngHeader& header) {
    INFO(header.width, " x ", header.height, ", ", header.BitsPerPixel(), " bits");
    std::mt19937 random{1};
    std::vector<unsigned> samples;
    Pixels expected;
    for (int i = 0; i < header.width * header.height; ++i) {
        const std::uint32_t value = random();
        if (header.colorType == Grey) {
            samples.push_back(value % 4);
            // Multiplying by 0x555555 spreads 0 to 3 over the full range in all three colours: 3
            // becomes 0xFFFFFF.
            expected.push_back(0xFF000000 | value % 4 * 0x555555);
            continue;
        }
        for (const int shift : {16, 8, 0}) {
            // At 16 bits the byte moves to the upper half of the sample, the half that the decoder
            // keeps.
            samples.push_back((value >> shift & 0xFF) << (header.bitDepth - 8));
        }
        expected.push_back(0xFF000000 | value);
    }
    CHECK(DecodePng(WritePng(header, samples)).pixels == expected);
}

TEST_CASE("PNG images of awkward sizes decode, interlaced or not") {
    // The interlace pattern repeats every 8 pixels, so the sizes lie below, at and above that. In
    // the smallest images some passes hold no pixels, and at 2 bits many rows end within a byte.
    for (const int width : {1, 2, 3, 5, 8, 9, 21}) {
        for (const int height : {1, 2, 3, 5, 8, 9, 21}) {
            for (const int interlace : {0, 1}) {
                CAPTURE(interlace);
                CheckRandomImage({width, height, 2, Grey, 0, interlace});
                CheckRandomImage({width, height, 8, Rgb, 0, interlace});
                CheckRandomImage({width, height, 16, Rgb, 0, interlace});
            }
        }
    }
}

TEST_CASE("PNG chunks may be split, out of order and wrongly summed") {
    const auto middle = kOnePixelData.begin() + 3;
    // The two halves of the data are joined across an unknown and an empty chunk, and the zlib
    // checksum is left off. The later header replaces the first, but the one after IEND no longer
    // counts.
    ByteVector file = PngFile({HeaderChunk({9, 9, 8, Grey}),
                               {"IDAT", {kOnePixelData.begin(), middle}},
                               {"idat", {1, 2, 3}},
                               {"IDAT", {}},
                               HeaderChunk(kOnePixel),
                               {"IDAT", {middle, kOnePixelData.end() - 4}},
                               kEnd,
                               HeaderChunk({9, 9, 8, Grey})});
    // The signature takes 8 bytes, the length and type 4 each and the header data 13, so the CRC
    // starts at 29.
    file[29] ^= 1;  // The first chunk's CRC.
    CHECK(DecodePng(file).pixels == Pixels{0xFF010203});
}

TEST_CASE("A PNG file that is cut off keeps its size but has no pixels") {
    constexpr std::size_t kHeaderEnd = 29;
    const ByteVector file = FileOf(kOnePixel, kOnePixelData);
    for (std::size_t size = 0; size <= file.size(); ++size) {
        CAPTURE(size);
        const PngImage image = DecodePng(ByteSpan{file}.first(size));
        // A chunk counts as soon as one byte follows its data. The header is thus known from 30
        // bytes on, and the pixels appear once the first CRC byte of IEND is there.
        CHECK(image.header.width == (size > kHeaderEnd ? 1 : 0));
        CHECK(image.pixels.empty() == (size <= file.size() - 4));
    }
}

TEST_CASE("An illegal PNG header gives no pixels, however much data there is") {
    const ByteVector plenty = Compress(ByteVector(64));
    // 65536 x 65536 is 2 to the power of 32, which becomes 0 in 32 bits, so a check on the wrapped
    // product would let it through.
    const PngHeader illegal[] = {
        {0, 1, 8, Rgb},       {1, -1, 8, Rgb},      {65536, 65536, 8, Rgb},
        {1, 1, 4, Rgb},       {1, 1, 3, Grey},      {1, 1, 16, Palette},
        {1, 1, 8, Rgb, 1, 0}, {1, 1, 8, Rgb, 0, 2}, {1, 1, 8, PngColorType{5}}};
    const auto decode = [&](const PngChunk& header) {
        return DecodePng(PngFile({header, {"PLTE", {1, 2, 3}}, {"IDAT", plenty}, kEnd})).pixels;
    };
    // Shows that palette and data are good for a legal header, so the empty results below are due
    // to the headers alone.
    REQUIRE(decode(HeaderChunk(kOnePixel)).size() == 1);
    for (const PngHeader& header : illegal) {
        CAPTURE(&header - illegal);
        CHECK(decode(HeaderChunk(header)).empty());
    }
    PngChunk shortHeader = HeaderChunk(kOnePixel);
    // Leaves 12 of the 13 bytes that a header has.
    shortHeader.data.pop_back();
    CHECK(decode(shortHeader).empty());
}

TEST_CASE("PNG data gives pixels once every row arrived, whatever is wrong after them") {
    CHECK(DecodePng(FileOf(kOnePixel, {0x78})).pixels.empty());
    CHECK(DecodePng(FileOf(kOnePixel, Compress(ByteVector(3)))).pixels.empty());
    // The row needs just 2 of the 4 bytes here, so it is the lack of a palette that leaves no
    // pixels.
    CHECK(DecodePng(FileOf({1, 1, 8, Palette}, kOnePixelData)).pixels.empty());

    // A stored block with the whole row or with part of it, then a block of the reserved type or
    // with a match from before the start.
    const ByteVector row{0x78, 1, 0, 4, 0, 251, 255, 0, 1, 2, 3};
    // The stored length is 3, and 252, 255 is its complement. The row lacks its blue byte.
    const ByteVector partOfRow{0x78, 1, 0, 3, 0, 252, 255, 0, 1, 2};
    const ByteVector reserved{0x07};
    // A fixed block that asks for 3 bytes from 5 back, while at most 4 have been written, so it
    // fails after either beginning.
    const ByteVector badMatch{0x03, 0x12, 0, 0};
    const auto decode = [&](const ByteVector& rows, const ByteVector& block) {
        return DecodePng(PngFile({HeaderChunk(kOnePixel), {"IDAT", rows}, {"IDAT", block}, kEnd}));
    };
    CHECK(decode(row, reserved).pixels == Pixels{0xFF010203});
    CHECK(decode(row, badMatch).pixels == Pixels{0xFF010203});
    CHECK(decode(partOfRow, badMatch).pixels.empty());
    // The second block brings the last byte of the row, which shows that a row may be spread over
    // blocks and chunks.
    CHECK(decode(partOfRow, {1, 1, 0, 254, 255, 3, 0}).pixels == Pixels{0xFF010203});
}

TEST_CASE("A valid PNG image is refused once it has too many pixels") {
    // A row of 4096 one-bit pixels takes 512 bytes and a filter byte. There is enough data for
    // 4097 rows, so the second image is refused for its size and not for want of data.
    const ByteVector zeros = Compress(ByteVector(513 * 4097));
    CHECK(DecodePng(FileOf({4096, 4096, 1, Grey}, zeros)).pixels.size() == 4096 * 4096);
    CHECK(DecodePng(FileOf({4096, 4097, 1, Grey}, zeros)).pixels.empty());
}

}  // namespace
}  // namespace sidedeck
