#pragma once

#include <ocidl.h>

#include <algorithm>

#include "ole/com_object.h"

namespace sidedeck {

// A control may give this object another method table to answer GetControlInfo and OnMnemonic
// itself, so the framework never calls those two, and asks for no run-time type.
class OleControlPart final : public ComPart<IOleControl> {
public:
    using ComPart::ComPart;

    bool EventsFrozen() const { return m_freezes > 0; }

    STDMETHODIMP GetControlInfo(CONTROLINFO* info) noexcept override {
        return Answer({sizeof(CONTROLINFO), nullptr, 0, 0}, info);
    }
    STDMETHODIMP OnMnemonic(MSG*) noexcept override { return S_OK; }
    // Ambient properties are read when they are needed, so there is nothing to bring up to date.
    STDMETHODIMP OnAmbientPropertyChange(DISPID) noexcept override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL freeze) noexcept override {
        m_freezes = std::max(0, m_freezes + (freeze ? 1 : -1));
        return S_OK;
    }

private:
    int m_freezes = 0;
};

}  // namespace sidedeck
