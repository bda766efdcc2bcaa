// Where the keys take the focus. Whether a group or item is visible plays no part.
#pragma once

#include "appearance/focus.h"
#include "model/group_store.h"

namespace sidedeck {

enum class Direction { Forward, Backward };

// Tab goes from group to group, and gives no element at the end, so that the focus leaves the pane.
// The arrows also visit items, and stay where they are at the end.
FocusElement NextFocusElement(const GroupStore& store, FocusElement current, Direction direction,
                              bool bTab);

// For Home and End. There must be a group.
FocusElement FirstFocusElement(const GroupStore& store);
FocusElement LastFocusElement(const GroupStore& store);

}  // namespace sidedeck
