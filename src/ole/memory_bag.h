#pragma once

#include <ocidl.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "ole/com_object.h"

namespace sidedeck {

// A property bag in memory. Keys are compared without regard to case. Make it with MakeCom.
class MemoryBag final : public ComObject<IPropertyBag> {
public:
    struct Entry {
        std::wstring key;
        Variant value;
    };

    // In the order in which the keys were first written.
    const std::vector<Entry>& Entries() const { return m_entries; }

    // Null when the key is absent.
    const Variant* Find(const std::wstring& key) const;
    void Set(const std::wstring& key, Variant value);

    STDMETHODIMP Read(LPCOLESTR key, VARIANT* value, IErrorLog* log) noexcept override;
    STDMETHODIMP Write(LPCOLESTR key, VARIANT* value) noexcept override;

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::wstring, std::size_t> m_positions;
};

}  // namespace sidedeck
