/*
 * Carries out a dispatch call on a dual interface with arguments first fitted to the declared
 * parameters. InvokeMember finds the member's signature in the description of the method table,
 * then for each parameter FindArgument locates the caller's argument and Adapt converts it or
 * passes on its reference. The rebuilt list goes to the type info's own Invoke. Converted values
 * live in `storage` until that call returns, since the passed variants borrow from it.
 */
#include "ole/invoke.h"

#include <optional>
#include <span>
#include <vector>

#include "infra/com.h"
#include "infra/scoped.h"
#include "ole/variants.h"

namespace sidedeck {
namespace {

struct Parameter {
    VARTYPE type = VT_EMPTY;
    int pointers = 0;  // Not counting the one that every object is held by.
    // Has a meaning only when `type` is VT_DISPATCH.
    IID objectInterface = IID_IDispatch;
    bool optional = false;
};

struct Signature {
    INVOKEKIND kind;
    std::vector<Parameter> parameters;

    bool Assigns() const { return kind == INVOKE_PROPERTYPUT || kind == INVOKE_PROPERTYPUTREF; }
};

// Follows pointers and aliases down to a type that a variant can hold. For IFontDisp** the two
// pointers count 2, and the object takes one off, which leaves 1: an object by reference. For
// BSTR* the count is 1, and for a plain enumeration 0 with VT_I4.
void ResolveType(ITypeInfo& scope, const TYPEDESC& type, Parameter& parameter) {
    if (type.vt == VT_PTR) {
        ++parameter.pointers;
        return ResolveType(scope, *type.lptdesc, parameter);
    }
    parameter.type = type.vt;
    ComPtr<ITypeInfo> named;
    TYPEATTR* attributes = nullptr;
    if (type.vt != VT_USERDEFINED || FAILED(scope.GetRefTypeInfo(type.hreftype, named.Put())) ||
        FAILED(named->GetTypeAttr(&attributes))) {
        return;
    }
    const ScopeExit release([&] { named->ReleaseTypeAttr(attributes); });
    if (attributes->typekind == TKIND_ALIAS) {
        // The alias is resolved within the type info that declares it, because a reference handle
        // inside it has a meaning only there.
        ResolveType(*named, attributes->tdescAlias, parameter);
    } else if (attributes->typekind == TKIND_ENUM) {
        parameter.type = VT_I4;
    } else {
        parameter.type = VT_DISPATCH;
        parameter.objectInterface = attributes->guid;
        --parameter.pointers;
    }
}

// The description of the method table behind the dispatch side of a dual interface.
ComPtr<ITypeInfo2> MethodTableOf(ITypeInfo& dual) {
    constexpr UINT kOtherSide = -1;
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> methods;
    // On failure `methods` stays null, and InvokeMember then reports that there is no such member.
    if (SUCCEEDED(dual.GetRefTypeOfImplType(kOtherSide, &reference))) {
        dual.GetRefTypeInfo(reference, methods.Put());
    }
    return Query<ITypeInfo2>(methods.get());
}

Signature ReadSignature(ITypeInfo& methods, const FUNCDESC& function) {
    Signature signature{function.invkind, {}};
    for (const ELEMDESC& element : std::span(function.lprgelemdescParam, function.cParams)) {
        // A caller does not pass the return value as an argument; it comes back through `result`.
        // A method with an index and a return value thus has one parameter here.
        if (element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) continue;
        Parameter& parameter = signature.parameters.emplace_back();
        parameter.optional = (element.paramdesc.wParamFlags & PARAMFLAG_FOPT) != 0;
        ResolveType(methods, element.tdesc, parameter);
    }
    return signature;
}

std::optional<Signature> FindSignature(ITypeInfo2& methods, DISPID member, WORD kinds) {
    // A caller may set several bits at once, such as method and getter when its syntax does not
    // tell them apart. The first kind in this order that the member has is taken, and the call is
    // later made with that one alone.
    for (const INVOKEKIND kind :
         {INVOKE_FUNC, INVOKE_PROPERTYGET, INVOKE_PROPERTYPUT, INVOKE_PROPERTYPUTREF}) {
        UINT index = 0;
        FUNCDESC* function = nullptr;
        if (!(kinds & kind) || FAILED(methods.GetFuncIndexOfMemId(member, kind, &index)) ||
            FAILED(methods.GetFuncDesc(index, &function))) {
            continue;
        }
        const ScopeExit release([&] { methods.ReleaseFuncDesc(function); });
        return ReadSignature(methods, *function);
    }
    return std::nullopt;
}

// Where the caller put the argument for the parameter at `position`.
std::optional<UINT> FindArgument(const DISPPARAMS& given, const Signature& signature,
                                 UINT position) {
    // The last parameter of a setter is the new value, which callers mark with DISPID_PROPERTYPUT
    // instead of its position.
    const bool isAssignedValue = signature.Assigns() && position + 1 == signature.parameters.size();
    const DISPID name = isAssignedValue ? DISPID_PROPERTYPUT : static_cast<DISPID>(position);
    for (UINT i = 0; i < given.cNamedArgs; ++i) {
        // Named arguments come first among the arguments, in the order of their names, so one
        // index serves both arrays.
        if (given.rgdispidNamedArgs[i] == name) return i;
    }
    // Positional arguments lie at the end in reverse order. With 3 arguments of which 1 is named,
    // position 0 is at index 2, position 1 at index 1, and position 2 was not given.
    if (position < given.cArgs - given.cNamedArgs) return given.cArgs - 1 - position;
    return std::nullopt;
}

HRESULT ConvertObject(const Variant& given, REFIID wanted, Variant& converted) {
    if (given.vt != VT_DISPATCH && given.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
    // Asking again could give another pointer, even one that lives only as long as this call.
    if (given.vt == VT_DISPATCH && wanted == IID_IDispatch) {
        converted = given;
        return S_OK;
    }
    converted.vt = VT_DISPATCH;
    // A null object is a valid argument; there is nothing to ask for an interface.
    if (!given.punkVal) return S_OK;
    // The counted pointer goes straight into `converted`, which was marked as an object beforehand
    // and so owns it.
    const bool found = SUCCEEDED(given.punkVal->QueryInterface(wanted, &converted.byref));
    return found ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT Convert(const VARIANT* given, const Parameter& parameter, Variant& converted) {
    if (IsMissing(given)) {
        if (!parameter.optional) return DISP_E_PARAMNOTOPTIONAL;
        // A parameter that takes any variant can be told that the argument is missing; one with a
        // fixed type gets only an empty value of that type.
        if (parameter.type == VT_VARIANT) {
            converted = MissingArgument();
        } else {
            converted.vt = parameter.type;
        }
        return S_OK;
    }
    Variant value = ValueOf(given);
    if (parameter.type == VT_DISPATCH) {
        return ConvertObject(value, parameter.objectInterface, converted);
    }
    if (parameter.type != VT_VARIANT) {
        // The system would follow an object's default values too, but without end.
        auto plain = PlainValueOf(&value);
        // This is where the text "12" becomes the number 12 for a VT_I4 parameter.
        return plain ? VariantChangeType(&converted, &*plain, 0, parameter.type)
                     : DISP_E_TYPEMISMATCH;
    }
    converted = std::move(value);
    return S_OK;
}

// Makes `passed` what the parameter takes. It owns nothing, and may refer to `storage`.
HRESULT Adapt(const VARIANT* given, const Parameter& parameter, Variant& storage, VARIANT& passed) {
    const bool byReference = parameter.pointers > 0;
    // An object is always asked for its interface, since the variant does not say which it holds.
    if (byReference && given && given->vt == (VT_BYREF | parameter.type) &&
        !IsNullReference(*given) && parameter.type != VT_DISPATCH) {
        // The caller's own reference goes through, so what the method writes reaches the caller's
        // variable. A converted argument has the method write to `storage`, which is dropped after
        // the call.
        passed = *given;
        return S_OK;
    }
    const HRESULT result = Convert(given, parameter, storage);
    // A plain copy without ownership: `storage` alone frees the value.
    passed = storage;
    if (byReference) {
        passed.vt = VT_BYREF | parameter.type;
        // A reference to a variant points at the whole of `storage`, one to any other type at the
        // value inside it.
        passed.byref = parameter.type == VT_VARIANT ? static_cast<void*>(&storage) : &storage.byref;
    }
    return result;
}

}  // namespace

HRESULT InvokeMember(ITypeInfo& dual, IDispatch& object, DISPID member, WORD kinds,
                     DISPPARAMS& arguments, VARIANT* result, EXCEPINFO* exception, UINT* culprit) {
    // FindArgument subtracts these unsigned counts, and the result would wrap if more were named
    // than given.
    if (arguments.cNamedArgs > arguments.cArgs) return E_INVALIDARG;
    const auto methods = MethodTableOf(dual);
    const auto signature = methods ? FindSignature(*methods, member, kinds) : std::nullopt;
    if (!signature) return DISP_E_MEMBERNOTFOUND;

    // Arguments that a getter does not take are meant for the default member of its result.
    const UINT count = signature->parameters.size();
    if (arguments.cArgs > count) {
        if (signature->kind != INVOKE_PROPERTYGET) return DISP_E_BADPARAMCOUNT;
        // For a getter without parameters that is called with an index, the call goes on
        // unchanged, so that the type info can apply the index to the result.
        return dual.Invoke(&object, member, kinds, &arguments, result, exception, culprit);
    }

    // Sized once and never grown, since `passed` may hold pointers into these elements.
    std::vector<Variant> storage(count);
    std::vector<VARIANT> passed(count);
    UINT used = 0;
    for (UINT i = 0; i < count; ++i) {
        const auto index = FindArgument(arguments, *signature, i);
        // The list is filled from the back, as dispatch calls expect: of 3 parameters the first
        // goes to index 2. The new value of a setter thus lands at index 0, where its name in
        // `exact` applies.
        const HRESULT adapted = Adapt(index ? &arguments.rgvarg[*index] : nullptr,
                                      signature->parameters[i], storage[i], passed[count - 1 - i]);
        if (FAILED(adapted)) {
            // The index refers to the caller's own list; a missing argument has none to report.
            if (culprit && index) *culprit = *index;
            return adapted;
        }
        if (index) ++used;
    }
    // Something is left over when a name fits no parameter, or when a parameter was given both by
    // name and by position.
    if (used < arguments.cArgs) return DISP_E_PARAMNOTFOUND;

    DISPID assigned = DISPID_PROPERTYPUT;
    DISPPARAMS exact{passed.data(), &assigned, count, signature->Assigns() ? 1U : 0U};
    // No place is passed for the index of a bad argument, since it would count in `passed` and not
    // in the caller's list.
    const HRESULT outcome =
        dual.Invoke(&object, member, signature->kind, &exact, result, exception, nullptr);
    // A colour is unsigned, a type that scripts cannot work with.
    if (SUCCEEDED(outcome) && result && result->vt == VT_UI4) result->vt = VT_I4;
    return outcome;
}

}  // namespace sidedeck
