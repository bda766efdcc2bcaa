// What the GDI fonts of the pane have in common.
#pragma once

#include <windows.h>

#include <string_view>

namespace sidedeck {

// A description that holds only the face, cut to fit, and the quality that the system's font
// smoothing asks for.
LOGFONTA LogFontOfFace(std::wstring_view face);

}  // namespace sidedeck
