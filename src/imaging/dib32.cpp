/*
 * Blends, recolours, masks and resizes 32-bit surfaces. The effects rewrite the surface's own
 * pixels in place, while the flip and the resizes build a new surface and leave this one alone.
 * The colour effects work on the stored values, so they belong before premultiplying, which scales
 * the colours by alpha and loses precision. Painting goes through the system's blend, or through a
 * software path that mixes with a copy of the destination.
 */
#include "imaging/dib32.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "imaging/color.h"
#include "imaging/smooth_scale.h"
#include "infra/display_flags.h"
#include "infra/optional_apis.h"

namespace sidedeck {
namespace {

constexpr int kFuzzyTolerance = 12;

// The division rounds down: 200 at alpha 128 becomes 100. Running it again would darken the pixel
// to 50, so it must happen once per picture.
void Premultiply(Bgra& pixel) {
    for (BYTE* channel : {&pixel.blue, &pixel.green, &pixel.red}) {
        *channel = static_cast<BYTE>(*channel * pixel.alpha / 255);
    }
}

// Expects colours that are not yet scaled by alpha. Adding 127 rounds the division to nearest: 100
// under 200 at alpha 128 gives 38427 / 255, which is 150. The alpha of the lower pixel stays.
void BlendOnto(Bgra& under, Bgra over, int alpha) {
    const auto mix = [alpha](BYTE below, BYTE above) {
        return static_cast<BYTE>((below * (255 - alpha) + above * alpha + 127) / 255);
    };
    under = {mix(under.blue, over.blue), mix(under.green, over.green), mix(under.red, over.red),
             under.alpha};
}

float Lighter(float lightness) {
    // A gain would leave black at 0, so dark colours get a fixed lightness. Above that, 0.5
    // becomes 0.625 and 0.9 becomes 0.927, with 1 as the ceiling.
    if (lightness < 0.15F) return 0.25F;
    const double gain = lightness < 0.8F ? 1.25 : 1.03;
    return std::min(static_cast<float>(lightness * gain), 1.0F);
}

bool IsSpared(Bgra pixel, KeyPixels keyPixels) {
    return keyPixels == KeyPixels::Keep && ColorOf(pixel) == kKeyColor;
}

}  // namespace

void CDib32::AlphaPaint(HDC to, int x, int y, BYTE opacity, bool perPixelAlpha, int width,
                        int height, int fromX, int fromY, int fromWidth, int fromHeight) const {
    if (IsEmpty()) return;
    if (!PerThread<DisplayFlags>().g_bUseMsimg32) {
        AlphaPaintSoftware(to, x, y, opacity);
        return;
    }
    // The destination size must be settled first, because a negative source size falls back on it
    // below: a width of 32 with no source width reads 32 columns.
    width = WidthOr(width);
    height = HeightOr(height);
    const BYTE format = perPixelAlpha ? AC_SRC_ALPHA : 0;
    msimg32::AlphaBlend(to, x, y, width, height, hDC(), fromX, fromY,
                        fromWidth < 0 ? width : fromWidth, fromHeight < 0 ? height : fromHeight,
                        {AC_SRC_OVER, 0, opacity, format});
}

void CDib32::AlphaPaintSoftware(HDC to, int x, int y, BYTE opacity) const {
    CDib32 backdrop;
    if (IsEmpty() || !backdrop.Create(Width(), Height())) return;
    // The copy has to come before Rows(), which waits for pending drawing; otherwise the loop
    // could read the backdrop before it has arrived. The destination must therefore be a device
    // context that can be read.
    backdrop.LoadFromDC(to, x, y);

    const float share = static_cast<float>(opacity) / 255;
    const auto over = Rows();
    const auto under = backdrop.Rows();
    for (int row = 0; row < over.height; ++row) {
        for (int column = 0; column < over.width; ++column) {
            const Bgra pixel = over[row][column];
            // Both opacities multiply: a pixel alpha of 200 at opacity 128 blends with weight 100.
            BlendOnto(under[row][column], pixel, RoundHalfEven(pixel.alpha * share));
        }
    }
    backdrop.PaintPicture(to, x, y);
}

void CDib32::PremultiplyAlpha() {
    Rows().ForEach(Premultiply);
}

void CDib32::SetConstantAlpha(BYTE alpha) {
    Rows().ForEach([alpha](Bgra& pixel) {
        pixel.alpha = alpha;
        Premultiply(pixel);
    });
}

void CDib32::Colorize(DWORD color) {
    const Hsl tint = RGBToHSL(modUtilityV1::TranslateColor(color));
    Rows().ForEach([&](Bgra& pixel) {
        const float lightness = RGBToHSL(ColorOf(pixel)).lightness;
        SetColor(pixel, HSLToRGB({tint.hue, tint.saturation / 2, lightness}));
    });
}

void CDib32::GrayScale(KeyPixels keyPixels) {
    Rows().ForEach([keyPixels](Bgra& pixel) {
        if (!IsSpared(pixel, keyPixels)) MakeGray(pixel);
    });
}

void CDib32::Lighten(KeyPixels keyPixels) {
    Rows().ForEach([keyPixels](Bgra& pixel) {
        if (IsSpared(pixel, keyPixels)) return;
        Hsl color = RGBToHSL(ColorOf(pixel));
        color.lightness = Lighter(color.lightness);
        SetColor(pixel, HSLToRGB(color));
    });
}

void CDib32::MaskCornerColor() {
    MaskNearCornerColor(0);
}

void CDib32::MaskCornerColorFuzzy() {
    MaskNearCornerColor(kFuzzyTolerance);
}

void CDib32::MaskNearCornerColor(int tolerance) {
    if (IsEmpty()) return;
    const auto rows = Rows();
    // Rows run from the bottom up, so the last one is the top of the picture. The pixel is copied,
    // because the loop rewrites it and later pixels must still be compared with its old colour.
    const Bgra corner = rows[rows.height - 1][0];
    const auto isNear = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    rows.ForEach([&](Bgra& pixel) {
        // Each channel is judged alone, limits included: at tolerance 12, a corner value of 200
        // accepts 188 to 212. Matches count anywhere in the picture, not only next to the corner.
        if (isNear(pixel.blue, corner.blue) && isNear(pixel.green, corner.green) &&
            isNear(pixel.red, corner.red)) {
            SetColor(pixel, kKeyColor);
            pixel.alpha = 0;
        }
    });
}

std::optional<CDib32> CDib32::FlipVertical() const {
    CDib32 flipped;
    if (IsEmpty() || !flipped.Create(Width(), Height())) return std::nullopt;
    const auto from = Rows();
    const auto to = flipped.Rows();
    for (int row = 0; row < from.height; ++row) {
        std::ranges::copy(from[row], to[to.height - 1 - row].begin());
    }
    return flipped;
}

std::optional<CDib32> CDib32::ResizeNearest(int width, int height) const {
    if (IsEmpty() || (width == 0 && height == 0)) return std::nullopt;
    // A size of 0 keeps that side without regard to proportions: a 64 by 32 surface asked for 16
    // by 0 becomes 16 by 32.
    CDib32 resized(width == 0 ? Width() : width, height == 0 ? Height() : height);
    if (resized.IsEmpty()) return std::nullopt;
    SampleNearest(Rows(), resized.Rows());
    return resized;
}

std::optional<CDib32> CDib32::ScaleDownSmooth(int width) const {
    if (IsEmpty() || width <= 0) return std::nullopt;
    // Rounds up, so a flat picture keeps at least one row: 1000 by 1 scaled to width 10 gives 1009
    // / 1000, which is 1. The 64-bit product cannot overflow, and the result is checked against
    // INT_MAX before it is narrowed.
    const std::int64_t height = (std::int64_t{width} * Height() + Width() - 1) / Width();
    CDib32 scaled;
    if (height > INT_MAX || !scaled.Create(width, static_cast<int>(height))) return std::nullopt;
    ScaleSmooth(Rows(), scaled.Rows());
    return scaled;
}

}  // namespace sidedeck
