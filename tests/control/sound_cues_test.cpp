#include "control/sound_cues.h"

#include "infra/text.h"
#include "support/test_pane.h"

namespace sidedeck::test {
namespace {

TEST_CASE("a movement has its own sound, falls back on the click's, and is heard once") {
    Settings settings;
    Log played;
    SoundCues cues(settings, [&](const std::wstring& name) { played.push_back(ToAnsi(name)); });
    // A click, an opening, a shutting, a fixed group's movement, and a movement not asked for.
    const auto playAll = [&] {
        cues.PlayClickSound();
        for (const auto& [expanding, expandable] :
             {std::pair{true, true}, {false, true}, {true, false}}) {
            cues.SetSoundPending(true);
            cues.PlayExpandSound(expanding, expandable);
        }
        cues.PlayExpandSound(true, true);
        return std::exchange(played, {});
    };
    CHECK(playAll() == Log{"CLICK", "CLICK", "CLICK", "CLICK"});
    settings.m_sSoundClick = L"click";
    settings.m_sSoundExpand = L"up";
    CHECK(playAll() == Log{"click", "up", "click", "click"});
    settings.m_sSoundCollapse = L"down";
    CHECK(playAll() == Log{"click", "up", "down", "click"});
    settings.m_bSoundEnabled = false;
    CHECK(playAll() == Log{});
}

}  // namespace
}  // namespace sidedeck::test
