#pragma once

#include <optional>
#include <string>

#include "control/clicks.h"
#include "control/pointer.h"
#include "infra/keyboard_target.h"

namespace sidedeck {

// Moves the focus, works the focused element and answers accelerators. Keys come from the control's
// window and, before that, from the container; all are dropped while the pane is busy.
class Keyboard final : public KeyboardTarget {
public:
    Keyboard(Pane& pane, Focus& focus, Clicks& clicks, Events& events, Pointer& pointer)
        : m_pane(pane), m_focus(focus), m_clicks(clicks), m_events(events), m_pointer(pointer) {}

    // True when the key moved the focus.
    bool HandleKeyDown(short keyCode, short shift);
    void KeyUp(short keyCode, short shift);
    void KeyPress(short keyAscii);
    void SetHasFocus(bool hasFocus);
    // Goes to the first or last element if it was Tab that brought the focus here.
    void EnterWithTab();

    HRESULT GetControlInfo(CONTROLINFO& info) override;
    HRESULT OnMnemonic(const MSG& message) override;
    HRESULT TranslateAccelerator(const MSG& message) override;

private:
    const GroupStore& Store() const { return m_pane.Store(); }

    void HandleKeyUp(short keyCode, short shift);
    std::optional<FocusElement> Destination(short keyCode, short shift) const;
    // Both give the element's key.
    std::wstring RevealFocused();
    std::optional<std::wstring> ClickFocused();
    void ActivateMnemonic(const std::wstring& letter);
    void ClickHeader(const GroupRef& group);

    Pane& m_pane;
    Focus& m_focus;
    Clicks& m_clicks;
    Events& m_events;
    Pointer& m_pointer;
    bool m_tabReleaseReported = false;
};

}  // namespace sidedeck
