#pragma once

#include <span>

#include "imaging/icon_store.h"

namespace sidedeck {

// The size column of the built-in glyphs: 24 pixels.
constexpr int kGlyphColumn = 1;

// The expand, collapse and close buttons of a header, in the order of their glyph numbers. They
// are drawn once for the process, on first use.
std::span<const SharedIcon> BuiltInGlyphs();

}  // namespace sidedeck
