#pragma once

#include "host/content.h"

namespace sidedeck::stress {

// Raises the alarm unless counts, positions, keys, indices and enumerators all tell the same story.
void ExpectConsistent(_Sidedeck& pane);

}  // namespace sidedeck::stress
