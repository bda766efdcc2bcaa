#include "host/frame.h"

#include "host/site.h"

namespace sidedeck::host {

std::vector<ComPtr<Site>> Frame::Sites() const {
    return {m_sites.begin(), m_sites.end()};
}

bool Frame::RouteKey(MSG& message) {
    if (const auto active = m_active; active && active->TranslateAccelerator(&message) == S_OK) {
        return true;
    }
    for (const auto& site : Sites()) {
        if (!site->OfferMnemonic(message)) continue;
        // The system has to see that Alt was used, or its release would open the window's menu.
        if (message.message == WM_SYSKEYDOWN) {
            DefWindowProcW(m_window, message.message, message.wParam, message.lParam);
        }
        return true;
    }
    return IsDialogMessageW(m_window, &message);
}

}  // namespace sidedeck::host
