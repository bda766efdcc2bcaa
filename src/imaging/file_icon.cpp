/*
 * Loads the images of an ICO file and draws the colour part or the mask of one of them. Each draw
 * converts the stored bits into a temporary bitmap and stretches that onto the destination. Colour
 * and mask take separate calls, so the caller combines them through the raster operation. A number
 * outside 1 to ImageCount() throws from the vector's at().
 */
#include "imaging/file_icon.h"

#include <algorithm>
#include <utility>

#include "imaging/blit.h"
#include "imaging/image_file.h"
#include "infra/guard.h"
#include "infra/handles.h"

namespace sidedeck {
namespace {

constexpr std::uint8_t kBlackAndWhite[] = {0, 0, 0, 0, 255, 255, 255, 0};

// A BITMAPINFO with room for any palette.
struct PaletteBitmapInfo {
    BITMAPINFOHEADER header;
    std::uint8_t palette[256 * sizeof(RGBQUAD)];
};

// Built from checked values only, so GDI never sees a header that came from the file.
PaletteBitmapInfo Describe(const IcoImage& image, IconPart part) {
    const bool mask = part == IconPart::Mask;
    // Zeroed fields carry meaning for GDI: the bits are uncompressed, and the palette has the full
    // number of entries for the bit depth. Entries that the image's palette does not supply stay
    // black.
    PaletteBitmapInfo info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = image.width;
    info.header.biHeight = image.height;
    info.header.biPlanes = 1;
    info.header.biBitCount = mask ? 1 : image.bitCount;
    std::ranges::copy(mask ? ByteSpan{kBlackAndWhite} : ByteSpan{image.palette}, info.palette);
    return info;
}

}  // namespace

bool CFileIcon::LoadFile(const std::wstring& path) {
    // Cleared before reading, so a failed load does not leave the images of the previous file.
    m_images.clear();
    return SUCCEEDED(Guarded([&] {
        auto images = ReadIco(ReadImageFile(path));
        if (!images) return E_FAIL;
        m_images = std::move(*images);
        return S_OK;
    }));
}

void CFileIcon::DrawIcon(HDC dc, int number, IconPart part, int x, int y, int width, int height,
                         DWORD rasterOperation) const {
    const IcoImage& image = Image(number);
    const bool mask = part == IconPart::Mask;
    const ByteVector& bits = mask ? image.maskBits : image.colorBits;
    if (bits.empty()) return;

    const UniqueBitmap bitmap{mask ? CreateBitmap(image.width, image.height, 1, 1, nullptr)
                                   : CreateCompatibleBitmap(dc, image.width, image.height)};
    if (!bitmap) return;
    // Declared after the bitmap and so destroyed before it, since GDI does not delete a bitmap
    // that is still selected into a device context.
    const BitmapDC source{bitmap.get(), mask ? nullptr : dc};

    const PaletteBitmapInfo info = Describe(image, part);
    SetDIBitsToDevice(source.get(), 0, 0, image.width, image.height, 0, 0, 0, image.height,
                      bits.data(), reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
    // On a colour destination GDI paints the 0 bits of a monochrome mask in the text colour of
    // `dc` and the 1 bits in its background colour, so both affect the result.
    StretchBlt(dc, x, y, width != 0 ? width : image.width, height != 0 ? height : image.height,
               source.get(), 0, 0, image.width, image.height, rasterOperation);
}

}  // namespace sidedeck
