#pragma once

#include "model/ids.h"

namespace sidedeck {

// The header or item that the keyboard works on. Where both IDs are set, the item counts.
struct FocusElement {
    GroupID m_lFocusGroupID = 0;
    ItemID m_lFocusItemID = 0;

    static FocusElement Header(GroupID group) { return {group, 0}; }
    static FocusElement Item(ItemID item) { return {0, item}; }
    bool operator==(const FocusElement&) const = default;
};

struct Focus {
    FocusElement element;
    bool m_bHasFocus = false;       // The control's window has the input focus.
    bool m_bFocusCueArmed = false;  // The cue stays away until the keyboard is first used.
};

}  // namespace sidedeck
