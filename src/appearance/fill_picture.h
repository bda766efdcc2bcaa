#pragma once

#include <ocidl.h>

#include "imaging/dib32.h"

namespace sidedeck {

// A picture with which the host fills the background, a header or a panel.
struct FillPicture {
    IPictureDisp* picture;
    bool stretch;

    // False, with nothing drawn, when there is no picture or it is not a bitmap.
    bool Paint(HDC dc, const RECT& area) const;
};

void StretchOrTile(HDC dc, const RECT& area, const CDib32& image, bool stretch);

}  // namespace sidedeck
