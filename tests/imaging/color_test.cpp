/*
 * Checks colour translation, blending and HSL conversion against worked values.
 */
#include "imaging/color.h"

#include <doctest.h>

namespace sidedeck {
namespace {

TEST_CASE("only exact system colours are resolved") {
    CHECK(modUtilityV1::TranslateColor(0x80000002) == GetSysColor(COLOR_ACTIVECAPTION));
    CHECK(modUtilityV1::TranslateColor(5) == 5);
    CHECK(modUtilityV1::TranslateColor(0x80000105) == 0x80000105);
}

TEST_CASE("the preview's blend truncates each term") {
    using mod_c_BlendColor::BlendColor;
    // Red is 10 * 128 / 255 = 5.02 plus 20 * 127 / 255 = 9.96. Cut one by one they give 5 + 9 =
    // 14, where rounding the sum would give 15.
    CHECK(BlendColor(RGB(10, 255, 0), RGB(20, 0, 255), 128) == RGB(14, 128, 127));
    CHECK(BlendColor(SystemColor(COLOR_HIGHLIGHT), 0, 255) == GetSysColor(COLOR_HIGHLIGHT));
    CHECK(BlendColor(0, SystemColor(COLOR_HIGHLIGHT), 0) == GetSysColor(COLOR_HIGHLIGHT));
}

TEST_CASE("HSL counts hue in sextants and loses no colour") {
    const Hsl rose = RGBToHSL(RGB(255, 0, 128));
    CHECK(rose.hue == doctest::Approx(-128.0 / 255));
    CHECK(rose.saturation == 1);
    CHECK(rose.lightness == 0.5F);
    CHECK(HSLToRGB({4, 1, 0.5F}) == RGB(0, 0, 255));
    CHECK(HSLToRGB({3, 0, 0.5F}) == RGB(128, 128, 128));

    int changed = 0;
    // The odd step moves through the values of all three channels without trying all 16.7 million
    // colours.
    for (COLORREF color = 0; color <= 0xFFFFFF; color += 97) {
        changed += HSLToRGB(RGBToHSL(color)) != color;
    }
    CHECK(changed == 0);
}

}  // namespace
}  // namespace sidedeck
