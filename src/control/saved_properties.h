// The control's properties in a container's bag. Values are taken as they were saved, unchecked.
#pragma once

#include "appearance/settings.h"
#include "appearance/theme.h"
#include "ole/property_bag.h"

namespace sidedeck {

// Reads all but the style, which must be applied last and has to pass its setter's check.
void ReadSettings(const PropertyBag& bag, Settings& settings);
int ReadSavedStyle(const PropertyBag& bag);

void WriteSettings(PropertyBag& bag, const Settings& settings, const Theme& theme);

}  // namespace sidedeck
