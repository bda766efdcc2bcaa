/*
 * Turns each source into a bitmap from which GDI makes a pattern brush. A picture is first
 * selected into a memory device context, an area of a device context is copied into a temporary
 * bitmap, and both paths end in CreateFromBitmap. Fill paints with that brush, and Frame builds
 * its bars out of Fill. Without a brush, both draw nothing.
 */
#include "imaging/bitmap_brush.h"

#include <olectl.h>

#include "imaging/blit.h"
#include "infra/geometry.h"
#include "infra/scoped.h"
#include "ole/pictures.h"

namespace sidedeck {

void CBitmapBrush::CreateFromPicture(IPictureDisp* picture) {
    HBITMAP bitmap = BitmapOf(picture);
    const SIZE size = SizeOfBitmap(bitmap);
    CreateFromDC(BitmapDC(bitmap).get(), size.cx, size.cy);
}

void CBitmapBrush::CreateFromDCArea(HDC dc, int x, int y, int width, int height) {
    Destroy();
    // The old brush is gone by now, so an empty area, such as a handle that is no bitmap and
    // measures 0 by 0, leaves no brush at all.
    if (width <= 0 || height <= 0) return;
    const UniqueBitmap copy{CreateCompatibleBitmap(WindowDC().get(), width, height)};
    if (!copy) return;
    BitBlt(BitmapDC(copy.get()).get(), 0, 0, width, height, dc, x, y, SRCCOPY);
    CreateFromBitmap(copy.get());
}

void CBitmapBrush::CreateFromBitmap(HBITMAP bitmap) {
    // GDI keeps its own copy of the pattern, so the caller may delete the bitmap straight
    // afterwards.
    m_brush.reset(CreatePatternBrush(bitmap));
}

void CBitmapBrush::Fill(HDC dc, int x, int y, int width, int height, DWORD rop, DWORD backColor,
                        DWORD textColor) const {
    if (!m_brush) return;
    const Selection selection(dc, m_brush.get());
    // Reads the old colours before either can change, and puts them back on leaving.
    const ScopeExit restoreColors([dc, back = GetBkColor(dc), text = GetTextColor(dc)] {
        SetBkColor(dc, back);
        SetTextColor(dc, text);
    });
    if (backColor != kKeepColor) SetBkColor(dc, TranslateColor(backColor));
    if (textColor != kKeepColor) SetTextColor(dc, TranslateColor(textColor));
    PatBlt(dc, x, y, width, height, rop);
}

void CBitmapBrush::Frame(HDC dc, int x, int y, int width, int height, int thickness, DWORD rop,
                         bool fill, DWORD backColor, DWORD textColor) const {
    if (fill) {
        Fill(dc, x, y, width, height);
        return;
    }
    // With x 10, width 100 and thickness 2, the top bar covers columns 10 to 109 and the right bar
    // columns 110 and 111.
    for (const RECT& bar :
         {RectAt(x, y, width, thickness), RectAt(x + width, y, thickness, height),
          RectAt(x, y + height, width, thickness), RectAt(x, y, thickness, height)}) {
        Fill(dc, bar.left, bar.top, WidthOf(bar), HeightOf(bar), rop, backColor, textColor);
    }
}

COLORREF CBitmapBrush::TranslateColor(DWORD color) {
    COLORREF translated = 0;
    return SUCCEEDED(OleTranslateColor(color, nullptr, &translated)) ? translated : CLR_INVALID;
}

}  // namespace sidedeck
