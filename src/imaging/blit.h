// Small drawing jobs on any device context.
#pragma once

#include <windows.h>

#include "infra/handles.h"

namespace sidedeck {

// A memory device context that holds a bitmap, which it does not own, for its whole life.
class BitmapDC {
public:
    explicit BitmapDC(HBITMAP bitmap, HDC compatibleWith = nullptr)
        : m_dc(CreateCompatibleDC(compatibleWith)), m_selection(m_dc.get(), bitmap) {}

    HDC get() const { return m_dc.get(); }

private:
    UniqueDC m_dc;
    Selection m_selection;
};

// Zero for a handle that is not a bitmap.
SIZE SizeOfBitmap(HBITMAP bitmap);

// `color` may be a system colour.
void FillSolid(HDC dc, const RECT& area, DWORD color);

// Copies all but the pixels of the key colour. Needs no library beyond GDI.
void TransparentBltMasks(HDC to, int x, int y, int width, int height, HDC from, int fromX,
                         int fromY, COLORREF key);

// The same copy, which leaves the source's background colour white.
void BlitTransparent(HDC to, int x, int y, int width, int height, HDC from, int fromX, int fromY,
                     COLORREF key);

}  // namespace sidedeck
