// The expand, collapse and close buttons of a header.
#pragma once

#include <windows.h>

#include <string>

#include "imaging/icon_cache.h"
#include "imaging/internal_alpha_image_list.h"

namespace sidedeck {

class Theme;

enum class GlyphKind { Collapse, Expand, Close };

// The number, from 0 to 23, that names one form of a glyph.
constexpr int GlyphNumber(GlyphKind kind, bool hot, bool special, bool classic) {
    if (kind == GlyphKind::Close) return 16 + hot + 2 * special + 4 * classic;
    return hot + 2 * (kind == GlyphKind::Expand) + 4 * special + 8 * classic;
}

// The key of a glyph's built-in image; empty for a number that names none.
std::wstring GlyphName(int number);

struct GlyphSources {
    const Theme& theme;
    const InternalAlphaImageList& builtIn;
    IconCache& cache;
};

// A header in colours of its own never takes the shell style's glyphs. Those are drawn as they
// are: `column` and `look` serve the built-in images only.
void DrawGlyph(const GlyphSources& sources, HDC dc, int column, int number, int x, int y,
               IconLook look, bool customHeaderColors);

}  // namespace sidedeck
