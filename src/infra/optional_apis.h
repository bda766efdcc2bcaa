// Functions of libraries that older systems lack. Each is found at run time, in the system
// directory only, and fails in its usual way where it is absent.
#pragma once

#include <windows.h>

#include <uxtheme.h>

#include "infra/handles.h"

namespace sidedeck {

namespace msimg32 {
BOOL AlphaBlend(HDC to, int x, int y, int width, int height, HDC from, int fromX, int fromY,
                int fromWidth, int fromHeight, BLENDFUNCTION blend);
BOOL TransparentBlt(HDC to, int x, int y, int width, int height, HDC from, int fromX, int fromY,
                    int fromWidth, int fromHeight, COLORREF key);
BOOL GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount,
                  ULONG mode);
}  // namespace msimg32

namespace uxtheme {
BOOL IsAppThemed();
HTHEME OpenThemeData(HWND window, const wchar_t* classes);
HRESULT CloseThemeData(HTHEME theme);
HRESULT GetCurrentThemeName(wchar_t* file, int fileSize, wchar_t* color, int colorSize,
                            wchar_t* size, int sizeSize);
HRESULT GetThemeColor(HTHEME theme, int part, int state, int property, COLORREF* color);
HRESULT DrawThemeTextEx(HTHEME theme, HDC dc, int part, int state, const wchar_t* text, int length,
                        DWORD flags, RECT* area, const DTTOPTS* options);
}  // namespace uxtheme

namespace dwmapi {
HRESULT DwmIsCompositionEnabled(BOOL* enabled);
}  // namespace dwmapi

using UniqueTheme = UniqueHandle<HTHEME, uxtheme::CloseThemeData>;

// Loads a library from the system directory, so that a file of that name beside the host or in its
// current folder is never run.
UniqueModule LoadSystemLibrary(const char* fileName);

// The export as a pointer to Function; null when the module is null or lacks it.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
    if (!module) return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace sidedeck
