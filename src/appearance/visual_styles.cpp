#include "appearance/visual_styles.h"

#include <optional>
#include <utility>

#include "infra/letter_case.h"
#include "infra/optional_apis.h"
#include "infra/os_version.h"
#include "infra/paths.h"
#include "infra/system_queries.h"
#include "infra/text.h"

namespace sidedeck {
namespace modVisualStyles {
namespace {

constexpr wchar_t kLibraryName[] = L"\\shellstyle.dll";

std::wstring LibraryPath(const std::wstring& styleFolder, const std::wstring& colorName) {
    return styleFolder + L"Shell\\" + colorName + kLibraryName;
}

// Where the current style's library belongs; nothing without a visual style.
std::optional<std::wstring> OwnLibraryPath() {
    if (!modVersionEx::IsXPOrLater()) return std::nullopt;
    wchar_t file[MAX_PATH + 1] = {};
    wchar_t color[MAX_PATH + 1] = {};
    if (FAILED(uxtheme::GetCurrentThemeName(file, MAX_PATH, color, MAX_PATH, nullptr, 0))) {
        return std::nullopt;
    }
    return LibraryPath(CPathSplice::GetFolder(TrimSpaces(file)), TrimSpaces(color));
}

UniqueModule LoadAsData(const std::wstring& path) {
    return UniqueModule{LoadLibraryExA(ToAnsi(path).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
}

std::wstring WindowsDirectory() {
    char folder[MAX_PATH + 1] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return ToWide(folder);
}

std::wstring BytesToString(const void* data, DWORD size) {
    return data ? ToWide({static_cast<const char*>(data), size}) : std::wstring();
}

}  // namespace

bool IsThemed() {
    return modVersionEx::IsXPOrLater() && uxtheme::IsAppThemed();
}

LunaScheme GetLunaScheme() {
    constexpr std::pair<const wchar_t*, LunaScheme> kColorNames[] = {
        {L"NormalColor", LunaScheme::Blue},
        {L"Metallic", LunaScheme::Silver},
        {L"Homestead", LunaScheme::Olive},
    };
    const auto path = OwnLibraryPath();
    if (!path) return LunaScheme::None;
    const std::wstring stockFolder = WindowsDirectory() + L"\\Resources\\Themes\\Luna\\";
    for (const auto& [colorName, scheme] : kColorNames) {
        if (UpperCase(*path) == UpperCase(LibraryPath(stockFolder, colorName))) return scheme;
    }
    return LunaScheme::None;
}

UniqueModule LoadOwnShellStyleModule() {
    const auto path = OwnLibraryPath();
    return path && modFileData::FileExists(*path) ? LoadAsData(*path) : nullptr;
}

UniqueModule LoadShellStyleModule() {
    const auto path = OwnLibraryPath();
    if (!path) return nullptr;
    if (modFileData::FileExists(*path)) return LoadAsData(*path);
    return LoadAsData(modVersionEx::SystemDirectory() + kLibraryName);
}

std::wstring LoadUIFile(HMODULE module) {
    const HRSRC resource = module ? FindResourceA(module, "#1", "UIFILE") : nullptr;
    if (!resource) return {};
    return BytesToString(LockResource(LoadResource(module, resource)),
                         SizeofResource(module, resource));
}

}  // namespace modVisualStyles

bool modAero::IsCompositionEnabled() {
    BOOL enabled = FALSE;
    return SUCCEEDED(dwmapi::DwmIsCompositionEnabled(&enabled)) && enabled;
}

bool GlassAvailable() {
    return modVersionEx::IsVistaFamily() && modAero::IsCompositionEnabled();
}

}  // namespace sidedeck
