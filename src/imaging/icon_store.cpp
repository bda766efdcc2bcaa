/*
 * Passes lookups to the keyed collection and turns its pointer, null for no match, into a shared
 * icon.
 */
#include "imaging/icon_store.h"

#include "infra/rounding.h"
#include "infra/text.h"

namespace sidedeck {

SharedIcon IconStore::Find(const std::wstring& key) const {
    const SharedIcon* icon = m_icons.Find(key);
    return icon ? *icon : nullptr;
}

SharedIcon IconStore::At(int position) const {
    const SharedIcon* icon = m_icons.At(position);
    return icon ? *icon : nullptr;
}

SharedIcon IconStore::Resolve(const std::wstring& name) const {
    if (name.empty()) return nullptr;
    const auto position = NumberOf(name);
    // A fractional position rounds half to even: 2.5 gives 2 and 3.5 gives 4.
    return position ? At(RoundHalfEven(*position)) : Find(name);
}

}  // namespace sidedeck
