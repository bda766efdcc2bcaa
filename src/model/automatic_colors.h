#pragma once

#include <windows.h>

namespace sidedeck {

// A colour property that holds one of these system colours leaves the choice to the current look.
constexpr DWORD kAutomaticFill = 0x80000000 | COLOR_BTNFACE;
constexpr DWORD kAutomaticText = 0x80000000 | COLOR_WINDOWTEXT;

}  // namespace sidedeck
