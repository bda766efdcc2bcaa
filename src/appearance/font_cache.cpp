/*
 * Hands out GDI fonts from a per-thread map, so that equal requests share one handle. GetFont
 * turns points into a pixel height, looks up face, height, escapement and style together, and
 * makes the font on a miss. ReleaseFont finds the entry by its handle, so it has to run on the
 * thread that got the font.
 */
#include "appearance/font_cache.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "appearance/log_font.h"
#include "infra/rounding.h"
#include "infra/system_queries.h"
#include "infra/thread_data.h"

namespace sidedeck {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr int kEscapementScale = 100;

struct FontCache {
    using Key = std::tuple<std::wstring, int, int, FontStyle>;
    struct Entry {
        UniqueFont font;
        int users = 0;
    };

    std::map<Key, Entry> entries;
};

UniqueFont MakeFont(std::wstring_view face, int height, int escapement, FontStyle style) {
    LOGFONTA font = LogFontOfFace(face);
    font.lfHeight = height;
    // GDI counts tenths of a degree: an escapement of 9 becomes 900, a quarter turn.
    font.lfEscapement = font.lfOrientation = escapement * kEscapementScale;
    font.lfWeight = style.bold ? FW_EXTRABOLD : FW_NORMAL;
    font.lfItalic = style.italic;
    font.lfUnderline = style.underline;
    font.lfStrikeOut = style.strikethrough;
    font.lfCharSet = DEFAULT_CHARSET;
    return UniqueFont{CreateFontIndirectA(&font)};
}

}  // namespace

HFONT GetFont(std::wstring_view face, int points, int escapement, FontStyle style) {
    // A negative height asks GDI for the character height without internal leading. At 15 twips
    // per pixel, 8 points give -160 / 15, rounded to -11.
    const int height = RoundHalfEven(points * -kTwipsPerPoint / TwipsPerPixelY());
    const FontCache::Key key{face.substr(0, LF_FACESIZE - 1), height, escapement, style};
    auto& entries = PerThread<FontCache>().entries;
    auto entry = entries.find(key);
    if (entry == entries.end()) {
        UniqueFont font = MakeFont(face, height, escapement, style);
        // A failure is not stored, so the next request tries again and no entry holds a null
        // handle.
        if (!font) return nullptr;
        entry = entries.emplace(key, FontCache::Entry{std::move(font)}).first;
    }
    ++entry->second.users;
    return entry->second.font.get();
}

bool ReleaseFont(HFONT font) {
    auto& entries = PerThread<FontCache>().entries;
    const auto entry = std::ranges::find_if(
        entries, [font](const auto& held) { return held.second.font.get() == font; });
    if (entry == entries.end()) return false;
    // The last user's release erases the entry, and the font goes with it.
    if (--entry->second.users == 0) entries.erase(entry);
    return true;
}

CachedFont GetFont(const FontDescription& description) {
    return CachedFont{GetFont(description.name, RoundHalfEven(description.Points()), 0,
                              {.bold = description.Bold(),
                               .italic = description.italic,
                               .underline = description.underline,
                               .strikethrough = description.strikethrough})};
}

ComPtr<IFontDisp> modFontConversion::CloneFont(IFontDisp* font) {
    return NewFont(ReadFont(font).value_or(FontDescription{}));
}

}  // namespace sidedeck
