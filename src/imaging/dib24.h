#pragma once

#include <optional>

#include "imaging/color.h"
#include "imaging/dib.h"

namespace sidedeck {

// A surface without alpha, in which the key colour stands for transparency.
class CDib24 : public CDib {
public:
    CDib24() : CDib(24) {}
    // Empty when it cannot be made.
    CDib24(int width, int height) : CDib24() { Create(width, height); }

    // Waits for pending drawing, so ask again after each use of hDC().
    PixelRows<Bgr> Rows() { return RowsAs<Bgr>(); }
    PixelRows<const Bgr> Rows() const { return RowsAs<const Bgr>(); }

    // Leaves pixels of the key colour alone.
    void GrayScale();

    // Both give nothing for an empty surface or when the new one cannot be made.
    std::optional<CDib24> ResizeNearest(int width, int height) const;
    std::optional<CDib24> Resample(int height, int width, COLORREF key = kKeyColor) const;

    // Fills the target, whatever its size. A pixel that would take any part of `key` becomes the
    // key colour, so that transparent edges stay sharp.
    void ResampleBilinear(CDib24& target, COLORREF key = kKeyColor) const;
};

}  // namespace sidedeck
