#pragma once

#include "appearance/focus.h"
#include "appearance/layout.h"
#include "control/events.h"
#include "control/sound_cues.h"
#include "model/pane.h"

namespace sidedeck {

// What a click does, whether it comes from the pointer, a key or an accelerator. The group or item
// is taken by value, since a handler may remove it.
class Clicks {
public:
    Clicks(Pane& pane, Layout& layout, Focus& focus, Events& events, const SoundCues& sounds)
        : m_pane(pane), m_layout(layout), m_focus(focus), m_events(events), m_sounds(sounds) {}

    // Closes a closeable group whose close button is hot, as it is while the pointer rests on it.
    void OnHeaderClick(GroupRef group);
    void OnHeaderRightClick(GroupRef group);
    void OnItemClick(ItemRef item);
    void OnItemRightClick(ItemRef item);

private:
    void FocusHeader(GroupID group);
    void FocusItem(ItemID item);
    // Both hand the click's Expando to their events.
    bool Close(const GroupRef& group, ComPtr<IDispatch>& expando);
    void Toggle(const GroupRef& group, ComPtr<IDispatch>& expando);

    Pane& m_pane;
    Layout& m_layout;
    Focus& m_focus;
    Events& m_events;
    const SoundCues& m_sounds;
};

}  // namespace sidedeck
