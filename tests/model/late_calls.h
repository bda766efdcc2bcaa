// Calling the automation objects by name, with answers that read well in a check.
#pragma once

#include <vector>

#include "ole/variants.h"
#include "support/test_pane.h"

namespace sidedeck::test {

using host::Get;

// A group or an item appears as its key, any other object as "Object" and none as "Nothing".
std::string Describe(const VARIANT& value);

// What a method or property answers, or "error 5" for the run-time error that it raises. A null
// name stands for the default member.
std::string AskWith(IDispatch& object, const wchar_t* name, std::vector<Variant> arguments);

template <class Object, class... Arguments>
std::string Ask(const ComPtr<Object>& object, const wchar_t* name, const Arguments&... arguments) {
    return AskWith(*object, name, {Variant(arguments)...});
}

inline ComPtr<_Expandos> GroupsOf(const TestPane& pane) {
    return Get(&*pane, &_Sidedeck::get_Expandos);
}

inline ComPtr<_TaskItems> ItemsOf(const ComPtr<_Expando>& group) {
    return Get(group, &_Expando::get_Items);
}

// Null when the collection gives none.
ComPtr<IEnumVARIANT> EnumeratorOf(IDispatch& collection);

// The keys that the rest of a For Each meets, parted by spaces.
std::string Walk(IEnumVARIANT& enumerator);

template <class Collection>
std::string ForEach(const ComPtr<Collection>& collection) {
    const auto enumerator = EnumeratorOf(*collection);
    return enumerator ? Walk(*enumerator) : "Nothing";
}

// The keys of a group's items, in the order of their Index.
std::string DisplayOrder(const ComPtr<_Expando>& group);

}  // namespace sidedeck::test
