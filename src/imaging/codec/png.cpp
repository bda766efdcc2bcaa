#include "imaging/codec/png.h"

#include <utility>

#include "imaging/codec/inflate.h"
#include "imaging/codec/png_colors.h"
#include "imaging/codec/png_filters.h"

namespace sidedeck {
namespace {

constexpr std::size_t kZlibHeaderSize = 2;

// Every `step`th column or row, from `first` on.
struct Spacing {
    std::size_t first;
    std::size_t step;

    std::size_t CountWithin(std::size_t extent) const { return (extent + step - 1 - first) / step; }
    std::size_t Position(std::size_t index) const { return first + index * step; }
};

struct Grid {
    Spacing across;
    Spacing down;
};

constexpr Grid kWholeImage[] = {{{0, 1}, {0, 1}}};
constexpr Grid kAdam7[] = {{{0, 8}, {0, 8}}, {{4, 8}, {0, 8}}, {{0, 4}, {4, 8}}, {{2, 4}, {0, 4}},
                           {{0, 2}, {2, 4}}, {{1, 2}, {0, 2}}, {{0, 1}, {1, 2}}};

// The pixels on one grid, which the file stores as an image of their own.
struct Pass {
    Grid grid;
    std::size_t columns;
    std::size_t rows;
    std::size_t rowBytes;

    // Each row has its filter type before it.
    std::size_t ScanlineLength() const { return rowBytes + 1; }
    std::size_t StoredSize() const { return rows * ScanlineLength(); }
};

std::vector<Pass> PassesOf(const PngHeader& header) {
    using Grids = std::span<const Grid>;
    std::vector<Pass> passes;
    for (const Grid& grid : header.interlace == 0 ? Grids{kWholeImage} : Grids{kAdam7}) {
        const std::size_t columns = grid.across.CountWithin(header.width);
        const std::size_t rows = grid.down.CountWithin(header.height);
        if (columns == 0 || rows == 0) continue;
        passes.push_back({grid, columns, rows, (columns * header.BitsPerPixel() + 7) / 8});
    }
    return passes;
}

bool IsDecodable(const PngChunks& chunks) {
    const PngHeader& header = chunks.header;
    return header.IsLegal() && std::int64_t{header.width} * header.height <= kMostPngPixels &&
           (header.colorType != PngColorType::Palette || !chunks.palette.empty()) &&
           chunks.imageData.size() >= kZlibHeaderSize;
}

std::optional<ByteVector> InflateScanlines(ByteSpan imageData, std::span<const Pass> passes) {
    std::size_t needed = 0;
    for (const Pass& pass : passes) needed += pass.StoredSize();
    Inflated inflated = Inflate(imageData.subspan(kZlibHeaderSize), needed);
    // Whatever went wrong in the data is forgiven as long as every row arrived.
    if (inflated.bytes.size() < needed) return std::nullopt;
    return std::move(inflated.bytes);
}

void ScatterPassRow(const Pass& pass, std::size_t y, ByteSpan row, const PngColors& colors,
                    PngImage& image) {
    const std::size_t rowStart = pass.grid.down.Position(y) * image.header.width;
    for (std::size_t x = 0; x < pass.columns; ++x) {
        image.pixels[rowStart + pass.grid.across.Position(x)] = colors.PixelAt(row, x);
    }
}

void ReconstructPass(const Pass& pass, std::span<std::uint8_t> scanlines, const PngColors& colors,
                     PngImage& image) {
    const ByteVector zeros(pass.rowBytes);
    ByteSpan previous = zeros;
    for (std::size_t y = 0; y < pass.rows; ++y) {
        const auto scanline = scanlines.subspan(y * pass.ScanlineLength(), pass.ScanlineLength());
        const auto row = scanline.subspan(1);
        UnfilterRow(row, scanline.front(), previous, image.header.BytesPerPixel());
        ScatterPassRow(pass, y, row, colors, image);
        previous = row;
    }
}

}  // namespace

PngImage DecodePng(ByteSpan file) {
    const PngChunks chunks = ReadPngChunks(file);
    PngImage image{chunks.header, {}};
    if (!IsDecodable(chunks)) return image;

    const std::vector<Pass> passes = PassesOf(chunks.header);
    std::optional<ByteVector> scanlines = InflateScanlines(chunks.imageData, passes);
    if (!scanlines) return image;

    image.pixels.resize(static_cast<std::size_t>(image.header.width) * image.header.height);
    const PngColors colors{chunks};
    std::span<std::uint8_t> rest = *scanlines;
    for (const Pass& pass : passes) {
        ReconstructPass(pass, rest.first(pass.StoredSize()), colors, image);
        rest = rest.subspan(pass.StoredSize());
    }
    return image;
}

}  // namespace sidedeck
