#pragma once

#include "imaging/pixels.h"

namespace sidedeck {

// Fills the target with averages over areas of the source. Neither may be empty, and the target's
// height is the source's, scaled as the width is and rounded up.
void ScaleSmooth(PixelRows<const Bgra> source, PixelRows<Bgra> target);

}  // namespace sidedeck
