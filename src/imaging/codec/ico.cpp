/*
 * Walks the directory of an icon file and turns each usable entry into an IcoImage. The directory
 * is checked and cut out first, each record is then resolved to its bytes, and the PNG signature
 * decides which reader gets them. A fault in the directory or a spent allowance rejects the whole
 * file, whereas an image that fails its reader's checks is merely skipped.
 */
#include "imaging/codec/ico.h"

#include <algorithm>
#include <utility>

#include "imaging/codec/png_chunks.h"

namespace sidedeck {
namespace {

constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kBitmapHeaderSize = 40;
constexpr std::size_t kColorSize = 4;
constexpr std::uint32_t kIconType = 1;
constexpr std::uint32_t kUncompressed = 0;
constexpr int kBitCounts[] = {1, 4, 8, 16, 24, 32};
// Entries may overlap, so a small file could otherwise ask for thousands of copies of itself.
constexpr std::size_t kMostImageBytes = 64 << 20;

struct Entry {
    int width;
    int height;
    ByteSpan data;

    // A PNG counts with what it decodes to.
    std::size_t Cost() const { return std::max(data.size(), kColorSize * width * height); }
};

// The fields of a BITMAPINFOHEADER that matter here.
struct BitmapHeader {
    std::int32_t width;
    // Counts the colour rows and the mask rows.
    std::int32_t height;
    int bitCount;
    std::uint32_t compression;
    std::uint32_t colorsUsed;

    std::uint32_t SelectableColors() const { return bitCount <= 8 ? 1U << bitCount : 0; }
    // Zero colours used means a full palette: at 4 bits that is 16 colours, so the pixels begin at
    // byte 40 + 4 * 16 = 104.
    std::uint64_t ColorCount() const { return colorsUsed != 0 ? colorsUsed : SelectableColors(); }
    // The sum is 64 bits wide because colorsUsed comes straight from the file and could wrap a
    // 32-bit product. Slice then refuses an offset that is too large.
    std::uint64_t HeaderSize() const { return kBitmapHeaderSize + kColorSize * ColorCount(); }
};

std::optional<ByteSpan> FindDirectory(ByteSpan file) {
    if (file.size() < kDirectoryHeaderSize) return std::nullopt;
    // Read as signed, a count of 32768 or more turns negative and is refused below.
    const auto count = static_cast<std::int16_t>(LittleEndian16(file, 4));
    if (LittleEndian16(file, 0) != 0 || LittleEndian16(file, 2) != kIconType || count < 1) {
        return std::nullopt;
    }
    return Slice(file, kDirectoryHeaderSize, count * kEntrySize);
}

std::optional<Entry> ReadEntry(ByteSpan record, ByteSpan file) {
    const auto data = Slice(file, LittleEndian32(record, 12), LittleEndian32(record, 8));
    if (!data) return std::nullopt;
    // A byte cannot hold 256, so 0 stands for it.
    const auto pixels = [](std::uint8_t size) { return size == 0 ? 256 : size; };
    return Entry{pixels(record[0]), pixels(record[1]), *data};
}

std::optional<BitmapHeader> ReadBitmapHeader(const Entry& entry) {
    if (entry.data.size() < kBitmapHeaderSize) return std::nullopt;
    const BitmapHeader header{.width = static_cast<std::int32_t>(LittleEndian32(entry.data, 4)),
                              .height = static_cast<std::int32_t>(LittleEndian32(entry.data, 8)),
                              .bitCount = static_cast<int>(LittleEndian16(entry.data, 14)),
                              .compression = LittleEndian32(entry.data, 16),
                              .colorsUsed = LittleEndian32(entry.data, 32)};
    // An icon 32 pixels high has 64 here. A negative height, which marks top-down rows, never
    // matches, since the entry's height is at least 1.
    const bool usable = header.width == entry.width && header.height / 2 == entry.height &&
                        header.compression == kUncompressed &&
                        std::ranges::count(kBitCounts, header.bitCount) != 0;
    return usable ? std::optional{header} : std::nullopt;
}

IcoImage BlankImage(const Entry& entry, int bitCount) {
    IcoImage image;
    image.width = entry.width;
    image.height = entry.height;
    image.bitCount = bitCount;
    return image;
}

std::optional<IcoImage> ReadBitmapImage(const Entry& entry) {
    const auto header = ReadBitmapHeader(entry);
    if (!header) return std::nullopt;
    // For 16 by 16 pixels at 4 bits, a row has 64 bits or 8 bytes, and the slice is 128 bytes
    // long. The mask rows have 16 bits, padded to 4 bytes.
    const auto rowsAt = [&](std::uint64_t offset, int bitCount) {
        return Slice(entry.data, offset, entry.height * BytesPerScanLine(entry.width * bitCount));
    };
    const auto colors = rowsAt(header->HeaderSize(), header->bitCount);
    if (!colors) return std::nullopt;
    const auto mask = rowsAt(header->HeaderSize() + colors->size(), 1);
    if (!mask && header->bitCount != 32) return std::nullopt;

    IcoImage image = BlankImage(entry, header->bitCount);
    // Takes the colours that the file holds, up to the first pixel row, then fits them to what a
    // pixel can select. An 8-bit image with 10 colours gains 246 black ones, so every index has an
    // entry; a 24-bit image ends with none.
    image.palette.assign(entry.data.begin() + kBitmapHeaderSize, colors->begin());
    image.palette.resize(kColorSize * header->SelectableColors());
    image.colorBits.assign(colors->begin(), colors->end());
    if (mask) image.maskBits.assign(mask->begin(), mask->end());
    // Changes nothing when a mask was read; otherwise it makes one of zeros.
    image.maskBits.resize(entry.height * BytesPerScanLine(entry.width));
    return image;
}

std::optional<IcoImage> ReadPngImage(const Entry& entry) {
    const PngHeader header = ReadPngChunks(entry.data).header;
    // The allowance was charged by the directory's size, so a PNG that gives another size is left
    // out.
    if (header.width != entry.width || header.height != entry.height) return std::nullopt;
    IcoImage image = BlankImage(entry, 32);
    image.png.assign(entry.data.begin(), entry.data.end());
    return image;
}

}  // namespace

std::optional<std::vector<IcoImage>> ReadIco(ByteSpan file) {
    const auto directory = FindDirectory(file);
    if (!directory) return std::nullopt;

    std::vector<IcoImage> images;
    std::size_t allowance = kMostImageBytes;
    for (ByteSpan records = *directory; !records.empty(); records = records.subspan(kEntrySize)) {
        // A file cut short is refused whole, even where its first images are intact.
        const auto entry = ReadEntry(records.first(kEntrySize), file);
        if (!entry) return std::nullopt;
        // Charged before the image is read, so one that is then left out counts too. An entry of
        // 256 by 256 costs at least 262144 bytes, so at most 256 of them fit.
        if (entry->Cost() > allowance) return std::nullopt;
        allowance -= entry->Cost();
        auto image = IsPngSignature(entry->data) ? ReadPngImage(*entry) : ReadBitmapImage(*entry);
        if (image) images.push_back(std::move(*image));
    }
    return images;
}

}  // namespace sidedeck
