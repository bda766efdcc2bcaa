#pragma once

#include <functional>
#include <optional>

#include "imaging/dib24.h"
#include "imaging/icon_store.h"
#include "ole/window.h"
#include "proppage/color_set.h"

namespace sidedeck {

// A window that shows a store's icons in a row, one page at a time.
class IconStrip {
public:
    static constexpr int kIconsPerPage = 15;

    // Is told the x of each press of any mouse button, in pixels.
    using MouseDown = std::function<void(int x)>;

    // Starts blank. `owner` is held while a message is handled.
    IconStrip(IUnknown& owner, HWND parent, const RECT& area, MouseDown onMouseDown);

    HWND hWnd() const { return m_window.get(); }

    void Clear();
    // Pages count from 0. Returns the icon drawn as selected, that of the cell at `selectedX`.
    SharedIcon Show(const IconStore& icons, int page, int selectedX, const ColorSet& colors);

private:
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    MouseDown m_onMouseDown;
    CDib24 m_picture;
    Window m_window;
};

}  // namespace sidedeck
