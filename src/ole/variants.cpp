#include "ole/variants.h"

namespace sidedeck {
namespace {

// Follows references to variants, but not round a loop.
const VARIANT* Innermost(const VARIANT* value) {
    constexpr int kDeepest = 16;
    for (int depth = 0; depth < kDeepest; ++depth) {
        if (!value || value->vt != (VT_BYREF | VT_VARIANT)) return value;
        value = value->pvarVal;
    }
    return nullptr;
}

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
    if (!value || ((value->vt & VT_BYREF) && !value->byref)) return true;
    if (value->vt == (VT_BYREF | VT_ERROR)) return *value->pscode == DISP_E_PARAMNOTFOUND;
    return value->vt == VT_ERROR && value->scode == DISP_E_PARAMNOTFOUND;
}

Variant ValueOf(const VARIANT* value) {
    if (IsMissing(value)) return MissingArgument();
    Variant copy;
    if (FAILED(VariantCopyInd(&copy, const_cast<VARIANT*>(Innermost(value))))) copy.Detach();
    return copy;
}

std::optional<Variant> ConvertTo(VARTYPE type, const VARIANT* value) {
    Variant held = ValueOf(value);
    Variant converted;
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
