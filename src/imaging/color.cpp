#include "imaging/color.h"

#include <algorithm>

#include "infra/rounding.h"

namespace sidedeck {
namespace {

float Fraction(BYTE channel) {
    return static_cast<float>(channel) / 255;
}

COLORREF FromFractions(float red, float green, float blue) {
    const auto channel = [](float value) { return std::clamp(RoundHalfEven(value * 255), 0, 255); };
    return RGB(channel(red), channel(green), channel(blue));
}

}  // namespace

COLORREF modUtilityV1::TranslateColor(DWORD color) {
    const int index = LOBYTE(color);
    return color == SystemColor(index) ? GetSysColor(index) : color;
}

COLORREF mod_c_BlendColor::BlendColor(DWORD color1, DWORD color2, int alpha) {
    const COLORREF first = modUtilityV1::TranslateColor(color1);
    const COLORREF second = modUtilityV1::TranslateColor(color2);
    const auto mix = [alpha](int a, int b) { return a * alpha / 255 + b * (255 - alpha) / 255; };
    return RGB(mix(GetRValue(first), GetRValue(second)), mix(GetGValue(first), GetGValue(second)),
               mix(GetBValue(first), GetBValue(second)));
}

Hsl RGBToHSL(COLORREF color) {
    const float red = Fraction(GetRValue(color));
    const float green = Fraction(GetGValue(color));
    const float blue = Fraction(GetBValue(color));
    const auto [low, high] = std::minmax({red, green, blue});
    const float lightness = (high + low) / 2;
    if (high == low) return {0, 0, lightness};

    const float range = high - low;
    const float saturation = range / (lightness <= 0.5F ? high + low : 2 - high - low);
    if (red == high) return {(green - blue) / range, saturation, lightness};
    if (green == high) return {2 + (blue - red) / range, saturation, lightness};
    return {4 + (red - green) / range, saturation, lightness};
}

COLORREF HSLToRGB(const Hsl& color) {
    const auto [hue, saturation, lightness] = color;
    if (saturation == 0) return FromFractions(lightness, lightness, lightness);

    const float low =
        lightness <= 0.5F ? (1 - saturation) * lightness : lightness - (1 - lightness) * saturation;
    const float high = 2 * lightness - low;
    const float range = high - low;
    if (hue < 0) return FromFractions(high, low, low - range * hue);
    if (hue < 1) return FromFractions(high, low + range * hue, low);
    if (hue < 2) return FromFractions(low - range * (hue - 2), high, low);
    if (hue < 3) return FromFractions(low, high, low + range * (hue - 2));
    if (hue < 4) return FromFractions(low, low - range * (hue - 4), high);
    return FromFractions(low + range * (hue - 4), low, high);
}

}  // namespace sidedeck
