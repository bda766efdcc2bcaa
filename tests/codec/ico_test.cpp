/*
 * Checks how ReadIco takes apart ICO files that are built in memory and then damaged at chosen
 * offsets. Two kinds of failure are kept apart: a fault inside one image's data drops that image
 * alone, while a fault in the directory, or an entry that reaches outside the file, fails the
 * whole read.
 */
#include "imaging/codec/ico.h"

#include <doctest.h>

#include <algorithm>

#include "support/image_writers.h"

namespace sidedeck {
namespace {

using namespace test;

// An image of zeros with a full palette where the depth calls for one: 16 colours at 4 bits, 256
// at 8 bits, none above.
IcoEntry Blank(int size, int bitCount) {
    return BitmapEntry(size, size, bitCount, std::vector<unsigned>(size * size),
                       std::vector<unsigned>(bitCount <= 8 ? 1 << bitCount : 0));
}

// Works on its own copy, so one good file can serve many cases. The patch must fit between the
// offset and the end.
ByteVector Patched(ByteVector bytes, std::size_t offset, const ByteVector& patch) {
    std::ranges::copy(patch, bytes.begin() + offset);
    return bytes;
}

TEST_CASE("An ICO image is split into its palette, colour bits and mask") {
    const auto images = ReadIco(WriteIco(
        {BitmapEntry(3, 2, 4, {0, 1, 2, 2, 1, 1}, {0x010203, 0x040506, 0x070809}, {true})}));
    const IcoImage& image = images.value().at(0);
    CHECK(image.width == 3);
    CHECK(image.height == 2);
    CHECK(image.bitCount == 4);
    // Only three colours were given, but 4 bits mean 16 entries of 4 bytes, so 64 in all. Each is
    // stored as blue, green, red and a zero.
    CHECK(image.palette == Patched(ByteVector(64), 0, {3, 2, 1, 0, 6, 5, 4, 0, 9, 8, 7}));
    // Rows run from the bottom up and are padded to 4 bytes: samples 2, 1, 1 come first as 0x21
    // 0x10, then the upper row 0, 1, 2 as 0x01 0x20. The masked top left pixel is therefore in the
    // second mask row.
    CHECK(image.colorBits == ByteVector{0x21, 0x10, 0, 0, 0x01, 0x20, 0, 0});
    CHECK(image.maskBits == ByteVector{0, 0, 0, 0, 0x80, 0, 0, 0});
}

TEST_CASE("ICO images may be 256 pixels, PNG data, or 32-bit without a mask") {
    const ByteVector png = SolidPng(256, 256, 0xFF102030);
    IcoEntry maskless = Blank(16, 32);
    // Cuts the data right after the 40-byte header and the colours. The mask is then filled in
    // with zeros, 4 bytes for each of the 16 rows.
    maskless.data.resize(40 + 16 * 16 * 4);
    const auto images = ReadIco(WriteIco({Blank(256, 8), {256, 256, png}, maskless})).value();
    REQUIRE(images.size() == 3);
    CHECK(images[0].width == 256);
    CHECK(images[0].colorBits.size() == 256 * 256);
    CHECK(images[1].height == 256);
    CHECK(images[1].bitCount == 32);
    CHECK(images[1].png == png);
    CHECK(images[2].maskBits == ByteVector(16 * 4));
}

TEST_CASE("A damaged ICO image is left out and the others are kept") {
    const ByteVector good = Blank(16, 4).data;
    // The good image has 40 bytes of header, 64 of palette, 128 of colours and 64 of mask, so 120
    // bytes end within the colours. The wrapping palette claims 0x40000010 colours; times 4 that
    // is 0x100000040, of which 32 bits keep 64.
    const std::pair<std::string, ByteVector> cases[] = {
        {"no data", {}},
        {"part of a header", {good.begin(), good.begin() + 39}},
        {"part of the colours", {good.begin(), good.begin() + 120}},
        {"part of the mask", {good.begin(), good.end() - 1}},
        {"a palette whose size wraps to 64", Patched(good, 32, {16, 0, 0, 0x40})},
        {"another width", Patched(good, 4, {0, 0, 1})},
        {"a negative height", Patched(good, 8, {0xE0, 0xFF, 0xFF, 0xFF})},
        {"an unknown depth", Patched(good, 14, {3})},
        {"compression", Patched(good, 16, {2})},
        {"a PNG of another size", SolidPng(17, 17, 0)},
    };
    for (const auto& each : cases) {
        INFO(each.first);
        // The bad image comes first, so the width of 32 proves that reading went on past it.
        const auto images = ReadIco(WriteIco({{16, 16, each.second}, Blank(32, 24)})).value();
        REQUIRE(images.size() == 1);
        CHECK(images[0].width == 32);
    }
}

TEST_CASE("An ICO entry that reaches past the end of the file fails the whole file") {
    const ByteVector good = WriteIco({Blank(16, 4), Blank(16, 8)});
    REQUIRE(ReadIco(good).value().size() == 2);
    for (std::size_t size = 0; size < good.size(); ++size) {
        CAPTURE(size);
        CHECK_FALSE(ReadIco(ByteSpan(good).first(size)));
    }
    // The first entry's length, then the second entry's offset.
    CHECK_FALSE(ReadIco(Patched(good, 14, {0xFF, 0xFF, 0xFF, 0xFF})));
    // The file header takes 6 bytes and each entry 16, with the length at 8 and the offset at 12:
    // 6 + 8 = 14 and 6 + 16 + 12 = 34.
    CHECK_FALSE(ReadIco(Patched(good, 34, {0xFF, 0xFF, 0, 0})));
}

TEST_CASE("A damaged ICO directory fails the whole file") {
    const ByteVector good = WriteIco({Blank(16, 4), Blank(16, 8)});
    // The header is three 16-bit fields: reserved, type and count. The count 0x8002 is negative if
    // read as signed. 30 bytes stop 8 bytes into the second entry.
    const std::pair<std::string, ByteVector> cases[] = {
        {"empty", {}},
        {"reserved field set", Patched(good, 0, {1})},
        {"a cursor", Patched(good, 2, {2})},
        {"no images", Patched(good, 4, {0})},
        {"a negative count", Patched(good, 4, {2, 0x80})},
        {"part of the directory", {good.begin(), good.begin() + 30}},
    };
    for (const auto& each : cases) {
        INFO(each.first);
        CHECK_FALSE(ReadIco(each.second));
    }
}

TEST_CASE("Overlapping ICO entries cannot multiply a file's size without limit") {
    std::vector<IcoEntry> entries(300, {256, 256, {}});
    SUBCASE("a bitmap") {
        entries[0] = Blank(256, 32);
    }
    SUBCASE("a PNG, which is small until it is decoded") {
        entries[0].data = SolidPng(256, 256, 0);
    }
    ByteVector file = WriteIco(entries);
    // Copies the first directory entry over the others, so that all 300 claim the same data. As
    // bitmaps of 256 x 256 x 4 bytes they would come to over 78 million bytes.
    for (std::size_t i = 1; i < entries.size(); ++i) std::copy_n(&file[6], 16, &file[6 + 16 * i]);
    CHECK_FALSE(ReadIco(file));
    // Sharing data is not an error in itself: with the count lowered to 3 the same file is read.
    CHECK(ReadIco(Patched(file, 4, {3, 0})).value().size() == 3);
}

}  // namespace
}  // namespace sidedeck
