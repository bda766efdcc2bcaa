#pragma once

#include <ocidl.h>

#include <memory>

#include "imaging/blit.h"
#include "imaging/pixels.h"
#include "infra/handles.h"

namespace sidedeck {

// What CDib24 and CDib32 share: a bottom-up DIB section selected into a memory device context of
// its own. An empty surface has neither, and draws nothing.
class CDib {
public:
    // In place of a width or height: the surface's own. Any negative value does the same.
    static constexpr int kWhole = -1;

    // Each frees what the surface held; on failure it stays empty.
    bool Create(int width, int height);
    bool CreateFromHBitmap(HBITMAP bitmap);
    bool CreateFromPicture(IPictureDisp* picture);

    void ClearUp() { m_section.reset(); }
    // Hands the bitmap over and leaves the surface empty.
    UniqueBitmap ExtractHBitmap();

    bool IsEmpty() const { return !m_section; }
    HDC hDC() const { return m_section ? m_section->dc.get() : nullptr; }
    // The size last asked for, even while the surface is empty.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BytesPerScanLine() const { return m_section ? m_section->stride : 0; }
    // Waits for pending drawing, so ask again after each use of hDC().
    BYTE* DIBSectionBitsPtr() const;

    void Fill(COLORREF color);
    void LoadFromDC(HDC from, int fromX = 0, int fromY = 0, int width = kWhole, int height = kWhole,
                    DWORD rop = SRCCOPY);

    void PaintPicture(HDC to, int x = 0, int y = 0, int width = kWhole, int height = kWhole,
                      int fromX = 0, int fromY = 0, DWORD rop = SRCCOPY) const;
    // Leaves the destination in the halftone stretch mode.
    void StretchPicture(HDC to, int x, int y, int width, int height, int fromX = 0, int fromY = 0,
                        DWORD rop = SRCCOPY) const;
    // Copies all but the pixels of the key colour.
    void PaintTransparent(HDC to, int x, int y, COLORREF key, int width = kWhole,
                          int height = kWhole, int fromX = 0, int fromY = 0) const;

protected:
    explicit CDib(WORD bitCount) : m_bitCount(bitCount) {}
    CDib(CDib&&) noexcept = default;
    CDib& operator=(CDib&&) noexcept = default;
    ~CDib() = default;

    int WidthOr(int width) const { return width < 0 ? m_width : width; }
    int HeightOr(int height) const { return height < 0 ? m_height : height; }

    template <class Pixel>
    PixelRows<Pixel> RowsAs() const {
        if (IsEmpty()) return {};
        return {DIBSectionBitsPtr(), m_width, m_height, m_section->stride};
    }

private:
    struct Section {
        Section(UniqueBitmap made, void* memory, int rowSize)
            : bitmap(std::move(made)), dc(bitmap.get()), bits(memory), stride(rowSize) {}

        UniqueBitmap bitmap;
        BitmapDC dc;
        void* bits;
        int stride;
    };

    std::unique_ptr<Section> CreateDIB() const;

    std::unique_ptr<Section> m_section;
    int m_width = 0;
    int m_height = 0;
    WORD m_bitCount;
};

}  // namespace sidedeck
