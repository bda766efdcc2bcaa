#pragma once

#include <windows.h>

#include <algorithm>
#include <array>
#include <span>

namespace sidedeck {

constexpr UINT kAllMessages = static_cast<UINT>(-1);

// A set of up to 32 window messages, or all of them.
class MessageTable {
public:
    bool Contains(UINT message) const {
        return m_count == kEverything || std::ranges::count(Counted(), message) > 0;
    }

    void Add(UINT message) {
        if (message == kAllMessages) {
            m_count = kEverything;
            return;
        }
        if (m_count == kEverything) m_count = 0;
        if (m_count == kSlots || Contains(message)) return;
        if (!Replace(kFree, message)) m_slots[m_count++] = message;
    }

    void Remove(UINT message) {
        if (message == kAllMessages) {
            m_count = 0;
        } else {
            Replace(message, kFree);
        }
    }

private:
    static constexpr int kSlots = 32;
    static constexpr int kEverything = -1;
    static constexpr UINT kFree = 0;

    std::span<const UINT> Counted() const { return std::span(m_slots).first(std::max(m_count, 0)); }

    bool Replace(UINT from, UINT to) {
        const auto counted = Counted();
        const auto found = std::ranges::find(counted, from);
        if (found == counted.end()) return false;
        m_slots[found - counted.begin()] = to;
        return true;
    }

    int m_count = 0;
    std::array<UINT, kSlots> m_slots{};
};

}  // namespace sidedeck
