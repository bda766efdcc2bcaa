// GDI fonts, shared by all controls on a thread: each distinct font exists once, and counts its
// users.
#pragma once

#include <windows.h>

#include <compare>
#include <string_view>

#include "infra/handles.h"
#include "ole/fonts.h"

namespace sidedeck {

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    auto operator<=>(const FontStyle&) const = default;  // NOLINT(modernize-use-nullptr)
};

// Each call is undone by one ReleaseFont. Null when GDI cannot make the font.
HFONT GetFont(std::wstring_view face, int points, int escapement, FontStyle style);

// False for a handle that the cache does not hold.
bool ReleaseFont(HFONT font);

using CachedFont = UniqueHandle<HFONT, ReleaseFont>;

// The size is rounded to whole points, and the character set is the system's.
CachedFont GetFont(const FontDescription& description);

namespace modFontConversion {
// Null gives Tahoma 8.
ComPtr<IFontDisp> CloneFont(IFontDisp* font);
}  // namespace modFontConversion

}  // namespace sidedeck
