#pragma once

#include <memory>
#include <string>

#include "imaging/icon_bytes.h"
#include "infra/keyed_collection.h"

namespace sidedeck {

class PropertyBag;

// A stored icon never changes, so stores and caches can share it.
using SharedIcon = std::shared_ptr<const CIconBytes>;

// Icons in the order of their addition, each under its own key. Lookups give null for none.
class IconStore {
public:
    int Count() const { return m_icons.Count(); }
    auto begin() const { return m_icons.begin(); }
    auto end() const { return m_icons.end(); }

    SharedIcon Find(const std::wstring& key) const;
    // Positions count from 1.
    SharedIcon At(int position) const;
    // The icon that a group or item names: numeric text is a position, any other text a key, and
    // the empty text names none.
    SharedIcon Resolve(const std::wstring& name) const;

    // False, and nothing changes, when the icon's key is taken.
    bool Add(const SharedIcon& icon) { return m_icons.Add(icon->Key(), icon); }
    bool Remove(const std::wstring& key) { return m_icons.Remove(key); }
    void Clear() { m_icons.Clear(); }

    // Replaces the contents. What is damaged in the bag is skipped.
    void Read(const PropertyBag& bag);
    void Write(PropertyBag& bag) const;

private:
    KeyedCollection<std::wstring, SharedIcon> m_icons;
};

}  // namespace sidedeck
