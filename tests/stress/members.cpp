/*
 * Reads an interface's functions from a type library and calls them late-bound through IDispatch.
 * MembersOf makes a Member of each function, with every parameter type reduced to a Sort, the kind
 * of value that suits it. Invoke takes such a Member with its arguments and folds a raised
 * exception into the returned HRESULT.
 */
#include "stress/members.h"

#include <algorithm>
#include <span>

#include "host/form.h"
#include "infra/text.h"

namespace sidedeck::stress {
namespace {

using host::Check;

std::string NameOf(ITypeInfo& type, MEMBERID member) {
    BSTR name = nullptr;
    Check(type.GetDocumentation(member, &name, nullptr, nullptr, nullptr));
    return ToAnsi(TextOf(UniqueBstr{name}.get()));
}

// Goes by part of the type's name, so IFontDisp and IPictureDisp match. Enumerations and other
// unrecognised types count as numbers.
Sort SortOfNamed(ITypeInfo& scope, HREFTYPE reference) {
    ComPtr<ITypeInfo> type;
    Check(scope.GetRefTypeInfo(reference, type.Put()));
    const std::string name = NameOf(*type, MEMBERID_NIL);
    if (name.find("Font") != name.npos) return Sort::Font;
    if (name.find("Picture") != name.npos) return Sort::Picture;
    return name == "OLE_COLOR" ? Sort::Color : Sort::Number;
}

Sort SortOf(ITypeInfo& scope, const TYPEDESC& type) {
    switch (type.vt) {
        // An object parameter such as IFontDisp* is a pointer to a user-defined type, so the
        // pointer is peeled off first.
        case VT_PTR: return SortOf(scope, *type.lptdesc);
        case VT_USERDEFINED: return SortOfNamed(scope, type.hreftype);
        case VT_BOOL: return Sort::Flag;
        case VT_BSTR: return Sort::Text;
        case VT_VARIANT: return Sort::Key;
        case VT_DISPATCH: return Sort::Control;
        default: return Sort::Number;
    }
}

}  // namespace

std::vector<Member> MembersOf(ITypeLib& library, REFIID iid) {
    constexpr UINT kInherited = 7;  // The methods of IDispatch.
    ComPtr<ITypeInfo> type;
    Check(library.GetTypeInfoOfGuid(iid, type.Put()));
    std::vector<Member> members;
    FUNCDESC* function = nullptr;
    for (UINT i = kInherited; SUCCEEDED(type->GetFuncDesc(i, &function)); ++i) {
        Member& member = members.emplace_back(NameOf(*type, function->memid), function->memid,
                                              function->invkind);
        for (const ELEMDESC& given : std::span(function->lprgelemdescParam, function->cParams)) {
            member.parameters.push_back(SortOf(*type, given.tdesc));
        }
        type->ReleaseFuncDesc(function);
    }
    return members;
}

HRESULT Invoke(IDispatch& object, const Member& member, std::vector<Variant> arguments,
               Variant& result) {
    const bool assigns = member.kind >= DISPATCH_PROPERTYPUT && !arguments.empty();
    // DISPPARAMS wants the last argument first. For a put with (index, value) the value thus lands
    // in slot 0, where the one named argument, DISPID_PROPERTYPUT, must find it.
    std::ranges::reverse(arguments);
    DISPID assigned = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), &assigned, arguments.size(), assigns ? 1U : 0U};
    EXCEPINFO error{};
    const HRESULT outcome = object.Invoke(member.id, IID_NULL, LOCALE_USER_DEFAULT, member.kind,
                                          &parameters, &result, &error, nullptr);
    // The caller owns these strings; SysFreeString accepts null for those left unset.
    for (BSTR text : {error.bstrSource, error.bstrDescription, error.bstrHelpFile}) {
        SysFreeString(text);
    }
    return outcome == DISP_E_EXCEPTION ? error.scode : outcome;
}

}  // namespace sidedeck::stress
