/*
 * Turns a click or a group's movement into one sound name for the player, falling back from the
 * specific sound to the click sound, then to the literal CLICK.
 */
#include "control/sound_cues.h"

namespace sidedeck {

void SoundCues::PlayClickSound() const {
    PlayOrClick({});
}

void SoundCues::PlayExpandSound(bool expanding, bool expandable) {
    // Takes the request back even when sounds are disabled, so it cannot carry over to a later
    // movement.
    if (!std::exchange(m_bSoundPending, false)) return;
    if (!expandable) return PlayClickSound();
    PlayOrClick(expanding ? m_settings.m_sSoundExpand : m_settings.m_sSoundCollapse);
}

void SoundCues::PlayOrClick(const std::wstring& name) const {
    if (!m_settings.m_bSoundEnabled) return;
    const std::wstring& chosen = name.empty() ? m_settings.m_sSoundClick : name;
    m_play(chosen.empty() ? L"CLICK" : chosen);
}

}  // namespace sidedeck
