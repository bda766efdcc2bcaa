#pragma once

#include <functional>
#include <string>

#include "appearance/settings.h"
#include "infra/sound.h"

namespace sidedeck {

// Chooses the sound for a click, and for a group that opens or closes.
class SoundCues {
public:
    using Player = std::function<void(const std::wstring& name)>;

    explicit SoundCues(const Settings& settings, Player play = modSound::PlaySoundName)
        : m_settings(settings), m_play(std::move(play)) {}

    void PlayClickSound() const;

    // A movement is heard only when a press on a header has asked for it, and then once.
    void SetSoundPending(bool pending) { m_bSoundPending = pending; }
    void PlayExpandSound(bool expanding, bool expandable);

private:
    void PlayOrClick(const std::wstring& name) const;

    const Settings& m_settings;
    Player m_play;
    bool m_bSoundPending = false;
};

}  // namespace sidedeck
