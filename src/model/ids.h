#pragma once

#include <string>

namespace sidedeck {

using GroupID = int;
using ItemID = int;

namespace modUtilityV1 {

// Unique among the groups and items of all panes on this thread.
int NextID();

}  // namespace modUtilityV1

// 1, 2, ... 2147483647, then upwards from -2147483647. 0 stands for "none" and is passed over.
int IDAfter(int id);

// The key of a group or item that the host gave none.
std::wstring GeneratedKey(int id);

}  // namespace sidedeck
