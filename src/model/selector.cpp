#include "model/selector.h"

#include "infra/text.h"
#include "ole/late_binding.h"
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
    Variant value = ValueOf(argument);
    // An object stands for its default value, which may be anything but another object.
    if (const auto object = ToObject(&value)) {
        auto found = InvokeById(object.get(), DISPID_VALUE, DISPATCH_PROPERTYGET);
        if (!found) return std::nullopt;
        value = ValueOf(&*found);
        if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) return std::nullopt;
    }
    // Anything but text, Empty and Booleans among them, reads as a number or as nothing.
    const Selector selector = SelectorOf(&value);
    return KeyOfText(std::get_if<std::wstring>(&selector));
}

}  // namespace sidedeck
