#include "infra/sound.h"

#include <windows.h>

#include <mmsystem.h>

#include "infra/paths.h"
#include "infra/registry.h"
#include "infra/text.h"

namespace sidedeck::modSound {
namespace {

constexpr std::wstring_view kClickName = L"CLICK";
constexpr char kNavigationSoundKey[] = R"(AppEvents\Schemes\Apps\Explorer\Navigating\.Current)";

}  // namespace

std::optional<Sound> ChooseSound(std::wstring_view name) {
    if (const auto number = NumberOf(name)) {
        LONG rounded = 0;
        if (FAILED(VarI4FromR8(*number, &rounded))) return std::nullopt;
        return Sound{Sound::Source::Resource, ToWide(std::to_string(rounded))};
    }
    std::wstring file = ResolveSoundFile(name);
    if (file.empty() || !modFileData::FileExists(file)) return std::nullopt;
    return Sound{Sound::Source::File, std::move(file)};
}

std::wstring ResolveSoundFile(std::wstring_view name) {
    if (name != kClickName) return std::wstring(name);
    return CRegistry{HKEY_CURRENT_USER, kNavigationSoundKey}.Text();
}

bool PlaySoundName(std::wstring_view name) {
    if (waveOutGetNumDevs() == 0) return false;
    if (TrimSpaces(name).empty()) return true;
    const auto sound = ChooseSound(name);
    if (!sound) return false;
    const DWORD source = sound->source == Sound::Source::Resource ? SND_RESOURCE : SND_FILENAME;
    return PlaySoundA(ToAnsi(sound->name).c_str(), nullptr,
                      source | SND_NOWAIT | SND_NODEFAULT | SND_ASYNC) != FALSE;
}

}  // namespace sidedeck::modSound
