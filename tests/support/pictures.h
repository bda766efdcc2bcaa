#pragma once

#include <ocidl.h>

#include "infra/com.h"

namespace sidedeck::test {

// A picture object such as hosts hand over, of one colour.
ComPtr<IPictureDisp> SolidPicture(SIZE size, COLORREF color);

}  // namespace sidedeck::test
