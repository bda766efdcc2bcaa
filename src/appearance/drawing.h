// Fills and outlines on any device context.
#pragma once

#include <windows.h>

namespace sidedeck {

enum class GradientDirection { Horizontal = GRADIENT_FILL_RECT_H, Vertical = GRADIENT_FILL_RECT_V };

// Areas come from unchecked settings, so whatever costs by the pixel keeps to what can show.
RECT VisiblePartOf(HDC dc, const RECT& area);

// Covers an area with copies of a tile. The tiles line up with the device context's origin, moved
// back by `origin`, wherever the area lies.
// `to` is read back, so it has to be off screen.
void TileBlt(HDC to, const RECT& area, HDC from, SIZE tile, POINT origin = {});

namespace modUtility {

// From left to right or from top to bottom. Either colour may be a system colour.
void DrawGradient(HDC dc, DWORD color1, DWORD color2, const RECT& area, bool horizontal);

// As well as the thread's DisplayFlags allow: a low-colour display gets the first colour only.
void GradientRect(HDC dc, const RECT& area, COLORREF color1, COLORREF color2,
                  GradientDirection direction);
void GradientRectByLines(HDC dc, const RECT& area, COLORREF color1, COLORREF color2,
                         GradientDirection direction);

void FillRectXYWH(HDC dc, int x, int y, int width, int height, HBRUSH brush);

// Outlines the outermost pixels of the area.
void DrawFrameRect(HDC dc, COLORREF color, const RECT& area);

// Also stores the answer in the thread's DisplayFlags. Null stands for the desktop.
bool IsLowColorDisplay(HDC dc);

}  // namespace modUtility

namespace modUtilityV1 {

// Two pixels inside the area, in the device context's text and background colours.
void DrawDottedFocusRect(HDC dc, const RECT& area);

// 0 for a null device context.
int GetBitsPerPixel(HDC dc);

}  // namespace modUtilityV1

}  // namespace sidedeck
