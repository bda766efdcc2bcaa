#pragma once

#include <optional>

#include "imaging/dib.h"

namespace sidedeck {

// Whether an effect spares the pixels of the key colour.
enum class KeyPixels { Change, Keep };

// A surface with an alpha channel. Whether its colours are premultiplied is the user's business.
class CDib32 : public CDib {
public:
    CDib32() : CDib(32) {}
    // Empty when it cannot be made.
    CDib32(int width, int height) : CDib32() { Create(width, height); }

    // Waits for pending drawing, so ask again after each use of hDC().
    PixelRows<Bgra> Rows() { return RowsAs<Bgra>(); }
    PixelRows<const Bgra> Rows() const { return RowsAs<const Bgra>(); }

    // Blends premultiplied pixels through the system, or through AlphaPaintSoftware while the
    // system's blend may not be used. A negative source size stands for the destination size.
    void AlphaPaint(HDC to, int x = 0, int y = 0, BYTE opacity = 255, bool perPixelAlpha = true,
                    int width = kWhole, int height = kWhole, int fromX = 0, int fromY = 0,
                    int fromWidth = kWhole, int fromHeight = kWhole) const;
    // Blends the whole surface, weighting each pixel's colour by its own alpha.
    void AlphaPaintSoftware(HDC to, int x = 0, int y = 0, BYTE opacity = 255) const;

    void PremultiplyAlpha();
    // Gives every pixel this alpha, and premultiplies.
    void SetConstantAlpha(BYTE alpha);
    // Each pixel keeps its lightness and takes the hue and half the saturation of an OLE colour.
    void Colorize(DWORD color);
    void GrayScale(KeyPixels keyPixels = KeyPixels::Change);
    void Lighten(KeyPixels keyPixels = KeyPixels::Change);
    // Pixels of the top-left pixel's colour, or near it, become the key colour with alpha 0.
    void MaskCornerColor();
    void MaskCornerColorFuzzy();

    // These give nothing for an empty surface or when the new one cannot be made.
    std::optional<CDib32> FlipVertical() const;
    // One of the two sizes may be 0, which keeps it.
    std::optional<CDib32> ResizeNearest(int width, int height) const;
    // Averages areas and keeps the aspect ratio. It enlarges too.
    std::optional<CDib32> ScaleDownSmooth(int width) const;

private:
    void MaskNearCornerColor(int tolerance);
};

}  // namespace sidedeck
