// Property values on their way across the automation boundary.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "infra/com.h"
#include "ole/com_object.h"

namespace sidedeck {

// The end of a getter.
template <class Value, class Out>
HRESULT Give(const Value& value, Out* out) noexcept {
    if (!out) return E_POINTER;
    if constexpr (std::is_same_v<Value, bool>) {
        *out = ToVariantBool(value);
    } else if constexpr (std::is_same_v<Out, BSTR>) {
        *out = MakeBstr(value).release();
        if (!*out) return E_OUTOFMEMORY;
    } else if constexpr (std::is_pointer_v<Out>) {
        *out = Value(value).Detach();
    } else {
        *out = static_cast<Out>(value);
    }
    return S_OK;
}

// The argument of a setter, passed by value or by reference, as the type that is stored. Nothing
// for a null reference.
template <class Value, class Argument>
std::optional<Value> Received(Argument argument) {
    if constexpr (std::is_same_v<Argument, BSTR>) {
        return TextOf(argument);
    } else if constexpr (std::is_convertible_v<Argument, IUnknown*>) {
        return Value(argument);
    } else if constexpr (std::is_pointer_v<Argument>) {
        if (!argument) return std::nullopt;
        return Received<Value>(*argument);
    } else {
        return static_cast<Value>(argument);
    }
}

}  // namespace sidedeck
