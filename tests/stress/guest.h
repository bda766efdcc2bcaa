#pragma once

#include "host/late_bound.h"

namespace sidedeck::stress {

// A control to put into placeholders, which runs `onCall` in the middle of every call. It gets a
// new window whenever its old one has gone with a pane.
class Guest final : public Counted<host::Untyped> {
public:
    Guest(bool knownByHandle, int height, std::function<void()> onCall)
        : m_knownByHandle(knownByHandle), m_height(height), m_onCall(std::move(onCall)) {}
    ~Guest() override { DestroyWindow(m_window); }

private:
    IUnknown* FindInterface(REFIID iid) noexcept override;
    DISPID IdOf(const wchar_t* name) const override;
    HRESULT Call(DISPID member, host::Arguments arguments, Variant& result) override;

    bool m_knownByHandle;
    int m_height;
    std::function<void()> m_onCall;
    HWND m_window = nullptr;
};

}  // namespace sidedeck::stress
