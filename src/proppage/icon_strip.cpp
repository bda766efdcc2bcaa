/*
 * Draws a page of icons into an off-screen picture and copies that to the window on WM_PAINT. Show
 * repaints the whole picture, and the paint message that Clear has requested arrives later, when
 * the drawing is complete. Mouse presses pass only their x to the callback, and the selection
 * changes when the caller hands an x back to Show.
 */
#include "proppage/icon_strip.h"

#include <windowsx.h>

#include "appearance/drawing.h"
#include "infra/geometry.h"
#include "infra/rounding.h"

namespace sidedeck {
namespace {

constexpr int kIconSize = 16;
constexpr int kFirstCellX = 6;
constexpr int kCellWidth = 21;

void DrawBox(HDC dc, const RECT& area, const BoxColors& colors) {
    modUtility::DrawGradient(dc, colors.top, colors.bottom, area, false);
    modUtility::DrawFrameRect(dc, colors.outline, area);
}

// Reaches a little beyond the icon at `x` on both sides.
RECT SelectionBox(int x, int stripHeight) {
    // For the first icon, at x = 6, the box runs from 2 to 25, which leaves 4 pixels to the left
    // of the icon and 3 to the right.
    return RectAt(x - 4, 2, 23, stripHeight - 4);
}

}  // namespace

// The handler is bound to this object's address, so a strip must stay where it was built.
IconStrip::IconStrip(IUnknown& owner, HWND parent, const RECT& area, MouseDown onMouseDown)
    : m_onMouseDown(std::move(onMouseDown)),
      m_window(owner, std::bind_front(&IconStrip::HandleMessage, this)) {
    m_window.Create(parent, area, WS_VISIBLE | WS_CLIPSIBLINGS, WS_EX_CLIENTEDGE);
    // Measured after creation, because the client edge takes its share of `area`.
    const RECT inner = ClientRectOf(hWnd());
    m_picture.Create(WidthOf(inner), HeightOf(inner));
    Clear();
}

void IconStrip::Clear() {
    m_picture.Fill(GetSysColor(COLOR_BTNFACE));
    if (hWnd()) InvalidateRect(hWnd(), nullptr, FALSE);
}

SharedIcon IconStrip::Show(const IconStore& icons, int page, int selectedX,
                           const ColorSet& colors) {
    Clear();
    const HDC dc = m_picture.hDC();
    const int height = m_picture.Height();
    const int y = RoundHalfEven((height - kIconSize) / 2.0);
    DrawBox(dc, RectAt(0, 0, m_picture.Width(), height), colors.strip);

    SharedIcon selected;
    for (int cell = 0; cell < kIconsPerPage; ++cell) {
        // Positions in the store count from 1, so page 2 starts at 2 * 15 + 1 = 31. The first
        // position without an icon ends the row.
        const SharedIcon icon = icons.At(page * kIconsPerPage + cell + 1);
        if (!icon) break;
        const int x = kFirstCellX + cell * kCellWidth;
        // Cells adjoin without gaps: the second covers x from 27 to 47. An x of 0 lies left of
        // them all and selects nothing.
        if (selectedX >= x && selectedX < x + kCellWidth) {
            DrawBox(dc, SelectionBox(x, height), colors.selection);
            selected = icon;
        }
        icon->DrawIcon(dc, SizeIndex(kIconSize), x, y);
    }
    return selected;
}

std::optional<LRESULT> IconStrip::HandleMessage(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: m_picture.PaintPicture(PaintDC(hWnd()).get()); return 0;
        case WM_LBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDOWN: m_onMouseDown(GET_X_LPARAM(lParam)); return 0;
        default: return std::nullopt;
    }
}

}  // namespace sidedeck
