#pragma once

#include <string>

#include "imaging/codec/bytes.h"

namespace sidedeck {

// The whole file. Empty when it cannot be read, or is larger than 64 MB.
ByteVector ReadImageFile(const std::wstring& path);

}  // namespace sidedeck
