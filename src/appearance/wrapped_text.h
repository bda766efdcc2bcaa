// The pane's own word wrapping, which also works for wide text on Windows 9x.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace sidedeck::modUtility {

struct TextPlacement {
    bool centerVertically = false;
    bool centerHorizontally = false;
    bool alignRight = false;
};

struct TextLine {
    POINT origin;
    std::wstring text;
};

struct WrappedText {
    std::vector<TextLine> lines;
    int lastLineTop = 0;  // 0 for a text that needs no wrapping.
};

// Lays a text out in the device context's font, without its mnemonic prefixes. A line ends at a
// CR, else after the last break character that fits, else at the last character that fits.
WrappedText WrapText(HDC dc, const RECT& box, std::wstring_view text, TextPlacement placement = {});

void DrawWrappedText(HDC dc, const RECT& box, std::wstring_view text, TextPlacement placement = {});

// The top of the last line; 0 for a text that needs no wrapping.
int MeasureWrappedText(HDC dc, const RECT& box, std::wstring_view text,
                       TextPlacement placement = {});

}  // namespace sidedeck::modUtility
