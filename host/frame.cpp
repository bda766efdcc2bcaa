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
        if (site->OfferMnemonic(message)) return true;
    }
    return IsDialogMessageW(m_window, &message);
}

}  // namespace sidedeck::host
