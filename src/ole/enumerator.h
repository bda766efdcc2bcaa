// COM enumerators over a snapshot.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "infra/guard.h"
#include "ole/com_object.h"

namespace sidedeck {

// `Copy` gives the caller its own `Element` for one `Stored`.
template <class Interface, class Element, class Stored, Element (*Copy)(const Stored&)>
class Enumerator final : public ComObject<Interface> {
public:
    // The snapshot is shared and constant, so a clone copies no elements and has only its position
    // to itself.
    explicit Enumerator(std::vector<Stored> snapshot)
        : Enumerator(std::make_shared<const std::vector<Stored>>(std::move(snapshot)), 0) {}
    Enumerator(std::shared_ptr<const std::vector<Stored>> snapshot, std::size_t position)
        : m_snapshot(std::move(snapshot)), m_position(position) {}

    STDMETHODIMP Next(ULONG wanted, Element* elements, ULONG* fetched) noexcept override {
        if (fetched) *fetched = 0;
        if (!elements) return E_POINTER;
        const ULONG count = Available(wanted);
        // With 5 elements, a position of 3 and 4 wanted, two are copied, the position becomes 5
        // and the answer is S_FALSE.
        for (ULONG i = 0; i < count; ++i) elements[i] = Copy((*m_snapshot)[m_position++]);
        if (fetched) *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG wanted) noexcept override {
        const ULONG count = Available(wanted);
        m_position += count;
        return count == wanted ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() noexcept override {
        m_position = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(Interface** clone) noexcept override {
        if (!clone) return E_POINTER;
        *clone = nullptr;
        // Making the clone allocates memory, and an exception must not leave a COM method.
        return Guarded([&] { *clone = MakeCom<Enumerator>(m_snapshot, m_position).Detach(); });
    }

private:
    ULONG Available(ULONG wanted) const {
        // The position never passes the end, because Next and Skip advance by no more than this
        // result; so the subtraction cannot wrap.
        return std::min<std::size_t>(wanted, m_snapshot->size() - m_position);
    }

    std::shared_ptr<const std::vector<Stored>> m_snapshot;
    std::size_t m_position;
};

inline VARIANT CopyForCaller(const Variant& value) {
    // Detaching keeps the temporary from clearing the copy, which from then on is the caller's to
    // clear.
    return Variant(value).Detach();
}

// What For Each walks: MakeCom<VariantEnumerator>(std::move(snapshot)).
using VariantEnumerator = Enumerator<IEnumVARIANT, VARIANT, Variant, CopyForCaller>;

}  // namespace sidedeck
