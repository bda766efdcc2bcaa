// The four automation objects. Each is made afresh for every request and keeps no data of its own.
#pragma once

#include "SidedeckXP2.h"
#include "infra/com.h"
#include "model/group_state.h"

namespace sidedeck {

ComPtr<_Expandos> NewExpandos(HWND window);
ComPtr<_TaskItems> NewTaskItems(HWND window, GroupRef group, bool unicodeEnabled);

// Both give null for null.
ComPtr<_Expando> NewExpando(HWND window, const GroupRef& group);
ComPtr<_TaskItem> NewTaskItem(HWND window, const ItemRef& item);

}  // namespace sidedeck
