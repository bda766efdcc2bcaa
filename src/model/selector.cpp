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

namespace {

std::optional<WantedKey> KeyOfText(const std::wstring* text) {
    if (!text || IsNumeric(*text)) return std::nullopt;
    return WantedKey{.text = *text};
}

}  // namespace

std::optional<WantedKey> GroupKeyOf(const VARIANT* argument) {
    if (IsMissing(argument)) return WantedKey{.omitted = true};
    const auto text = ToText(argument);
    return KeyOfText(text ? &*text : nullptr);
}

std::optional<WantedKey> ItemKeyOf(const VARIANT* argument) {
    if (IsMissing(argument)) return WantedKey{.omitted = true};
    const Selector selector = SelectorOf(argument);
    return KeyOfText(std::get_if<std::wstring>(&selector));
}

}  // namespace sidedeck
