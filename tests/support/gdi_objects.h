#pragma once

#include <windows.h>

namespace sidedeck::test {

// The GDI objects that this process holds. Compare two counts, after one run of the work in
// question: the system makes some objects of its own on first use.
inline int LiveGdiObjects() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return count;
    // Wine keeps no count, but answers for the low word of each live handle.
    int count = 0;
    for (UINT_PTR handle = 32; handle <= 0xFFFF; ++handle) {
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    }
    return count;
}

}  // namespace sidedeck::test
