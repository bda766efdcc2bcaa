// Objects that have no type library.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ole/com_object.h"

namespace sidedeck::host {

// In their natural order. One that came by reference is still a reference.
using Arguments = std::span<const VARIANT>;

// IDispatch, boiled down to two questions.
class Untyped : public IDispatch {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override { return Answer(0, count); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) noexcept override {
        return Refuse(DISP_E_BADINDEX, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) noexcept override;
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO*, UINT*) noexcept override;

protected:
    virtual DISPID IdOf(const wchar_t*) const { return DISPID_UNKNOWN; }
    virtual HRESULT Call(DISPID member, Arguments arguments, Variant& result) = 0;
};

// An object whose members are functions. A property is read when it is given no arguments.
class LateBound final : public Counted<Untyped> {
public:
    struct Member {
        std::wstring name;
        std::function<Variant(Arguments)> body;
    };

    explicit LateBound(std::vector<Member> members) : m_members(std::move(members)) {}

private:
    IUnknown* FindInterface(REFIID iid) noexcept override {
        return MatchInterface<IUnknown, IDispatch>(this, iid);
    }
    DISPID IdOf(const wchar_t* name) const override;
    HRESULT Call(DISPID member, Arguments arguments, Variant& result) override;

    std::vector<Member> m_members;
};

ComPtr<IDispatch> MakeLateBound(std::vector<LateBound::Member> members);

LateBound::Member Constant(std::wstring name, Variant value);
LateBound::Member WindowHandleMember(HWND window);

// A form, as the controls on it see their Parent: a window that is not an MDI child.
ComPtr<IDispatch> FormObject(HWND window);

// Makes a child window, such as an edit box, fit to be the Control of a placeholder item.
ComPtr<IDispatch> WrapChildWindow(HWND window);

}  // namespace sidedeck::host
