/*
 * Compares the ways in which a pane gives out its groups and items. ExpectConsistent hands the
 * groups, and then each group's items, to CheckCollection, which looks elements up by position and
 * by key and sets the keys it met against those from EnumeratedKeys. Any mismatch goes to Expect.
 * The pane must not change during the walk, so the caller has to keep nested steps from running.
 */
#include "stress/consistency.h"

#include <set>

#include "infra/letter_case.h"
#include "ole/variants.h"
#include "stress/alarms.h"

namespace sidedeck::stress {
namespace {

using host::Get;

// Upper case makes the comparison blind to case, and a multiset notices an element given twice.
// Without an enumerator the result is empty, which fits only an empty collection.
template <class Element>
std::multiset<std::wstring> EnumeratedKeys(IUnknown* enumerator) {
    std::multiset<std::wstring> keys;
    const auto walk = Query<IEnumVARIANT>(enumerator);
    for (Variant next; walk && walk->Next(1, &next, nullptr) == S_OK; next = {}) {
        keys.insert(UpperCase(Get(ToObject<Element>(&next), &Element::get_Key)));
    }
    return keys;
}

// Gives the elements in order of position.
template <class Element, class Collection>
std::vector<ComPtr<Element>> CheckCollection(Collection& collection) {
    const auto at = [&](Variant key) {
        ComPtr<Element> element;
        collection.get_Item(&key, element.Put());
        return element;
    };
    const LONG count = Get(&collection, &Collection::get_Count);
    Expect(!at(Variant(0)) && !at(Variant(count + 1)), "nothing lies outside the count");

    std::vector<ComPtr<Element>> elements;
    std::multiset<std::wstring> keys;
    std::set<LONG> indices;
    for (LONG position = 1; position <= count; ++position) {
        const auto element = elements.emplace_back(at(Variant(position)));
        Expect(element.get(), "each position has an element");
        const LONG index = Get(element, &Element::get_Index);
        // Distinct indices within the range leave no gap: for three elements 2, 3, 1 passes, while
        // 2, 2, 1 does not.
        Expect(index >= 1 && index <= count && indices.insert(index).second,
               "the indices run from 1 to the count");
        const std::wstring key = Get(element, &Element::get_Key);
        const auto byKey = at(Variant(key));
        Expect(byKey && Get(byKey, &Element::get_Index) == index, "a key finds its own element");
        keys.insert(UpperCase(key));
    }
    Expect(keys == EnumeratedKeys<Element>(Get(&collection, &Collection::get_NewEnum).get()),
           "the enumerator gives each element once");
    return elements;
}

}  // namespace

void ExpectConsistent(_Sidedeck& pane) {
    LONG position = 0;
    for (const auto& group : CheckCollection<_Expando>(*Get(&pane, &_Sidedeck::get_Expandos))) {
        // Groups must also come in the order of their indices, which is not asked of items.
        Expect(Get(group, &_Expando::get_Index) == ++position, "a group's index is its position");
        CheckCollection<_TaskItem>(*Get(group, &_Expando::get_Items));
    }
}

}  // namespace sidedeck::stress
