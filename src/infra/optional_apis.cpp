#include "infra/optional_apis.h"

#include <dwmapi.h>

#include <string>

namespace sidedeck {
namespace {

// A library once found stays for the life of the process: freeing it while ours is being unloaded
// is not allowed.
HMODULE Msimg32() {
    static const HMODULE module = LoadSystemLibrary("msimg32.dll").release();
    return module;
}

HMODULE UxTheme() {
    static const HMODULE module = LoadSystemLibrary("uxtheme.dll").release();
    return module;
}

HMODULE DwmApi() {
    static const HMODULE module = LoadSystemLibrary("dwmapi.dll").release();
    return module;
}

}  // namespace

#define FIND_ONCE(module, name) \
    static auto* const found = FindExport<decltype(::name)>(module, #name)

UniqueModule LoadSystemLibrary(const char* fileName) {
    char folder[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryA(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) return nullptr;
    return UniqueModule{LoadLibraryA((std::string(folder) + '\\' + fileName).c_str())};
}

BOOL msimg32::AlphaBlend(HDC to, int x, int y, int width, int height, HDC from, int fromX,
                         int fromY, int fromWidth, int fromHeight, BLENDFUNCTION blend) {
    FIND_ONCE(Msimg32(), AlphaBlend);
    return found &&
           found(to, x, y, width, height, from, fromX, fromY, fromWidth, fromHeight, blend);
}

BOOL msimg32::TransparentBlt(HDC to, int x, int y, int width, int height, HDC from, int fromX,
                             int fromY, int fromWidth, int fromHeight, COLORREF key) {
    FIND_ONCE(Msimg32(), TransparentBlt);
    return found && found(to, x, y, width, height, from, fromX, fromY, fromWidth, fromHeight, key);
}

BOOL msimg32::GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh,
                           ULONG meshCount, ULONG mode) {
    FIND_ONCE(Msimg32(), GradientFill);
    return found && found(dc, vertices, vertexCount, mesh, meshCount, mode);
}

BOOL uxtheme::IsAppThemed() {
    FIND_ONCE(UxTheme(), IsAppThemed);
    return found && found();
}

HTHEME uxtheme::OpenThemeData(HWND window, const wchar_t* classes) {
    FIND_ONCE(UxTheme(), OpenThemeData);
    return found ? found(window, classes) : nullptr;
}

HRESULT uxtheme::CloseThemeData(HTHEME theme) {
    FIND_ONCE(UxTheme(), CloseThemeData);
    return found ? found(theme) : E_NOTIMPL;
}

HRESULT uxtheme::GetCurrentThemeName(wchar_t* file, int fileSize, wchar_t* color, int colorSize,
                                     wchar_t* size, int sizeSize) {
    FIND_ONCE(UxTheme(), GetCurrentThemeName);
    return found ? found(file, fileSize, color, colorSize, size, sizeSize) : E_NOTIMPL;
}

HRESULT uxtheme::GetThemeColor(HTHEME theme, int part, int state, int property, COLORREF* color) {
    FIND_ONCE(UxTheme(), GetThemeColor);
    return found ? found(theme, part, state, property, color) : E_NOTIMPL;
}

HRESULT uxtheme::DrawThemeTextEx(HTHEME theme, HDC dc, int part, int state, const wchar_t* text,
                                 int length, DWORD flags, RECT* area, const DTTOPTS* options) {
    FIND_ONCE(UxTheme(), DrawThemeTextEx);
    return found ? found(theme, dc, part, state, text, length, flags, area, options) : E_NOTIMPL;
}

HRESULT dwmapi::DwmIsCompositionEnabled(BOOL* enabled) {
    FIND_ONCE(DwmApi(), DwmIsCompositionEnabled);
    return found ? found(enabled) : E_NOTIMPL;
}

}  // namespace sidedeck
