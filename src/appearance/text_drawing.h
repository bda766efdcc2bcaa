#pragma once

#include <windows.h>

#include <string>

namespace sidedeck {

class Theme;

// DrawText, with wide text where the system has it.
void DrawPlainText(HDC dc, const std::wstring& text, RECT& area, UINT flags);

// The extent of a text that is wrapped to the width of the box.
RECT MeasureText(HDC dc, const std::wstring& text, RECT box);

// Draws or measures like DrawText, on every system, and with a glow while the pane draws on glass.
// On Windows 9x a text that `needsUnicode` is drawn by DrawWrappedText, whatever the flags say.
void DrawTextUnicode(const Theme& theme, HDC dc, const std::wstring& text, RECT& area, UINT flags,
                     bool needsUnicode);

}  // namespace sidedeck
