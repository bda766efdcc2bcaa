#pragma once

#include <windows.h>

namespace sidedeck::test {

// Adds a child to `parent` that takes `newcomer` in as the parent is destroyed. The parent has
// listed the children that it tells of its end by then, so the newcomer gets WM_NCDESTROY alone.
HWND AddChildThatTakesIn(HWND parent, HWND newcomer);

}  // namespace sidedeck::test
