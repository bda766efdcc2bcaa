// How a host names a member of a collection.
#pragma once

#include <ole2.h>

#include <optional>
#include <string>
#include <variant>

#include "infra/keyed_collection.h"

namespace sidedeck {

// Text is a key, even when it looks like a number. A number is a position. An object stands for
// its default value. Anything else, such as Null, Empty or an array, names nothing.
using Selector = std::variant<std::monostate, std::wstring, int>;

Selector SelectorOf(const VARIANT* argument);

template <class Value>
const Value* Select(const KeyedCollection<std::wstring, Value>& values, const Selector& selector) {
    if (const auto* key = std::get_if<std::wstring>(&selector)) return values.Find(*key);
    if (const auto* position = std::get_if<int>(&selector)) return values.At(*position);
    return nullptr;
}

// The key that a host asks for when it adds a member.
struct WantedKey {
    bool omitted = false;
    std::wstring text{};
};

// Nothing for what cannot be a key. A key is the text that the argument converts to, as an
// object's default value or a date gives one, and it may not read as a number. An item's key may
// not be a number, Empty or a Boolean either, since those count as numbers.
std::optional<WantedKey> GroupKeyOf(const VARIANT* argument);
std::optional<WantedKey> ItemKeyOf(const VARIANT* argument);

}  // namespace sidedeck
