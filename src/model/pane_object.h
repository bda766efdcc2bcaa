// What the automation objects share.
#pragma once

#include <memory>
#include <string>

#include "infra/guard.h"
#include "infra/utf8.h"
#include "model/group_store.h"
#include "model/pane.h"
#include "ole/automation.h"
#include "ole/property_values.h"

namespace sidedeck {

// An automation object that finds its pane through the pane's window.
template <class Interface>
class PaneObject : public AutomationObject<Interface> {
protected:
    explicit PaneObject(HWND window) : m_window(window) {}

    HWND Window() const { return m_window; }

    // Runs a member's body with the pane, which is null once the control has shut down. A handler
    // may release this object or the control, so both are held meanwhile.
    template <class Body>
    HRESULT Run(Body body) noexcept {
        const ComPtr<Interface> self(this);
        const ComPtr<Pane> pane = modUtilityV1::GetControlFromHwnd(m_window);
        return Guarded([&] { return body(pane.get()); });
    }

    // The same for a member that does nothing without a pane.
    template <class Body>
    HRESULT WithPane(Body body) noexcept {
        return Run([&](Pane* pane) {
            if (pane) body(*pane);
        });
    }

    // The same for a member with a result, which is zero where the body fails.
    template <class Out, class Body>
    HRESULT Compute(Out* out, Body body) noexcept {
        if (!out) return E_POINTER;
        *out = Out{};
        return Run([&](Pane* pane) { return Give(body(pane), out); });
    }

private:
    HWND m_window;
};

inline std::wstring DecodedFor(const Pane* pane, const std::wstring& text) {
    return modUTF8::DecodeIfUtf8(text, pane && pane->UnicodeEnabled());
}

// An automation object for one group or item.
template <class Interface, class State>
class StateObject : public PaneObject<Interface> {
public:
    STDMETHODIMP get_Key(BSTR* value) noexcept override { return Give(m_state->Key, value); }
    STDMETHODIMP get_Caption(BSTR* value) noexcept override {
        return Give(m_state->Caption, value);
    }

    STDMETHODIMP get_Tag(BSTR* value) noexcept override { return Give(m_state->Tag, value); }
    STDMETHODIMP put_Tag(BSTR value) noexcept override {
        return Change(&State::Tag, value, Notify::Nothing);
    }
    STDMETHODIMP get_ItemData(LONG* value) noexcept override {
        return Give(m_state->ItemData, value);
    }
    STDMETHODIMP put_ItemData(LONG value) noexcept override {
        return Change(&State::ItemData, value, Notify::Nothing);
    }
    STDMETHODIMP get_ToolTipText(BSTR* value) noexcept override {
        return Give(m_state->ToolTipText, value);
    }
    STDMETHODIMP put_ToolTipText(BSTR value) noexcept override {
        return StoreDecoded(&State::ToolTipText, value);
    }
    STDMETHODIMP get_ToolTipTitle(BSTR* value) noexcept override {
        return Give(m_state->ToolTipTitle, value);
    }
    STDMETHODIMP put_ToolTipTitle(BSTR value) noexcept override {
        return StoreDecoded(&State::ToolTipTitle, value);
    }

protected:
    StateObject(HWND window, std::shared_ptr<State> state)
        : PaneObject<Interface>(window), m_state(std::move(state)) {}

    // The value is stored even when the group, the item or the control is gone.
    template <class Field, class Argument>
    HRESULT Change(Field State::*field, Argument argument, Notify notify) noexcept {
        return Apply<Field>(argument, notify,
                            [&](Field value) { (*m_state).*field = std::move(value); });
    }

    // For a setter that does more than store one field.
    template <class Value, class Argument, class Store>
    HRESULT Apply(Argument argument, Notify notify, Store store) noexcept {
        return this->Run([&](Pane* pane) {
            auto value = Received<Value>(argument);
            if (!value) return E_POINTER;
            store(std::move(*value));
            Announce(pane, notify);
            return S_OK;
        });
    }

    void Announce(Pane* pane, Notify notify) const {
        if (pane) AnnounceTo(pane->Store(), *m_state, notify);
    }

    // Stores the caption and its accelerator. False when it is the stored one already.
    bool ChangeCaption(Pane* pane, const std::wstring& caption) {
        if (caption == m_state->Caption) return false;
        const std::wstring old = std::exchange(m_state->Caption, caption);
        if (pane) pane->Store().UpdateMnemonic(old, caption);
        return true;
    }

    const std::shared_ptr<State> m_state;

private:
    static void AnnounceTo(GroupStore& store, const CGroupInternal& group, Notify notify) {
        store.GroupChanged(group.ID, notify);
    }
    static void AnnounceTo(GroupStore& store, CGroupInternalItem& item, Notify notify) {
        store.ItemChanged(item, notify);
    }

    HRESULT StoreDecoded(std::wstring State::*field, BSTR text) noexcept {
        return this->Run([&](Pane* pane) { (*m_state).*field = DecodedFor(pane, TextOf(text)); });
    }
};

}  // namespace sidedeck
