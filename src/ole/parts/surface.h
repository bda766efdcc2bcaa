#pragma once

#include "infra/handles.h"

namespace sidedeck {

// The 32-bit picture of a control's client area. The device context outlasts changes of size.
class Surface {
public:
    static void Clear(HDC dc, const RECT& area);

    // Keeps what still fits. When memory runs out, the surface stays as it was.
    HDC Fit(SIZE size);
    void Free();

private:
    // In this order, so that the bitmap is no longer selected when it is deleted.
    UniqueBitmap m_bitmap;
    UniqueDC m_dc;
    SIZE m_size{};
};

}  // namespace sidedeck
