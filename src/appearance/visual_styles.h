// What Windows says about its visual style, and where that style keeps its shell style library.
#pragma once

#include <windows.h>

#include <string>

#include "infra/handles.h"

namespace sidedeck {

namespace modVisualStyles {

enum class LunaScheme { None, Blue, Olive, Silver };

bool IsThemed();

// Goes by the style's path and colour name alone.
LunaScheme GetLunaScheme();

// Both load the library as a data file, so none of its code runs. Null when there is none; for a
// style without a library of its own, the second tries the one in the system directory.
UniqueModule LoadOwnShellStyleModule();
UniqueModule LoadShellStyleModule();

// The text of a library's style sheet; empty when it has none.
std::wstring LoadUIFile(HMODULE module);

}  // namespace modVisualStyles

namespace modAero {
bool IsCompositionEnabled();
}  // namespace modAero

bool GlassAvailable();

}  // namespace sidedeck
