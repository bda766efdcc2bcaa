#include "imaging/codec/png_colors.h"

#include <algorithm>

namespace sidedeck {
namespace {

constexpr std::uint32_t kOpaque = 255;

constexpr std::uint32_t Argb(std::uint32_t alpha, std::uint32_t red, std::uint32_t green,
                             std::uint32_t blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

}  // namespace

PngColors::PngColors(const PngChunks& chunks)
    : m_type(chunks.header.colorType),
      m_bitDepth(chunks.header.bitDepth),
      m_samplesPerPixel(chunks.header.SamplesPerPixel()) {
    if (m_type == PngColorType::Palette) {
        ReadPalette(chunks.palette, chunks.transparency);
    } else {
        ReadTransparentColor(chunks.transparency);
    }
}

std::uint32_t PngColors::PixelAt(ByteSpan row, std::size_t column) const {
    const auto sample = [&](std::size_t i) {
        return SampleAt(row, column * m_samplesPerPixel + i);
    };
    const std::uint32_t first = sample(0);
    if (m_type == PngColorType::Palette) return m_palette[first];

    const bool grey = m_type == PngColorType::Grey || m_type == PngColorType::GreyAlpha;
    const Samples color =
        grey ? Samples{first, first, first} : Samples{first, sample(1), sample(2)};
    std::uint32_t alpha = kOpaque;
    if (m_type == PngColorType::GreyAlpha || m_type == PngColorType::RgbAlpha) {
        alpha = ToByte(sample(m_samplesPerPixel - 1));
    } else if (color == m_transparent) {
        alpha = 0;
    }
    return Argb(alpha, ToByte(color[0]), ToByte(color[1]), ToByte(color[2]));
}

void PngColors::ReadPalette(ByteSpan colors, ByteSpan alphas) {
    // An index beyond the file's palette shows as black.
    m_palette.fill(Argb(kOpaque, 0, 0, 0));
    for (std::size_t i = 0; i < std::min(colors.size() / 3, m_palette.size()); ++i) {
        m_palette[i] = Argb(i < alphas.size() ? alphas[i] : kOpaque, colors[3 * i],
                            colors[3 * i + 1], colors[3 * i + 2]);
    }
}

void PngColors::ReadTransparentColor(ByteSpan samples) {
    if (samples.size() != 2 * m_samplesPerPixel) return;
    const auto sample = [&](std::size_t i) {
        return BigEndian16(samples, 2 * i) & ((1U << m_bitDepth) - 1);
    };
    if (m_type == PngColorType::Grey) m_transparent = Samples{sample(0), sample(0), sample(0)};
    if (m_type == PngColorType::Rgb) m_transparent = Samples{sample(0), sample(1), sample(2)};
}

std::uint32_t PngColors::SampleAt(ByteSpan row, std::size_t index) const {
    if (m_bitDepth == 8) return row[index];
    if (m_bitDepth == 16) return BigEndian16(row, 2 * index);
    // Smaller samples share a byte, the leftmost in its highest bits.
    const std::size_t bit = index * m_bitDepth;
    return row[bit / 8] >> (8 - m_bitDepth - bit % 8) & ((1U << m_bitDepth) - 1);
}

std::uint32_t PngColors::ToByte(std::uint32_t sample) const {
    if (m_bitDepth >= 8) return sample >> (m_bitDepth - 8);
    return sample * 255 / ((1U << m_bitDepth) - 1);
}

}  // namespace sidedeck
