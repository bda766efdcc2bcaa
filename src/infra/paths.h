#pragma once

#include <string>
#include <string_view>

namespace sidedeck {

struct CPathSplice {
    // The path up to and including its last backslash; a path without one, whole.
    static std::wstring GetFolder(std::wstring_view path);
};

namespace modFileData {

// A folder counts too, and so does a wildcard pattern that matches something.
bool FileExists(std::wstring_view path);

}  // namespace modFileData

}  // namespace sidedeck
