// Two blends of OLE colours that differ in their rounding, and so in the colours they give.
#pragma once

#include <windows.h>

namespace sidedeck {

namespace modUtilityV1 {
// `weight` (0..255) parts of the first colour and the rest of the second, rounded.
COLORREF BlendColor(DWORD color1, DWORD color2, int weight);
}  // namespace modUtilityV1

namespace modUtility {
// The same with each term truncated. `reversed` gives the weight to the second colour.
COLORREF BlendColor(DWORD color1, DWORD color2, int weight, bool reversed);
}  // namespace modUtility

}  // namespace sidedeck
