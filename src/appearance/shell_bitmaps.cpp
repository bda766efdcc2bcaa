/*
 * Loads the bitmaps of a shell style library by resource number and keeps them for as long as the
 * object lives. The constructor does all the loading, and the getters only choose among the
 * results, so their pointers and handles belong to this object and must not outlive it.
 */
#include "appearance/shell_bitmaps.h"

namespace sidedeck {
namespace {

constexpr int kFirstGlyphBitmap = 100;
constexpr int kSpecialHeaderBitmap = 110;
constexpr int kNormalHeaderBitmap = 112;

UniqueBitmap LoadBitmapNumber(HMODULE library, int number) {
    // The number may come from a style sheet, and a larger one would be taken for a pointer.
    if (number <= 0 || number > MAXWORD) return nullptr;
    // Without LR_CREATEDIBSECTION the bitmap would take on the screen's format, and one of 32 bits
    // could lose its alpha.
    return UniqueBitmap{static_cast<HBITMAP>(
        LoadImageA(library, MAKEINTRESOURCEA(number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
}

CDib32 LoadSurface(HMODULE library, int number) {
    CDib32 surface;
    if (const UniqueBitmap bitmap = LoadBitmapNumber(library, number)) {
        surface.CreateFromHBitmap(bitmap.get());
    }
    return surface;
}

// A glyph is blended by its alpha, so one without any would never show.
CDib32 LoadGlyph(HMODULE library, int number) {
    CDib32 glyph = LoadSurface(library, kFirstGlyphBitmap + number);
    bool shows = false;
    // A glyph that failed to load has no pixels to show, so it comes back empty as well.
    glyph.Rows().ForEach([&](const Bgra& pixel) { shows = shows || pixel.alpha != 0; });
    if (!shows) return {};
    return glyph;
}

const CDib32* UnlessEmpty(const CDib32& surface) {
    return surface.IsEmpty() ? nullptr : &surface;
}

}  // namespace

ShellBitmaps::ShellBitmaps(HMODULE library, int paneBitmap)
    : m_oThemeBackground(LoadSurface(library, paneBitmap)),
      m_hSpecialHeader(LoadBitmapNumber(library, kSpecialHeaderBitmap)),
      m_hNormalHeader(LoadBitmapNumber(library, kNormalHeaderBitmap)) {
    // The glyphs are resources 100 to 107.
    for (int number = 0; number < kGlyphCount; ++number) {
        m_oThemeDibs[number] = LoadGlyph(library, number);
    }
}

const CDib32* ShellBitmaps::Glyph(int number) const {
    return number >= 0 && number < kGlyphCount ? UnlessEmpty(m_oThemeDibs[number]) : nullptr;
}

const CDib32* ShellBitmaps::PaneBackground() const {
    return UnlessEmpty(m_oThemeBackground);
}

HBITMAP ShellBitmaps::Header(bool special) const {
    const UniqueBitmap& own = special ? m_hSpecialHeader : m_hNormalHeader;
    const UniqueBitmap& other = special ? m_hNormalHeader : m_hSpecialHeader;
    // Null only when the library has neither header.
    return own ? own.get() : other.get();
}

}  // namespace sidedeck
