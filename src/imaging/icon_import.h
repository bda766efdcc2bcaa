#pragma once

#include <string>

#include "imaging/icon_bytes.h"

namespace sidedeck {

// The work of CIconBytes::LoadFromFile. The last three characters of the path choose the reader.
void ImportImageFile(CIconBytes& icon, const std::wstring& path);

}  // namespace sidedeck
