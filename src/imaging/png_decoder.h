#pragma once

#include <string>

#include "imaging/codec/png_chunks.h"
#include "infra/handles.h"

namespace sidedeck {

// Makes a bitmap of a PNG file. A load that fails, for lack of memory too, leaves no bitmap.
class CPngDecoder {
public:
    void LoadFile(const std::wstring& path);
    void LoadBytes(ByteSpan file);

    // What the file's header says, even when there is no bitmap; 0 without a header.
    int Width() const { return m_header.width; }
    int Height() const { return m_header.height; }

    // A bottom-up 32-bit DIB section, so that its straight alpha survives on any display. An image
    // without transparency has alpha 255 throughout. The decoder keeps owning it.
    HBITMAP hBitmap() const { return m_bitmap.get(); }
    void ReleaseBitmap() { m_bitmap.reset(); }

private:
    PngHeader m_header;
    UniqueBitmap m_bitmap;
};

}  // namespace sidedeck
