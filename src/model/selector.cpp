#include "model/selector.h"

#include "infra/text.h"
#include "ole/variants.h"

namespace sidedeck {

Selector SelectorOf(const VARIANT* argument) {
    const Variant value = ValueOf(argument);
    if (value.vt == VT_BSTR) return TextOf(value.bstrVal);
    if (value.vt == VT_EMPTY || value.vt == VT_DISPATCH || !ConvertTo(VT_R8, &value)) return {};
    // A number too large for a Long is a position all the same, and out of range like 0.
    return static_cast<int>(ToLong(&value).value_or(0));
}

std::optional<WantedKey> WantedKeyOf(const VARIANT* argument) {
    if (IsMissing(argument)) return WantedKey{.omitted = true};
    const Selector selector = SelectorOf(argument);
    const auto* key = std::get_if<std::wstring>(&selector);
    if (!key || IsNumeric(*key)) return std::nullopt;
    return WantedKey{.text = *key};
}

}  // namespace sidedeck
