#include "ole/parts/surface.h"

#include <algorithm>

namespace sidedeck {
namespace {

UniqueBitmap NewBitmap(SIZE size) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.cx;
    format.bmiHeader.biHeight = size.cy;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* pixels = nullptr;
    return UniqueBitmap{CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0)};
}

}  // namespace

void Surface::Clear(HDC dc, const RECT& area) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
}

HDC Surface::Fit(SIZE size) {
    size = {std::max(size.cx, 1L), std::max(size.cy, 1L)};
    if (!m_dc) m_dc.reset(CreateCompatibleDC(nullptr));
    if (!m_dc || (size.cx == m_size.cx && size.cy == m_size.cy)) return m_dc.get();

    UniqueBitmap bitmap = NewBitmap(size);
    const UniqueDC scratch{CreateCompatibleDC(nullptr)};
    if (!bitmap || !scratch) return m_dc.get();
    {
        const Selection selected(scratch.get(), bitmap.get());
        Clear(scratch.get(), {0, 0, size.cx, size.cy});
        BitBlt(scratch.get(), 0, 0, m_size.cx, m_size.cy, m_dc.get(), 0, 0, SRCCOPY);
    }
    SelectObject(m_dc.get(), bitmap.get());
    m_bitmap = std::move(bitmap);
    m_size = size;
    return m_dc.get();
}

void Surface::Free() {
    m_dc.reset();
    m_bitmap.reset();
    m_size = {};
}

}  // namespace sidedeck
