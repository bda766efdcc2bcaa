#include "imaging/dib.h"

#include <climits>
#include <cstdint>

#include "infra/geometry.h"
#include "ole/pictures.h"

namespace sidedeck {

std::unique_ptr<CDib::Section> CDib::CreateDIB() const {
    if (m_width <= 0 || m_height <= 0) return nullptr;
    const std::int64_t stride = (std::int64_t{m_width} * m_bitCount + 31) / 32 * 4;
    if (stride > INT_MAX / m_height) return nullptr;

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = m_width;
    format.bmiHeader.biHeight = m_height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = m_bitCount;
    format.bmiHeader.biCompression = BI_RGB;
    format.bmiHeader.biSizeImage = static_cast<DWORD>(stride * m_height);

    void* bits = nullptr;
    UniqueBitmap bitmap{CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
    if (!bitmap) return nullptr;
    auto section = std::make_unique<Section>(std::move(bitmap), bits, static_cast<int>(stride));
    if (!section->dc.get()) return nullptr;
    return section;
}

bool CDib::Create(int width, int height) {
    ClearUp();
    m_width = width;
    m_height = height;
    m_section = CreateDIB();
    return !IsEmpty();
}

bool CDib::CreateFromHBitmap(HBITMAP bitmap) {
    const SIZE size = SizeOfBitmap(bitmap);
    if (!Create(size.cx, size.cy)) return false;
    LoadFromDC(BitmapDC(bitmap).get());
    return true;
}

bool CDib::CreateFromPicture(IPictureDisp* picture) {
    return CreateFromHBitmap(BitmapOf(picture));
}

UniqueBitmap CDib::ExtractHBitmap() {
    const std::unique_ptr<Section> section = std::move(m_section);
    return section ? std::move(section->bitmap) : nullptr;
}

BYTE* CDib::DIBSectionBitsPtr() const {
    if (IsEmpty()) return nullptr;
    GdiFlush();
    return static_cast<BYTE*>(m_section->bits);
}

void CDib::Fill(COLORREF color) {
    if (!IsEmpty()) FillSolid(hDC(), RectAt(0, 0, m_width, m_height), color);
}

void CDib::LoadFromDC(HDC from, int fromX, int fromY, int width, int height, DWORD rop) {
    if (!IsEmpty()) BitBlt(hDC(), 0, 0, WidthOr(width), HeightOr(height), from, fromX, fromY, rop);
}

void CDib::PaintPicture(HDC to, int x, int y, int width, int height, int fromX, int fromY,
                        DWORD rop) const {
    if (!IsEmpty()) BitBlt(to, x, y, WidthOr(width), HeightOr(height), hDC(), fromX, fromY, rop);
}

void CDib::StretchPicture(HDC to, int x, int y, int width, int height, int fromX, int fromY,
                          DWORD rop) const {
    if (IsEmpty()) return;
    SetStretchBltMode(to, HALFTONE);
    StretchBlt(to, x, y, WidthOr(width), HeightOr(height), hDC(), fromX, fromY, m_width, m_height,
               rop);
}

void CDib::PaintTransparent(HDC to, int x, int y, COLORREF key, int width, int height, int fromX,
                            int fromY) const {
    TransparentBltMasks(to, x, y, WidthOr(width), HeightOr(height), hDC(), fromX, fromY, key);
}

}  // namespace sidedeck
