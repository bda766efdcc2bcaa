// Reading variants that come from outside. Each function looks through references and takes a null
// pointer for an omitted argument.
#pragma once

#include <optional>
#include <string>

#include "infra/com.h"

namespace sidedeck {

// What stands for an omitted optional argument.
Variant MissingArgument();

bool IsMissing(const VARIANT* value);

// A copy that is no reference. Empty when the variant is malformed.
Variant ValueOf(const VARIANT* value);

// The same, where an object stands for its default value, followed while that is an object too.
// None for an object without one, or for defaults nested deeper than real objects nest them: an
// object that is its own default value would otherwise be asked without end.
std::optional<Variant> PlainValueOf(const VARIANT* value);

// The conversions of automation: numbers round half to even, Empty is "", 0 or false, and an object
// gives its default member. Nothing comes of Null, an array, an omitted argument or an overflow.
std::optional<Variant> ConvertTo(VARTYPE type, const VARIANT* value);
std::optional<std::wstring> ToText(const VARIANT* value);
std::optional<long> ToLong(const VARIANT* value);
std::optional<bool> ToBool(const VARIANT* value);

// Null unless the variant holds an object with that interface.
template <class Interface = IDispatch>
ComPtr<Interface> ToObject(const VARIANT* value) {
    const Variant held = ValueOf(value);
    if (held.vt != VT_DISPATCH && held.vt != VT_UNKNOWN) return nullptr;
    return Query<Interface>(held.punkVal);
}

// Arguments that the one who is called may change. A VARIANT_BOOL is a short, hence its own name.
Variant ByRef(short& number);
Variant ByRef(float& number);
Variant ByRef(ComPtr<IDispatch>& object);
Variant ByRefBool(VARIANT_BOOL& flag);

// A by-reference argument that arrives as a null pointer was omitted, and counts as zero.
template <class T>
T ArgumentOrZero(const T* argument) {
    return argument ? *argument : T{};
}

}  // namespace sidedeck
