#pragma once

#include <optional>

#include "ole/user_control.h"

namespace sidedeck {

// Turns the window's mouse, keyboard and focus messages into calls on the control.
class Input {
public:
    explicit Input(ControlParts& parts) : m_parts(parts) {}

    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The container's offer of a key, before it uses the key itself. S_OK when it is taken.
    HRESULT OfferKey(MSG& message);

    void SetPointer(MousePointer pointer);
    void SetCustomCursor(HCURSOR cursor) { m_customCursor = cursor; }

private:
    void Press(short button, LPARAM position);
    void Release(short button, WPARAM stillDown, LPARAM position);
    void FocusChanged(bool gained);
    void ShowCursor() const;

    ControlParts& m_parts;
    MousePointer m_pointer = MousePointer::Default;
    HCURSOR m_customCursor = nullptr;
};

}  // namespace sidedeck
