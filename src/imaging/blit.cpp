/*
 * Measures bitmaps, fills rectangles and copies a sprite without its key-coloured pixels. The
 * masked copy is put together in memory: a one-bit mask tells key pixels from the rest, the
 * target's own pixels survive under the key and the sprite's survive elsewhere. The target is
 * written once, at the end, so no half-finished stage shows.
 */
#include "imaging/blit.h"

#include "imaging/color.h"

namespace sidedeck {

SIZE SizeOfBitmap(HBITMAP bitmap) {
    BITMAP record{};
    // For any other kind of object the record keeps its zeros, and the size is 0 by 0.
    if (GetObjectType(bitmap) == OBJ_BITMAP) GetObjectA(bitmap, sizeof record, &record);
    return {record.bmWidth, record.bmHeight};
}

void FillSolid(HDC dc, const RECT& area, DWORD color) {
    const UniqueBrush brush{CreateSolidBrush(modUtilityV1::TranslateColor(color))};
    if (brush) FillRect(dc, &area, brush.get());
}

void TransparentBltMasks(HDC to, int x, int y, int width, int height, HDC from, int fromX,
                         int fromY, COLORREF key) {
    if (!to || !from || width <= 0 || height <= 0) return;
    const UniqueBitmap maskBitmap{CreateBitmap(width, height, 1, 1, nullptr)};
    const UniqueBitmap spriteBitmap{CreateCompatibleBitmap(to, width, height)};
    const UniqueBitmap compositeBitmap{CreateCompatibleBitmap(to, width, height)};
    if (!maskBitmap || !spriteBitmap || !compositeBitmap) return;
    const BitmapDC mask(maskBitmap.get(), to);
    const BitmapDC sprite(spriteBitmap.get(), to);
    const BitmapDC composite(compositeBitmap.get(), to);
    const auto apply = [&](const BitmapDC& target, HDC source, int left, int top, DWORD rop) {
        BitBlt(target.get(), 0, 0, width, height, source, left, top, rop);
    };

    // On the way to a monochrome bitmap, the source's background colour becomes white.
    const COLORREF background = SetBkColor(from, key);
    apply(mask, from, fromX, fromY, SRCCOPY);
    SetBkColor(from, background);

    apply(composite, to, x, y, SRCCOPY);
    // A new device context draws the mask's ones white and its zeros black, so AND keeps the
    // target under the key and blackens it where the sprite goes.
    apply(composite, mask.get(), 0, 0, SRCAND);

    // Inverted, the mask is black under the key, and the AND below blackens just those pixels of
    // the sprite.
    apply(mask, nullptr, 0, 0, DSTINVERT);
    apply(sprite, from, fromX, fromY, SRCCOPY);
    apply(sprite, mask.get(), 0, 0, SRCAND);

    // At each pixel at least one side is black, so XOR simply joins them: 0 ^ 0x0000FF is
    // 0x0000FF.
    apply(composite, sprite.get(), 0, 0, SRCINVERT);
    BitBlt(to, x, y, width, height, composite.get(), 0, 0, SRCCOPY);
}

void BlitTransparent(HDC to, int x, int y, int width, int height, HDC from, int fromX, int fromY,
                     COLORREF key) {
    TransparentBltMasks(to, x, y, width, height, from, fromX, fromY, key);
    SetBkColor(from, RGB(255, 255, 255));
}

}  // namespace sidedeck
