#pragma once

#include <windows.h>

#include <string>

namespace sidedeck::demo {

// Saves a window's client area, children included, as a PNG file.
bool SaveScreenshot(HWND window, const std::wstring& file);

}  // namespace sidedeck::demo
