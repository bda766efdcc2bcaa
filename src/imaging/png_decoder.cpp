/*
 * Decodes a PNG and copies its pixels into a 32-bit bitmap that the decoder owns.
 */
#include "imaging/png_decoder.h"

#include <cstring>

#include "imaging/codec/png.h"
#include "imaging/dib32.h"
#include "imaging/image_file.h"
#include "infra/guard.h"

namespace sidedeck {
namespace {

UniqueBitmap CreateDibTrueColor(const PngImage& image) {
    const int width = image.header.width;
    const int height = image.header.height;
    CDib32 surface{width, height};
    if (surface.IsEmpty()) return nullptr;
    const PixelRows<Bgra> rows = surface.Rows();
    for (int y = 0; y < height; ++y) {
        // The decoded rows start at the top, those of the surface at the bottom: with height 3, y
        // = 0 goes to row 2.
        const std::span<Bgra> row = rows[height - 1 - y];
        std::memcpy(row.data(), &image.pixels[y * width], row.size_bytes());
    }
    return surface.ExtractHBitmap();
}

}  // namespace

void CPngDecoder::LoadFile(const std::wstring& path) {
    LoadBytes(ReadImageFile(path));
}

void CPngDecoder::LoadBytes(ByteSpan file) {
    *this = {};
    Guarded([&] {
        const PngImage image = DecodePng(file);
        // Stored before the bitmap is made, so the size stays known if that step fails.
        m_header = image.header;
        if (!image.pixels.empty()) m_bitmap = CreateDibTrueColor(image);
    });
}

}  // namespace sidedeck
