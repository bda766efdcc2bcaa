/*
 * Every late-bound call here ends in InvokeById. The helpers that take a name differ only in the
 * flags and arguments they pass to InvokeByName, which first turns the name into a DISPID through
 * FindMember. An engaged optional means that the call succeeded, even if the Variant in it is
 * empty, and that is how the two put helpers get their bool.
 */
#include "ole/late_binding.h"

#include <algorithm>

#include "ole/variants.h"

namespace sidedeck {
namespace {

std::optional<Variant> InvokeByName(IDispatch* object, const wchar_t* name, WORD kinds,
                                    std::vector<Variant> arguments) {
    // The lookup and the call both run the object's code, so this reference has to span the two.
    // The one in InvokeById begins only after the lookup.
    const ComPtr<IDispatch> held(object);
    const auto member = FindMember(object, name);
    return member ? InvokeById(object, *member, kinds, std::move(arguments)) : std::nullopt;
}

}  // namespace

std::optional<DISPID> FindMember(IDispatch* object, const wchar_t* name) {
    auto* names = const_cast<wchar_t*>(name);
    DISPID member = DISPID_UNKNOWN;
    if (!object ||
        FAILED(object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &member))) {
        return std::nullopt;
    }
    return member;
}

std::optional<Variant> InvokeById(IDispatch* object, DISPID member, WORD kinds,
                                  std::vector<Variant> arguments) {
    if (!object) return std::nullopt;
    const ComPtr<IDispatch> held(object);
    const bool assigns = (kinds & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    // IDispatch takes its arguments last first: (index, value) becomes (value, index). An assigned
    // value thus lands in slot 0, which the single named argument DISPID_PROPERTYPUT describes.
    std::ranges::reverse(arguments);
    DISPID assigned = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), assigns ? &assigned : nullptr, arguments.size(),
                          assigns ? 1U : 0U};
    Variant result;
    // A put asks for no result, so the Variant returned below stays empty and only signals
    // success.
    if (FAILED(object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kinds, &parameters,
                              assigns ? nullptr : &result, nullptr, nullptr))) {
        return std::nullopt;
    }
    return result;
}

std::optional<Variant> GetByName(IDispatch* object, const wchar_t* name) {
    return InvokeByName(object, name, DISPATCH_PROPERTYGET, {});
}

std::optional<long> GetLongByName(IDispatch* object, const wchar_t* name) {
    const auto value = GetByName(object, name);
    return value ? ToLong(&*value) : std::nullopt;
}

bool PutByName(IDispatch* object, const wchar_t* name, const Variant& value) {
    return InvokeByName(object, name, DISPATCH_PROPERTYPUT, {value}).has_value();
}

bool PutRefByName(IDispatch* object, const wchar_t* name, IDispatch* value) {
    return InvokeByName(object, name, DISPATCH_PROPERTYPUTREF, {Variant(value)}).has_value();
}

std::optional<Variant> CallByName(IDispatch* object, const wchar_t* name,
                                  std::vector<Variant> arguments) {
    // Both flags are passed because the caller can't tell a method from a property that takes
    // arguments; the object decides.
    return InvokeByName(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(arguments));
}

}  // namespace sidedeck
