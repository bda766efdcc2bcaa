#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "infra/letter_case.h"

namespace sidedeck {

// Ordered values, each under a unique key, found by key or by position in constant time.
// Positions count from 1, as hosts count them. Text keys compare without regard to case.
template <class Key, class Value>
class KeyedCollection {
    using Entry = std::pair<const Key, Value>;
    using Order = std::vector<Entry*>;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using pointer = const Value*;
        using reference = const Value&;

        Iterator() = default;
        explicit Iterator(typename Order::const_iterator place) : m_place(place) {}
        const Value& operator*() const { return (*m_place)->second; }
        Iterator& operator++() {
            ++m_place;
            return *this;
        }
        Iterator operator++(int) { return Iterator(m_place++); }
        bool operator==(const Iterator&) const = default;

    private:
        typename Order::const_iterator m_place;
    };

    KeyedCollection() = default;
    KeyedCollection(KeyedCollection&&) noexcept = default;
    KeyedCollection& operator=(KeyedCollection&&) noexcept = default;

    int Count() const { return static_cast<int>(m_order.size()); }
    Iterator begin() const { return Iterator(m_order.begin()); }
    Iterator end() const { return Iterator(m_order.end()); }

    // Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto found = m_entries.find(Folded(key));
        return found == m_entries.end() ? nullptr : &found->second;
    }

    // Null when the position is out of range.
    const Value* At(int position) const {
        return IsPosition(position) ? &m_order[position - 1]->second : nullptr;
    }

    // 0 when the key is absent. Walks the collection.
    int PositionOf(const Key& key) const {
        const auto found = m_entries.find(Folded(key));
        if (found == m_entries.end()) return 0;
        return static_cast<int>(std::find(m_order.begin(), m_order.end(), &*found) -
                                m_order.begin()) +
               1;
    }

    // Appends, or inserts before a position. False, and nothing changes, when the key is taken.
    bool Add(const Key& key, Value value, int before = 0) {
        // Room first, so that running out of memory cannot leave an entry without a position.
        if (m_order.size() == m_order.capacity()) m_order.reserve(2 * m_order.size() + 1);
        const auto [entry, added] = m_entries.try_emplace(Folded(key), std::move(value));
        if (added) {
            m_order.insert(IsPosition(before) ? m_order.begin() + (before - 1) : m_order.end(),
                           &*entry);
        }
        return added;
    }

    bool Remove(const Key& key) {
        // The value ends only once the collection is whole again: its destructor may call out.
        const auto removed = m_entries.extract(Folded(key));
        if (removed.empty()) return false;
        m_order.erase(std::find_if(m_order.begin(), m_order.end(), [&](const Entry* entry) {
            return &entry->second == &removed.mapped();
        }));
        return true;
    }

    // In one pass. The caller keeps the values alive, if their end may call out.
    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(m_order, [&](const Entry* entry) { return test(entry->second); });
        std::erase_if(m_entries, [&](const Entry& entry) { return test(entry.second); });
    }

    void Clear() { const KeyedCollection ending = std::exchange(*this, KeyedCollection()); }

    // Takes the value at one position out and puts it in at another.
    void Move(int from, int to) {
        if (!IsPosition(from) || !IsPosition(to)) return;
        Entry* const moved = m_order[from - 1];
        m_order.erase(m_order.begin() + (from - 1));
        m_order.insert(m_order.begin() + (to - 1), moved);
    }

    template <class Less>
    void StableSort(Less less) {
        std::stable_sort(m_order.begin(), m_order.end(), [&](const Entry* a, const Entry* b) {
            return less(a->second, b->second);
        });
    }

    // In a collection sorted by `less`, the position for a new value: after its equals.
    template <class Less>
    int SortedPosition(const Value& value, Less less) const {
        const auto place =
            std::partition_point(m_order.begin(), m_order.end(),
                                 [&](const Entry* entry) { return !less(value, entry->second); });
        return static_cast<int>(place - m_order.begin()) + 1;
    }

private:
    static Key Folded(const Key& key) {
        if constexpr (std::is_same_v<Key, std::wstring>) {
            return UpperCase(key);
        } else {
            return key;
        }
    }

    bool IsPosition(int position) const { return position >= 1 && position <= Count(); }

    std::unordered_map<Key, Value> m_entries;
    Order m_order;
};

}  // namespace sidedeck
