#include "ole/memory_bag.h"

#include "infra/letter_case.h"
#include "ole/variants.h"

namespace sidedeck {

const Variant* MemoryBag::Find(const std::wstring& key) const {
    const auto found = m_positions.find(UpperCase(key));
    return found == m_positions.end() ? nullptr : &m_entries[found->second].value;
}

void MemoryBag::Set(const std::wstring& key, Variant value) {
    std::wstring folded = UpperCase(key);
    if (const auto found = m_positions.find(folded); found != m_positions.end()) {
        m_entries[found->second].value = std::move(value);
        return;
    }
    m_entries.push_back({key, std::move(value)});
    m_positions.emplace(std::move(folded), m_entries.size() - 1);
}

HRESULT MemoryBag::Read(LPCOLESTR key, VARIANT* value, IErrorLog*) noexcept {
    if (!key || !value) return E_POINTER;
    return Guarded([&] {
        const Variant* stored = Find(key);
        if (!stored) return E_INVALIDARG;
        auto given = value->vt == VT_EMPTY ? std::optional(*stored) : ConvertTo(value->vt, stored);
        if (!given) return E_FAIL;
        *value = given->Detach();
        return S_OK;
    });
}

HRESULT MemoryBag::Write(LPCOLESTR key, VARIANT* value) noexcept {
    if (!key || !value) return E_POINTER;
    return Guarded([&] {
        // A missing value, such as a container's reference to nothing, is nothing to keep.
        if (IsMissing(value)) return E_INVALIDARG;
        // Through references to references too, which the system's copy refuses, so that what is
        // kept is what a reader of the same value would see.
        Set(key, ValueOf(value));
        return S_OK;
    });
}

}  // namespace sidedeck
