#include "imaging/codec/png_chunks.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace sidedeck {
namespace {

constexpr std::uint8_t kSignature[] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr std::size_t kFieldSize = 4;
constexpr std::size_t kIhdrSize = 13;

struct ColorFormat {
    PngColorType type;
    int samples;
    int leastDepth;
    int greatestDepth;
};

constexpr ColorFormat kColorFormats[] = {
    {PngColorType::Grey, 1, 1, 16},     {PngColorType::Rgb, 3, 8, 16},
    {PngColorType::Palette, 1, 1, 8},   {PngColorType::GreyAlpha, 2, 8, 16},
    {PngColorType::RgbAlpha, 4, 8, 16},
};

const ColorFormat* FindColorFormat(PngColorType type) {
    for (const ColorFormat& format : kColorFormats) {
        if (format.type == type) return &format;
    }
    return nullptr;
}

struct Chunk {
    std::string_view type;
    ByteSpan data;
};

// Takes a chunk (length, type, data, CRC) off the front of `rest`. The CRC must have begun.
std::optional<Chunk> TakeChunk(ByteSpan& rest) {
    constexpr std::size_t kDataOffset = 2 * kFieldSize;
    if (rest.size() <= kDataOffset) return std::nullopt;
    const std::size_t length = BigEndian32(rest, 0);
    if (length >= rest.size() - kDataOffset) return std::nullopt;

    const Chunk chunk{{reinterpret_cast<const char*>(&rest[kFieldSize]), kFieldSize},
                      rest.subspan(kDataOffset, length)};
    rest = rest.subspan(std::min(rest.size(), kDataOffset + length + kFieldSize));
    return chunk;
}

PngHeader ParseIHDR(ByteSpan data) {
    if (data.size() < kIhdrSize) return {};
    return {.width = static_cast<std::int32_t>(BigEndian32(data, 0)),
            .height = static_cast<std::int32_t>(BigEndian32(data, 4)),
            .bitDepth = data[8],
            .colorType = static_cast<PngColorType>(data[9]),
            .compression = data[10],
            .interlace = data[12]};
}

}  // namespace

bool PngHeader::IsLegal() const {
    const ColorFormat* format = FindColorFormat(colorType);
    return format && bitDepth >= format->leastDepth && bitDepth <= format->greatestDepth &&
           std::has_single_bit(static_cast<unsigned>(bitDepth)) && width > 0 && height > 0 &&
           compression == 0 && (interlace == 0 || interlace == 1);
}

int PngHeader::SamplesPerPixel() const {
    const ColorFormat* format = FindColorFormat(colorType);
    return format ? format->samples : 0;
}

bool IsPngSignature(ByteSpan file) {
    const auto start = Slice(file, 0, std::size(kSignature));
    return start && std::ranges::equal(*start, kSignature);
}

PngChunks ReadPngChunks(ByteSpan file) {
    PngChunks chunks;
    if (!IsPngSignature(file)) return chunks;

    ByteSpan rest = file.subspan(std::size(kSignature));
    while (const auto chunk = TakeChunk(rest)) {
        if (chunk->type == "IHDR") {
            chunks.header = ParseIHDR(chunk->data);
        } else if (chunk->type == "PLTE") {
            chunks.palette = chunk->data;
        } else if (chunk->type == "tRNS") {
            chunks.transparency = chunk->data;
        } else if (chunk->type == "IDAT") {
            chunks.imageData.insert(chunks.imageData.end(), chunk->data.begin(), chunk->data.end());
        } else if (chunk->type == "IEND") {
            return chunks;
        }
    }
    chunks.imageData.clear();
    return chunks;
}

}  // namespace sidedeck
