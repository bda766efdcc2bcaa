/*
 * Feeds arbitrary bytes to DecodePng and checks the shape of what comes back: an image has either
 * no pixels or exactly width times height of them, within kMostPngPixels. The seeds are one plain
 * picture and a set of 5 by 6 ones, for the legal pairs of colour type and depth, both with and
 * without interlacing.
 */
#include "imaging/codec/png.h"
#include "support/image_writers.h"
#include "target.h"

namespace sidedeck::fuzz {
namespace {

// Stored, not compressed, so that a mutation reaches the filters and the samples.
ByteVector Seed(const PngHeader& header) {
    std::vector<unsigned> samples(header.width * header.height * header.SamplesPerPixel());
    // The remainder keeps a sample within its depth: at 4 bits, i = 1 gives 37 % 16 = 5.
    for (unsigned i = 0; i < samples.size(); ++i) samples[i] = i * 37 % (1U << header.bitDepth);
    return test::PngFile({test::HeaderChunk(header),
                          {"PLTE", ByteVector(12, 9)},
                          {"tRNS", ByteVector(2 * header.SamplesPerPixel())},
                          {"IDAT", test::Compress(test::Scanlines(header, samples), 0)},
                          {"IEND", {}}});
}

}  // namespace

std::vector<ByteVector> Seeds() {
    using enum PngColorType;
    std::vector<ByteVector> seeds{test::SolidPng(32, 32, 0x80402010)};
    for (const PngColorType type : {Grey, Rgb, Palette, GreyAlpha, RgbAlpha}) {
        for (const int depth : {1, 2, 4, 8, 16}) {
            for (const int interlace : {0, 1}) {
                const PngHeader header{5, 6, depth, type, 0, interlace};
                if (header.IsLegal()) seeds.push_back(Seed(header));
            }
        }
    }
    return seeds;
}

void Exercise(ByteSpan input) {
    const PngImage image = DecodePng(input);
    // Widened before the multiplication, so that a large width times a large height does not
    // overflow a narrower type.
    const std::int64_t area = std::int64_t{image.header.width} * image.header.height;
    Require(image.pixels.empty() || (std::ssize(image.pixels) == area && area <= kMostPngPixels));
}

}  // namespace sidedeck::fuzz
