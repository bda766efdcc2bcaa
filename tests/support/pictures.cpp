/*
 * Fills a bitmap with one colour and wraps it as an OLE picture.
 */
#include "support/pictures.h"

#include <olectl.h>

#include <vector>

#include "host/form.h"

namespace sidedeck::test {

ComPtr<IPictureDisp> SolidPicture(SIZE size, COLORREF color) {
    // RGBQUAD starts with blue: RGB(1, 2, 3) becomes {3, 2, 1, 0}.
    const std::vector<RGBQUAD> pixels(size.cx * size.cy,
                                      {GetBValue(color), GetGValue(color), GetRValue(color), 0});
    PICTDESC description{sizeof description, PICTYPE_BITMAP, {}};
    description.bmp.hbitmap = CreateBitmap(size.cx, size.cy, 1, 32, pixels.data());
    ComPtr<IPictureDisp> picture;
    // TRUE makes the picture own the bitmap and delete it.
    host::Check(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.PutVoid()));
    return picture;
}

}  // namespace sidedeck::test
