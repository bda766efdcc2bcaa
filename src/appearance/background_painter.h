#pragma once

#include "appearance/settings.h"
#include "appearance/theme.h"

namespace sidedeck {

// `area` starts at the origin.
void PaintBackground(HDC dc, const RECT& area, const Settings& settings, const Theme& theme);

// What a designer shows: a picture is never translucent, and Vista has no colours of its own.
void PaintBackgroundPlain(HDC dc, const RECT& area, const Settings& settings, const Theme& theme);

}  // namespace sidedeck
