#pragma once

#include <string>

#include "infra/scoped.h"
#include "model/group_state.h"
#include "ole/user_control.h"

namespace sidedeck {

// Raises the events of __Sidedeck. A handler may change the pane at will, pump messages or shut the
// control down; a caller holds the control, and the group or item that it goes on working with.
class Events {
public:
    explicit Events(UserControl& control) : m_control(control) {}

    // The events of one header click take the same Expando, by reference: each handler gets what
    // the one before left in it, which may be another object or Nothing.
    ComPtr<IDispatch> Wrap(const GroupRef& group) const;
    void HeaderClick(ComPtr<IDispatch>& expando);
    // These two return false when the host cancels.
    bool HeaderClosing(ComPtr<IDispatch>& expando);
    bool HeaderExpanding(ComPtr<IDispatch>& expando, bool expanding);
    void HeaderClosed(ComPtr<IDispatch>& expando);

    void HeaderRightClick(const GroupRef& group);
    void ItemRightClick(const ItemRef& item);
    void ItemClick(const ItemRef& item);
    // Either may be null.
    void MouseOver(const GroupRef& group, const ItemRef& item);
    // Nothing may come between HeaderClosing and HeaderClosed, so while a close lasts, what the
    // pointer comes to rest on waits to be told.
    [[nodiscard]] ScopedValue<bool> HoldMouseOver() { return {m_mouseOverHeld, true}; }
    bool MouseOverHeld() const { return m_mouseOverHeld; }
    void DisplayUpdate();
    void MouseDown(short button, short shift, POINT at);
    void MouseUp(short button, short shift, POINT at);

    void KeyDown(const std::wstring& key, short keyCode, short shift);
    void KeyUp(const std::wstring& key, short keyCode, short shift);
    void KeyPress(short keyAscii);

private:
    ComPtr<IDispatch> Wrap(const ItemRef& item) const;
    void RaiseAbout(DISPID event, ComPtr<IDispatch>& subject);
    void RaiseButton(DISPID event, short button, short shift, POINT at);

    UserControl& m_control;
    bool m_mouseOverHeld = false;
};

}  // namespace sidedeck
