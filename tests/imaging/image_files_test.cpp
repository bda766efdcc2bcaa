#include <doctest.h>

#include "imaging/file_icon.h"
#include "imaging/image_file.h"
#include "imaging/png_decoder.h"
#include "support/gdi_objects.h"
#include "support/image_writers.h"
#include "support/temp_file.h"
#include "surfaces.h"

namespace sidedeck::test {
namespace {

Pixels PixelsOfBitmap(HBITMAP bitmap) {
    CDib32 copy;
    copy.CreateFromHBitmap(bitmap);
    return PixelsOf(copy);
}

TEST_CASE("An image file is read whole, whatever its name, and is not kept open") {
    const ByteVector bytes{1, 2, 3};
    std::wstring path;
    {
        const TempFile file{L"\u56FE\u0416.png", bytes};
        path = file.Path();
        CHECK(ReadImageFile(path) == bytes);
    }
    CHECK(ReadImageFile(path).empty());
    CHECK(GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES);
}

TEST_CASE("CPngDecoder gives an upright bitmap with straight alpha, or only the size") {
    const TempFile file{L"a.png",
                        WritePng({1, 2, 8, PngColorType::RgbAlpha}, {200, 2, 3, 4, 5, 6, 7, 255})};
    CPngDecoder decoder;
    decoder.LoadFile(file.Path());
    CHECK(PixelsOfBitmap(decoder.hBitmap()) == Pixels{0x04C80203, 0xFF050607});

    const ByteVector opaque = SolidPng(2, 1, 0xFF102030);
    decoder.LoadBytes(opaque);
    CHECK(PixelsOfBitmap(decoder.hBitmap()) == Pixels{0xFF102030, 0xFF102030});

    decoder.LoadBytes(ByteSpan{opaque}.first(45));
    CHECK(decoder.hBitmap() == nullptr);
    CHECK(decoder.Width() == 2);
    CHECK(decoder.Height() == 1);
}

TEST_CASE("CFileIcon draws the colours and the mask of its images") {
    const std::vector<unsigned> palette{0x102030, 0x405060};
    const TempFile file{L"a.ico", WriteIco({
                                      BitmapEntry(2, 2, 4, {0, 1, 1, 1}, palette, {false, true}),
                                      BitmapEntry(1, 2, 32, {0x80010203, 0x40040506}),
                                      {1, 1, SolidPng(1, 1, 0)},
                                  })};
    CFileIcon icon;
    REQUIRE(icon.LoadFile(file.Path()));
    REQUIRE(icon.ImageCount() == 3);
    CHECK(icon.ImageBitCount(1) == 4);
    CHECK(icon.ImagePng(2).empty());
    CHECK_FALSE(icon.ImagePng(3).empty());

    const auto draw = [&](int number, IconPart part, int x, int width, DWORD operation) {
        const CDib32 surface = SurfaceWith(2, Pixels(4, 0x777777));
        icon.DrawIcon(surface.hDC(), number, part, x, 0, width, 0, operation);
        return PixelsOf(surface);
    };
    using enum IconPart;
    CHECK(draw(1, Color, 0, 0, SRCCOPY) == Pixels{0x102030, 0x405060, 0x405060, 0x405060});
    CHECK(draw(1, Mask, 0, 0, SRCAND) == Pixels{0, 0x777777, 0, 0});
    CHECK(draw(2, Color, 1, 0, SRCCOPY) == Pixels{0x777777, 0x80010203, 0x777777, 0x40040506});
    CHECK(draw(2, Color, 0, 2, SRCCOPY) == Pixels{0x80010203, 0x80010203, 0x40040506, 0x40040506});
    CHECK(draw(3, Color, 0, 0, SRCCOPY) == Pixels(4, 0x777777));

    const int objects = LiveGdiObjects();
    draw(1, Color, 0, 0, SRCCOPY);
    draw(1, Mask, 0, 0, SRCAND);
    CHECK(LiveGdiObjects() == objects);

    CHECK_FALSE(icon.LoadFile(file.Path() + L".missing"));
    CHECK(icon.ImageCount() == 0);
}

}  // namespace
}  // namespace sidedeck::test
