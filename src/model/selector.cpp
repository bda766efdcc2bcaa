#include "model/selector.h"

#include "infra/text.h"
#include "ole/variants.h"

namespace sidedeck {

Selector SelectorOf(const VARIANT* argument) {
    const auto value = PlainValueOf(argument);
    if (!value) return {};
    if (value->vt == VT_BSTR) return TextOf(value->bstrVal);
    if (value->vt == VT_EMPTY || !ConvertTo(VT_R8, &*value)) return {};
    // A number too large for a Long is a position all the same, and out of range like 0.
    return static_cast<int>(ToLong(&*value).value_or(0));
}

namespace {

std::optional<WantedKey> KeyOfText(const std::optional<std::wstring>& text) {
    if (!text || IsNumeric(*text)) return std::nullopt;
    return WantedKey{.text = *text};
}

// Empty and Booleans count as numbers too.
bool IsNumericType(VARTYPE type) {
    switch (type) {
        case VT_EMPTY:
        case VT_BOOL:
        case VT_I1:
        case VT_UI1:
        case VT_I2:
        case VT_UI2:
        case VT_I4:
        case VT_UI4:
        case VT_I8:
        case VT_UI8:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_R8:
        case VT_CY:
        case VT_DECIMAL: return true;
        default: return false;
    }
}

}  // namespace

std::optional<WantedKey> GroupKeyOf(const VARIANT* argument) {
    if (IsMissing(argument)) return WantedKey{.omitted = true};
    return KeyOfText(ToText(argument));
}

std::optional<WantedKey> ItemKeyOf(const VARIANT* argument) {
    if (IsMissing(argument)) return WantedKey{.omitted = true};
    const auto value = PlainValueOf(argument);
    if (!value || IsNumericType(value->vt)) return std::nullopt;
    return KeyOfText(ToText(&*value));
}

}  // namespace sidedeck
