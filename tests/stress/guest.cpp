/*
 * Stands in for a control that a program hands to a pane. IdOf turns a name into a number and Call
 * answers it, either from a button window that it wraps or with the guest's own height. Each
 * answered call ends in m_onCall, through which the driver can act while the pane is still
 * waiting.
 */
#include "stress/guest.h"

#include "ole/late_binding.h"
#include "ole/variants.h"

namespace sidedeck::stress {
namespace {

constexpr IID kHandleTypeInterface = {
    0x83ACBFAE, 0x1A16, 0x33EB, {0xAB, 0xA0, 0xBA, 0x8D, 0xF0, 0xB2, 0x06, 0xD7}};

// Each name that a pane may use, and the member of a wrapped window that answers for it.
constexpr struct {
    const wchar_t* name;
    const wchar_t* wrapped;
} kMembers[] = {
    {L"hWnd", L"hWnd"},       {L"handle", L"hWnd"},      {L"Container", L"Container"},
    {L"Visible", L"Visible"}, {L"Move", L"Move"},        {L"Refresh", L"Refresh"},
    {L"Height", nullptr},     {L"ScaleHeight", nullptr},
};

}  // namespace

IUnknown* Guest::FindInterface(REFIID iid) noexcept {
    // Only guests known by handle admit to this interface, so the pane meets both kinds.
    if (m_knownByHandle && iid == kHandleTypeInterface) return this;
    return MatchInterface<IUnknown, IDispatch>(this, iid);
}

DISPID Guest::IdOf(const wchar_t* name) const {
    // An id is the place in kMembers plus 1, so "hWnd" is 1 and "handle" is 2. Call takes the 1
    // off again.
    for (DISPID id = 1; id <= std::ssize(kMembers); ++id) {
        if (lstrcmpiW(kMembers[id - 1].name, name) == 0) return id;
    }
    return DISPID_UNKNOWN;
}

HRESULT Guest::Call(DISPID member, host::Arguments arguments, Variant& result) {
    if (member < 1 || member > std::ssize(kMembers)) return DISP_E_MEMBERNOTFOUND;
    // Made at the first call, and made again if the window has been destroyed since.
    if (!IsWindow(m_window)) {
        // A window without height makes the pane ask for the object's own.
        const int height = m_height > 0 && m_height < 100 ? m_height : 0;
        m_window = CreateWindowExA(0, "BUTTON", "Guest", WS_CHILD | WS_TABSTOP, 0, 0, 50, height,
                                   HWND_MESSAGE, nullptr, nullptr, nullptr);
    }
    std::vector<Variant> given;
    for (const VARIANT& argument : arguments) given.push_back(ValueOf(&argument));
    const wchar_t* wrapped = kMembers[member - 1].wrapped;
    result = wrapped ? *CallByName(host::WrapChildWindow(m_window).get(), wrapped, given)
                     : Variant(m_height);
    // Comes last, when the result is already set, because steps taken in here may destroy the
    // window.
    m_onCall();
    return S_OK;
}

}  // namespace sidedeck::stress
