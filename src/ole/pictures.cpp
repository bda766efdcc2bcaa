#include "ole/pictures.h"

#include <olectl.h>

#include <cmath>

namespace sidedeck {
namespace {

constexpr int kHimetricPerInch = 2540;

SIZE PixelsPerInch() {
    const WindowDC screen;
    return {GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY)};
}

// The screen's twips per pixel are single-precision values, and halves go to the even pixel.
int HimetricToPixel(LONG himetric, int pixelsPerInch) {
    constexpr float kTwipsPerInch = 1440;
    const float twipsPerPixel = kTwipsPerInch / static_cast<float>(pixelsPerInch);
    const double inches = himetric / static_cast<double>(kHimetricPerInch);
    return static_cast<int>(std::nearbyint(inches * (kTwipsPerInch / twipsPerPixel)));
}

}  // namespace

HBITMAP BitmapOf(IPictureDisp* picture) {
    const auto source = Query<IPicture>(picture);
    short type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (source && SUCCEEDED(source->get_Type(&type)) && type == PICTYPE_BITMAP) {
        source->get_Handle(&handle);
    }
    return reinterpret_cast<HBITMAP>(handle);
}

SIZE HimetricSizeOf(IPictureDisp* picture) {
    SIZE size{};
    if (const auto source = Query<IPicture>(picture)) {
        source->get_Width(&size.cx);
        source->get_Height(&size.cy);
    }
    return size;
}

SIZE HimetricToPixels(SIZE himetric) {
    const SIZE inch = PixelsPerInch();
    return {HimetricToPixel(himetric.cx, inch.cx), HimetricToPixel(himetric.cy, inch.cy)};
}

SIZE PixelsToHimetric(SIZE pixels) {
    const SIZE inch = PixelsPerInch();
    return {MulDiv(pixels.cx, kHimetricPerInch, inch.cx),
            MulDiv(pixels.cy, kHimetricPerInch, inch.cy)};
}

}  // namespace sidedeck
