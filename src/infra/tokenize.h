// Free of <windows.h>, so that the parsers which use it also build natively under sanitizers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sidedeck::modTokenize {

// The pieces of a text between any of the delimiter characters.
inline std::vector<std::wstring> Tokenize(std::wstring_view text, std::wstring_view delimiters,
                                          bool keepEmpty = false) {
    std::vector<std::wstring> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (keepEmpty || end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace sidedeck::modTokenize
