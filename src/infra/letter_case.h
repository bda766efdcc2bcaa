#pragma once

#include <string>

namespace sidedeck {

// Both cover all of Unicode that the system knows, not only ASCII.
std::wstring UpperCase(std::wstring text);
std::wstring LowerCase(std::wstring text);

}  // namespace sidedeck
