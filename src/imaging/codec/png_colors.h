#pragma once

#include <array>

#include "imaging/codec/png_chunks.h"

namespace sidedeck {

// Turns the samples of an unfiltered row into 0xAARRGGBB pixels with straight alpha.
class PngColors {
public:
    // The header must be legal.
    explicit PngColors(const PngChunks& chunks);

    std::uint32_t PixelAt(ByteSpan row, std::size_t column) const;

private:
    // Red, green and blue at the file's own depth.
    using Samples = std::array<std::uint32_t, 3>;

    void ReadPalette(ByteSpan colors, ByteSpan alphas);
    void ReadTransparentColor(ByteSpan samples);
    std::uint32_t SampleAt(ByteSpan row, std::size_t index) const;
    std::uint32_t ToByte(std::uint32_t sample) const;

    PngColorType m_type;
    int m_bitDepth;
    std::size_t m_samplesPerPixel;
    std::array<std::uint32_t, 256> m_palette{};
    std::optional<Samples> m_transparent;
};

}  // namespace sidedeck
