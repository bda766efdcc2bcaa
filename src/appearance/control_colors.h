// Which colour each element of the pane takes in each look.
#pragma once

#include <windows.h>

#include "appearance/settings.h"

namespace sidedeck {

class Theme;

// The RGB colour of an eSidedeckColorSet; 0 for any other number.
COLORREF ColorOfSet(const Theme& theme, const Settings& settings, int set);

// The colours that are made of system colours where no style sheet gives them.
COLORREF ImitatedPanelColor(bool special);
COLORREF ImitatedHeaderEndColor();
COLORREF ImitatedTitleColor(bool special, bool hot);

}  // namespace sidedeck
