#pragma once

#include <ole2.h>

#include <ocidl.h>

namespace sidedeck {

// The control's own answers to its container's keyboard calls.
class KeyboardTarget {
public:
    virtual HRESULT GetControlInfo(CONTROLINFO& info) = 0;
    virtual HRESULT OnMnemonic(const MSG& message) = 0;
    // S_OK when the control used the key, else S_FALSE.
    virtual HRESULT TranslateAccelerator(const MSG& message) = 0;

protected:
    ~KeyboardTarget() = default;
};

}  // namespace sidedeck
