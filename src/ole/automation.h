// Objects with a dual interface.
#pragma once

#include "infra/guard.h"
#include "ole/com_object.h"
#include "ole/invoke.h"
#include "ole/type_library.h"

namespace sidedeck {

constexpr WORD kErrorInvalidCall = 5;
constexpr WORD kErrorSubscriptOutOfRange = 9;

// What a member returns to raise run-time error `number` in its caller. Sets the error information.
HRESULT RuntimeError(WORD number) noexcept;

// IDispatch and ISupportErrorInfo for an interface of the module's type library. IUnknown is left
// to the derived class.
template <class Interface>
class Dual : public Interface, public ISupportErrorInfo {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override { return Answer(1, count); }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) noexcept override {
        if (!info) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        *info = Description().Detach();
        return *info ? S_OK : TYPE_E_CANTLOADLIBRARY;
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                               DISPID* ids) noexcept override {
        if (!names || !ids || count == 0) return E_INVALIDARG;
        const auto info = Description();
        return info ? info->GetIDsOfNames(names, count, ids) : TYPE_E_CANTLOADLIBRARY;
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD kinds, DISPPARAMS* arguments,
                        VARIANT* result, EXCEPINFO* exception, UINT* culprit) noexcept override {
        if (!arguments) return E_INVALIDARG;
        const auto info = Description();
        if (!info) return TYPE_E_CANTLOADLIBRARY;
        const ComPtr<Interface> self(this);
        return Guarded([&] {
            return InvokeMember(*info, *self, member, kinds, *arguments, result, exception,
                                culprit);
        });
    }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) noexcept override {
        return iid == __uuidof(Interface) ? S_OK : S_FALSE;
    }

protected:
    IUnknown* FindDualInterface(REFIID iid) noexcept {
        if (iid == IID_IUnknown) return static_cast<Interface*>(this);
        return MatchInterface<Interface, IDispatch, ISupportErrorInfo>(this, iid);
    }

private:
    ComPtr<ITypeInfo> Description() const { return m_library.Describe(__uuidof(Interface)); }

    SharedTypeLibrary m_library;
};

// A complete automation object but for the members of `Interface`. Make it with MakeCom.
template <class Interface>
class AutomationObject : public Counted<Dual<Interface>> {
protected:
    IUnknown* FindInterface(REFIID iid) noexcept override { return this->FindDualInterface(iid); }
};

}  // namespace sidedeck
