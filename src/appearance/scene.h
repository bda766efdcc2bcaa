#pragma once

#include "appearance/focus.h"
#include "appearance/layout.h"
#include "appearance/pane_fonts.h"
#include "appearance/settings.h"
#include "appearance/theme.h"
#include "imaging/icon_cache.h"
#include "imaging/icon_store.h"
#include "model/group_store.h"

namespace sidedeck {

// All that a frame is drawn from.
struct Scene {
    const Settings& settings;
    const Theme& theme;
    const PaneFonts& fonts;
    const GroupStore& store;
    const Layout& layout;
    const Focus& focus;
    const IconStore& icons;

    bool ShowsFocusCue() const {
        return settings.m_bShowFocusCue && focus.m_bHasFocus && focus.m_bFocusCueArmed;
    }
};

// A colour that the host has set, or else the one so far.
constexpr OLE_COLOR Overridden(OLE_COLOR color, OLE_COLOR hostColor, OLE_COLOR automatic) {
    return hostColor == automatic ? color : hostColor;
}

}  // namespace sidedeck
