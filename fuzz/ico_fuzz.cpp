/*
 * Feeds arbitrary bytes to the icon reader and checks that whatever it accepts is consistent.
 * Seeds offers small icons to start from.
 */
#include "imaging/codec/ico.h"
#include "imaging/codec/png.h"
#include "support/image_writers.h"
#include "target.h"

namespace sidedeck::fuzz {
namespace {

// GDI reads these sizes from the buffers without asking.
void CheckBitmap(const IcoImage& image) {
    // Rows are padded to 32 bits: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
    const auto holdsRows = [&](const ByteVector& bits, int bitCount) {
        return std::ssize(bits) == image.height * ((image.width * bitCount + 31) / 32 * 4);
    };
    Require(holdsRows(image.colorBits, image.bitCount));
    Require(holdsRows(image.maskBits, 1));
    // Four bytes a colour, so 8 bits need 1024; deeper images have no palette.
    Require(image.palette.size() == (image.bitCount <= 8 ? 4U << image.bitCount : 0));
}

}  // namespace

std::vector<ByteVector> Seeds() {
    const test::IcoEntry png{4, 4, test::SolidPng(4, 4, 0x80402010)};
    std::vector<ByteVector> seeds;
    for (const int bitCount : {1, 4, 8, 16, 24, 32}) {
        const auto bitmap = test::BitmapEntry(5, 3, bitCount, std::vector(15, 1U), {0, 0xFFFFFF});
        seeds.push_back(test::WriteIco({bitmap}));
        seeds.push_back(test::WriteIco({png, bitmap}));
    }
    return seeds;
}

void Exercise(ByteSpan input) {
    const auto images = ReadIco(input);
    // Refusing the input is a valid outcome.
    if (!images) return;
    for (const IcoImage& image : *images) {
        Require(image.width >= 1 && image.width <= 256 && image.height >= 1 && image.height <= 256);
        if (image.png.empty()) {
            CheckBitmap(image);
        } else {
            const PngImage png = DecodePng(image.png);
            // A PNG that cannot be decoded may come back empty, but decoded pixels must match the
            // size that the entry reports.
            Require(png.pixels.empty() || std::ssize(png.pixels) == image.width * image.height);
        }
    }
}

}  // namespace sidedeck::fuzz
