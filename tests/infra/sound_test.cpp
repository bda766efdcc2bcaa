#include "infra/sound.h"

#include <windows.h>

#include <mmsystem.h>

#include <fstream>

#include "scratch_key.h"

namespace sidedeck {
namespace {

using namespace modSound;
using namespace std::string_view_literals;

constexpr char kFile[] = "sound_test.wav";
constexpr wchar_t kWideFile[] = L"sound_test.wav";

// Four samples of silence: 8 bits, mono, 8000 Hz.
constexpr auto kWave =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
    "data\4\0\0\0\x80\x80\x80\x80"sv;

struct WaveFile {
    WaveFile() { std::ofstream(kFile, std::ios::binary) << kWave; }
    ~WaveFile() {
        PlaySoundA(nullptr, nullptr, 0);
        DeleteFileA(kFile);
    }
};

TEST_CASE_FIXTURE(WaveFile, "a name chooses a resource, a file or the navigation sound") {
    const Sound file{Sound::Source::File, kWideFile};
    CHECK(ChooseSound(L"101") == Sound{Sound::Source::Resource, L"101"});
    CHECK(ChooseSound(L"2.5") == Sound{Sound::Source::Resource, L"2"});
    CHECK(ChooseSound(L"3.5") == Sound{Sound::Source::Resource, L"4"});
    CHECK_FALSE(ChooseSound(L"1E12"));
    CHECK(ChooseSound(kWideFile) == file);
    CHECK_FALSE(ChooseSound(L"absent.wav"));

    const ScratchKey scheme(R"(AppEvents\Schemes\Apps\Explorer\Navigating\.Current)");
    scheme.Set("", REG_SZ, "");
    CHECK_FALSE(ChooseSound(L"CLICK"));
    scheme.Set("", REG_SZ, kFile);
    CHECK(ChooseSound(L"CLICK") == file);
    CHECK_FALSE(ChooseSound(L"click"));
}

TEST_CASE_FIXTURE(WaveFile, "a sound is started on the wave device") {
    REQUIRE(waveOutGetNumDevs() > 0);
    CHECK(PlaySoundName(L"   "));
    CHECK_FALSE(PlaySoundName(L"absent.wav"));
    CHECK(PlaySoundName(kWideFile));
}

}  // namespace
}  // namespace sidedeck
