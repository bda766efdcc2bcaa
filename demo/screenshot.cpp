/*
 * Copies a window's client area into a bitmap and lets GDI+ write it as a PNG. GDI+ is started for
 * each call, and its shutdown guard is declared ahead of the images, so they are gone before it
 * runs.
 */
#include "demo/screenshot.h"

#include "infra/com.h"
#include "infra/geometry.h"
#include "infra/scoped.h"

// It needs the declarations of COM.
#include <gdiplus.h>

namespace sidedeck::demo {
namespace {

constexpr CLSID kPngEncoder = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

UniqueBitmap Capture(HWND window) {
    // Paints whatever is still invalid, or the copy would show stale areas.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const RECT client = ClientRectOf(window);
    const WindowDC source(window);
    UniqueBitmap bitmap{CreateCompatibleBitmap(source.get(), client.right, client.bottom)};
    const UniqueDC target{CreateCompatibleDC(source.get())};
    // Ends when Capture returns, as it must: GDI+ may not be given a bitmap that is still selected
    // into a device context.
    const Selection selected(target.get(), bitmap.get());
    BitBlt(target.get(), 0, 0, client.right, client.bottom, source.get(), 0, 0, SRCCOPY);
    return bitmap;
}

}  // namespace

bool SaveScreenshot(HWND window, const std::wstring& file) {
    const Gdiplus::GdiplusStartupInput version;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &version, nullptr) != Gdiplus::Ok) return false;
    const ScopeExit shutDown([&] { Gdiplus::GdiplusShutdown(token); });
    const UniqueBitmap captured = Capture(window);
    return Gdiplus::Bitmap(captured.get(), nullptr).Save(file.c_str(), &kPngEncoder, nullptr) ==
           Gdiplus::Ok;
}

}  // namespace sidedeck::demo
