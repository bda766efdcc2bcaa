#pragma once

#include <ocidl.h>

#include "infra/handles.h"

namespace sidedeck {

// A pattern brush made from a copy of a bitmap, a picture or an area of a device context.
class CBitmapBrush {
public:
    // In place of a colour: leave the device context's own.
    static constexpr DWORD kKeepColor = CLR_INVALID;

    void Destroy() { m_brush.reset(); }
    HBRUSH hBrush() const { return m_brush.get(); }

    void CreateFromPicture(IPictureDisp* picture);
    void CreateFromDC(HDC dc, int width, int height) { CreateFromDCArea(dc, 0, 0, width, height); }
    void CreateFromDCArea(HDC dc, int x, int y, int width, int height);
    void CreateFromBitmap(HBITMAP bitmap);

    // The two colours, which may be OLE colours, are those of a monochrome pattern.
    void Fill(HDC dc, int x, int y, int width, int height, DWORD rop = PATCOPY,
              DWORD backColor = kKeepColor, DWORD textColor = kKeepColor) const;
    // The right and bottom bars lie just outside the rectangle.
    void Frame(HDC dc, int x, int y, int width, int height, int thickness, DWORD rop = PATCOPY,
               bool fill = false, DWORD backColor = kKeepColor, DWORD textColor = kKeepColor) const;

    // CLR_INVALID for a value that is no OLE colour.
    static COLORREF TranslateColor(DWORD color);

private:
    UniqueBrush m_brush;
};

}  // namespace sidedeck
