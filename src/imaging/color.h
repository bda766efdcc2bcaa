// System colours, the truncating blend and the HSL colour space.
#pragma once

#include <windows.h>

namespace sidedeck {

// The OLE colour that stands for a system colour, such as COLOR_BTNFACE.
constexpr DWORD SystemColor(int index) {
    return 0x80000000 | static_cast<DWORD>(index);
}

// Marks the transparent pixels of images without an alpha channel.
constexpr COLORREF kKeyColor = RGB(254, 3, 253);

namespace modUtilityV1 {
// Resolves a system colour. Any other value comes back unchanged.
COLORREF TranslateColor(DWORD color);
}  // namespace modUtilityV1

namespace mod_c_BlendColor {
// `alpha` (0..255) parts of the first colour and the rest of the second, each term truncated.
COLORREF BlendColor(DWORD color1, DWORD color2, int alpha);
}  // namespace mod_c_BlendColor

struct Hsl {
    float hue;  // In sextants, from -1 up to 5: red is 0, green 2, blue 4.
    float saturation;
    float lightness;
};

Hsl RGBToHSL(COLORREF color);
COLORREF HSLToRGB(const Hsl& color);

}  // namespace sidedeck
