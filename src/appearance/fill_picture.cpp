/*
 * Paints a host picture by first converting it to a 32-bit image, then stretching it over the area
 * or repeating it as a tile.
 */
#include "appearance/fill_picture.h"

#include "appearance/drawing.h"
#include "infra/geometry.h"

namespace sidedeck {

bool FillPicture::Paint(HDC dc, const RECT& area) const {
    CDib32 image;
    if (!picture || !image.CreateFromPicture(picture)) return false;
    StretchOrTile(dc, area, image, stretch);
    return true;
}

void StretchOrTile(HDC dc, const RECT& area, const CDib32& image, bool stretch) {
    // Ends here for an area without width or height, or with its edges reversed.
    if (IsRectEmpty(&area)) return;
    if (stretch) {
        image.StretchPicture(dc, area.left, area.top, WidthOf(area), HeightOf(area));
    } else {
        TileBlt(dc, area, image.hDC(), {image.Width(), image.Height()});
    }
}

}  // namespace sidedeck
