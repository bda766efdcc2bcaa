// Standard picture objects, and the units that OLE measures in.
#pragma once

#include <ocidl.h>

#include "infra/com.h"

namespace sidedeck {

// The picture's own bitmap; null for a null pointer and for any other kind of picture.
HBITMAP BitmapOf(IPictureDisp* picture);

// Zero for a null pointer.
SIZE HimetricSizeOf(IPictureDisp* picture);

// Both at the resolution of the screen.
SIZE HimetricToPixels(SIZE himetric);
SIZE PixelsToHimetric(SIZE pixels);

}  // namespace sidedeck
