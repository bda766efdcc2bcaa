/*
 * Builds IDispatch objects out of named functions. GetIDsOfNames turns a name into a position in
 * the member list, Invoke puts the arguments in natural order, and Call runs the function at that
 * position. On top of this, WrapChildWindow gives a plain window a few members that are bound to
 * its handle, without owning the window.
 */
#include "host/late_bound.h"

#include <algorithm>

#include "infra/geometry.h"
#include "ole/late_binding.h"
#include "ole/variants.h"

namespace sidedeck::host {
namespace {

// A pane offers itself as a container, or its extender when it has one.
HWND WindowOfContainer(IDispatch* container) {
    HWND window = nullptr;
    if (const auto own = Query<IOleWindow>(container); own && SUCCEEDED(own->GetWindow(&window))) {
        return window;
    }
    // Without a readable hWnd this is null, and SetParent then makes the desktop the parent.
    return static_cast<HWND>(LongToHandle(GetLongByName(container, L"hWnd").value_or(0)));
}

Variant SetContainer(HWND window, Arguments given) {
    if (!given.empty()) SetParent(window, WindowOfContainer(ToObject(&given[0]).get()));
    return {};
}

Variant Visible(HWND window, Arguments given) {
    // SW_SHOWNA shows the window without activating it. A value that does not convert to a Boolean
    // hides it.
    if (!given.empty()) ShowWindow(window, ToBool(&given[0]).value_or(false) ? SW_SHOWNA : SW_HIDE);
    // The window's own style bit is read because IsWindowVisible would also be false when just a
    // parent is hidden.
    return Variant((GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0);
}

// Left, top and width, in pixels.
Variant Move(HWND window, Arguments given) {
    // Does not check the index, so it may be called only after the size test. What is not a number
    // counts as 0.
    const auto at = [&](std::size_t i) { return ToLong(&given[i]).value_or(0); };
    if (given.size() >= 3) {
        MoveWindow(window, at(0), at(1), at(2), HeightOf(WindowExtentOf(window)), TRUE);
    }
    return {};
}

Variant Refresh(HWND window, Arguments) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    return {};
}

}  // namespace

// Looks up the first name, which is the member's. Any further names would be those of its
// parameters.
HRESULT Untyped::GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) noexcept {
    *ids = IdOf(*names);
    return *ids == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT Untyped::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO*, UINT*) noexcept {
    // The member may drop the last outside reference to this object, as when an event handler ends
    // its own connection.
    const ComPtr<IDispatch> alive(this);
    return Guarded([&] {
        std::vector<VARIANT> given(arguments->rgvarg, arguments->rgvarg + arguments->cArgs);
        // Automation passes arguments last first: Move(1, 2, 3) arrives as 3, 2, 1. The copy is
        // shallow, so the contents still belong to the caller, and a by-reference argument still
        // points at the caller's variable.
        std::ranges::reverse(given);
        Variant answer;
        const HRESULT outcome = Call(member, given, answer);
        // Detached because the value now belongs to the caller. Otherwise the destructor of answer
        // would release it too.
        if (result) *result = answer.Detach();
        return outcome;
    });
}

DISPID LateBound::IdOf(const wchar_t* name) const {
    const auto found = std::ranges::find_if(
        m_members, [&](const Member& member) { return lstrcmpiW(member.name.c_str(), name) == 0; });
    // Ids start at 1, since 0 is DISPID_VALUE, the default member. The first member gets 0 + 1 =
    // 1, and Call subtracts the 1 again. The order of the list must therefore stay fixed.
    return found == m_members.end() ? DISPID_UNKNOWN : found - m_members.begin() + 1;
}

HRESULT LateBound::Call(DISPID member, Arguments arguments, Variant& result) {
    if (member < 1 || member > std::ssize(m_members)) return DISP_E_MEMBERNOTFOUND;
    result = m_members[member - 1].body(arguments);
    return S_OK;
}

ComPtr<IDispatch> MakeLateBound(std::vector<LateBound::Member> members) {
    return ComPtr<IDispatch>(MakeCom<LateBound>(std::move(members)).get());
}

LateBound::Member Constant(std::wstring name, Variant value) {
    return {std::move(name), [value](Arguments) { return value; }};
}

LateBound::Member WindowHandleMember(HWND window) {
    // Window handles have 32 significant bits even on 64-bit Windows, so a Long holds one without
    // loss. WindowOfContainer widens it again.
    return Constant(L"hWnd", Variant(HandleToLong(window)));
}

ComPtr<IDispatch> FormObject(HWND window) {
    return MakeLateBound({WindowHandleMember(window), Constant(L"MDIChild", Variant(false))});
}

ComPtr<IDispatch> WrapChildWindow(HWND window) {
    return MakeLateBound({
        WindowHandleMember(window),
        {L"Container", std::bind_front(SetContainer, window)},
        {L"Visible", std::bind_front(Visible, window)},
        {L"Move", std::bind_front(Move, window)},
        {L"Refresh", std::bind_front(Refresh, window)},
    });
}

}  // namespace sidedeck::host
