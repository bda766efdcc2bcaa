/*
 * Draws a header button from one of two sources. The shell style's bitmap is tried first where the
 * theme and the header's colours allow it; otherwise the number is turned into a key for a
 * built-in icon.
 */
#include "appearance/glyph_drawing.h"

#include <iterator>

#include "appearance/theme.h"
#include "imaging/glyphs.h"

namespace sidedeck {
namespace {

constexpr int kStepToClassicForm = GlyphNumber(GlyphKind::Collapse, false, false, true);

bool PrefersShellGlyph(const Theme& theme, int number) {
    return number >= 0 && number < ShellBitmaps::kGlyphCount &&
           (theme.ShellStyleMode() || (theme.HasThemeHandle() && theme.AskWindowsForTheme()));
}

}  // namespace

std::wstring GlyphName(int number) {
    const auto glyphs = BuiltInGlyphs();
    return number >= 0 && number < std::ssize(glyphs) ? glyphs[number]->Key() : std::wstring();
}

void DrawGlyph(const GlyphSources& sources, HDC dc, int column, int number, int x, int y,
               IconLook look, bool customHeaderColors) {
    if (!customHeaderColors && PrefersShellGlyph(sources.theme, number)) {
        if (const CDib32* glyph = sources.theme.Bitmaps().Glyph(number)) {
            glyph->AlphaPaintSoftware(dc, x, y);
            return;
        }
        // The shell style lacks this glyph, so its classic form stands in: a hot expand button,
        // number 3, becomes 11.
        number += kStepToClassicForm;
    }
    sources.cache.DrawIcon(sources.builtIn.GetIcoBytes(GlyphName(number)), dc, column, x, y, look);
}

}  // namespace sidedeck
