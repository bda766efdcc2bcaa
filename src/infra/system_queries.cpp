#include "infra/system_queries.h"

#include <optional>
#include <vector>

#include "infra/optional_apis.h"
#include "infra/os_version.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

float TwipsPerPixel(int resolutionIndex) {
    constexpr float kTwipsPerInch = 1440;
    const WindowDC screen;
    const int dotsPerInch = GetDeviceCaps(screen.get(), resolutionIndex);
    return kTwipsPerInch /
           static_cast<float>(dotsPerInch > 0 ? dotsPerInch : USER_DEFAULT_SCREEN_DPI);
}

std::optional<VS_FIXEDFILEINFO> FileVersion(const std::string& path) {
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &unused);
    if (size == 0) return std::nullopt;
    std::vector<BYTE> block(size);
    void* fixed = nullptr;
    UINT fixedSize = 0;
    if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data()) ||
        !VerQueryValueA(block.data(), "\\", &fixed, &fixedSize) ||
        fixedSize < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    return *static_cast<const VS_FIXEDFILEINFO*>(fixed);
}

}  // namespace

bool ApiExists(const char* function, const char* module) {
    if (const HMODULE loaded = GetModuleHandleA(module)) {
        return FindExport<void>(loaded, function) != nullptr;
    }
    return FindExport<void>(LoadSystemLibrary(module).get(), function) != nullptr;
}

float TwipsPerPixelX() {
    return TwipsPerPixel(LOGPIXELSX);
}

float TwipsPerPixelY() {
    return TwipsPerPixel(LOGPIXELSY);
}

bool modVersionEx::IsDllAvailable(const char* fileName) {
    return LoadSystemLibrary(fileName) != nullptr;
}

bool modVersionEx::IsMsimg32Version501() {
    if (IsWin2000Family()) return false;
    const std::wstring path = ReplaceAll(SystemDirectory() + L"\\msimg32.dll", L"\\\\", L"\\");
    const auto version = FileVersion(ToAnsi(path));
    return version && HIWORD(version->dwFileVersionMS) == 5 &&
           LOWORD(version->dwFileVersionMS) == 0 && LOWORD(version->dwFileVersionLS) == 1;
}

std::wstring modVersionEx::SystemDirectory() {
    char folder[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryA(folder, sizeof folder);
    return length < sizeof folder ? ToWide({folder, length}) : std::wstring();
}

}  // namespace sidedeck
