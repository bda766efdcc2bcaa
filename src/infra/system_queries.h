// What this machine offers: libraries, exports and the screen's resolution.
#pragma once

#include <string>

namespace sidedeck {

// Whether a library that is loaded already, or lies in the system directory, exports a function.
bool ApiExists(const char* function, const char* module);

// 15 at 96 dots per inch.
float TwipsPerPixelX();
float TwipsPerPixelY();

namespace modVersionEx {

// Looks in the system directory only.
bool IsDllAvailable(const char* fileName);

// Whether the blending library is version 5.0.*.1, on a system outside the NT 5 family.
bool IsMsimg32Version501();

std::wstring SystemDirectory();

}  // namespace modVersionEx

}  // namespace sidedeck
