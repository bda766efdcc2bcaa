/*
 * Unpacks automation variants from callers and converts them, so that other code sees plain
 * values. ValueOf strips references and normalises an omitted argument, and PlainValueOf builds on
 * it to replace an object by its default value. ConvertTo takes the result of one of the two and
 * hands it to the system's conversion, and ToText, ToLong and ToBool unpack what comes back. The
 * ByRef functions work the other way and wrap a caller's variable as an argument that can be
 * written to.
 */
#include "ole/variants.h"

#include "ole/late_binding.h"

namespace sidedeck {
namespace {

// How deep references to variants, or default values, may nest.
constexpr int kDeepest = 16;

bool IsObjectType(VARTYPE type) {
    return type == VT_DISPATCH || type == VT_UNKNOWN;
}

// Follows references to variants, but not round a loop.
const VARIANT* Innermost(const VARIANT* value) {
    // Up to 15 references in a row are followed. With 16 or more the result is null, which
    // IsMissing then reports as an omitted argument.
    for (int depth = 0; depth < kDeepest; ++depth) {
        if (!value || value->vt != (VT_BYREF | VT_VARIANT)) return value;
        value = value->pvarVal;
    }
    return nullptr;
}

// The variant borrows `target` and does not own it, so the variable must live until the call that
// uses the reference has returned.
Variant Reference(VARTYPE type, void* target) {
    Variant reference;
    reference.vt = VT_BYREF | type;
    reference.byref = target;
    return reference;
}

}  // namespace

Variant MissingArgument() {
    Variant missing;
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    return missing;
}

bool IsMissing(const VARIANT* value) {
    value = Innermost(value);
    if (!value || IsNullReference(*value)) return true;
    // The error code may itself arrive by reference. Any other code is a value and not an
    // omission, though ConvertTo refuses it all the same.
    if (value->vt == (VT_BYREF | VT_ERROR)) return *value->pscode == DISP_E_PARAMNOTFOUND;
    return value->vt == VT_ERROR && value->scode == DISP_E_PARAMNOTFOUND;
}

Variant ValueOf(const VARIANT* value) {
    if (IsMissing(value)) return MissingArgument();
    Variant copy;
    if (FAILED(VariantCopyInd(&copy, const_cast<VARIANT*>(Innermost(value))))) copy.Detach();
    return copy;
}

std::optional<Variant> PlainValueOf(const VARIANT* value) {
    Variant held = ValueOf(value);
    for (int depth = 0; IsObjectType(held.vt); ++depth) {
        // Reading punkVal serves VT_DISPATCH too, because IDispatch derives from IUnknown and both
        // pointers share the union.
        const auto object = Query<IDispatch>(held.punkVal);
        auto found = object && depth < kDeepest
                         ? InvokeById(object.get(), DISPID_VALUE, DISPATCH_PROPERTYGET)
                         : std::nullopt;
        if (!found) return std::nullopt;
        // The default value may itself come as a reference, so it is unwrapped before the loop
        // looks at its type.
        held = ValueOf(&*found);
    }
    return held;
}

std::optional<Variant> ConvertTo(VARTYPE type, const VARIANT* value) {
    // The system would follow default values too, but without end.
    auto plain = IsObjectType(type) ? std::optional(ValueOf(value)) : PlainValueOf(value);
    if (!plain) return std::nullopt;
    Variant& held = *plain;
    Variant converted;
    // An omitted argument is a VT_ERROR here, which this test keeps out of the conversion.
    // VT_ARRAY is a flag beside the element type, hence the bit test.
    if (held.vt == VT_ERROR || (held.vt & VT_ARRAY) ||
        FAILED(VariantChangeType(&converted, &held, VARIANT_ALPHABOOL, type))) {
        return std::nullopt;
    }
    return converted;
}

std::optional<std::wstring> ToText(const VARIANT* value) {
    const auto text = ConvertTo(VT_BSTR, value);
    return text ? std::optional(TextOf(text->bstrVal)) : std::nullopt;
}

std::optional<long> ToLong(const VARIANT* value) {
    const auto number = ConvertTo(VT_I4, value);
    return number ? std::optional(number->lVal) : std::nullopt;
}

std::optional<bool> ToBool(const VARIANT* value) {
    const auto truth = ConvertTo(VT_BOOL, value);
    return truth ? std::optional(truth->boolVal != VARIANT_FALSE) : std::nullopt;
}

Variant ByRef(short& number) {
    return Reference(VT_I2, &number);
}

Variant ByRef(float& number) {
    return Reference(VT_R4, &number);
}

Variant ByRef(ComPtr<IDispatch>& object) {
    return Reference(VT_DISPATCH, object.InOut());
}

Variant ByRefBool(VARIANT_BOOL& flag) {
    return Reference(VT_BOOL, &flag);
}

}  // namespace sidedeck
