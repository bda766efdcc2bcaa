/*
 * Mixes two OLE colours channel by channel, with weights that add up to 255.
 */
#include "appearance/color_blend.h"

#include "imaging/color.h"
#include "infra/rounding.h"

namespace sidedeck {

COLORREF modUtilityV1::BlendColor(DWORD color1, DWORD color2, int weight) {
    const COLORREF first = TranslateColor(color1);
    const COLORREF second = TranslateColor(color2);
    const auto mix = [weight](int channel1, int channel2) {
        // Dividing by 255.0 keeps the fraction for the rounding: channels 100 and 50 at weight 128
        // give 75.1, so 75.
        return RoundHalfEven((channel1 * weight + channel2 * (255 - weight)) / 255.0);
    };
    return RGB(mix(GetRValue(first), GetRValue(second)), mix(GetGValue(first), GetGValue(second)),
               mix(GetBValue(first), GetBValue(second)));
}

COLORREF modUtility::BlendColor(DWORD color1, DWORD color2, int weight, bool reversed) {
    // Reversing turns a weight of 64 into 191.
    return mod_c_BlendColor::BlendColor(color1, color2, reversed ? 255 - weight : weight);
}

}  // namespace sidedeck
