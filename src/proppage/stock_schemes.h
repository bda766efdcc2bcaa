// The appearance schemes and Luna colour schemes that come with Windows.
#pragma once

#include <string_view>

#include "proppage/color_set.h"

namespace sidedeck {

// The system colours by which a scheme is known to be unaltered.
struct SchemeSignature {
    COLORREF buttonFace;
    COLORREF highlight;
    COLORREF window;

    bool operator==(const SchemeSignature&) const = default;
};

struct StockScheme {
    std::wstring_view name;
    SchemeSignature signature;
    ColorSet colors;
};

// The names are in upper case. Null for a name that is not among them.
const StockScheme* FindStockScheme(std::wstring_view name);

}  // namespace sidedeck
