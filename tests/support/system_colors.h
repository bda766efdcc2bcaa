/*
 * Overrides system colours on construction and puts the earlier ones back on destruction, pairing
 * indexes with colours by position.
 */
#pragma once

#include <windows.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace sidedeck::test {

// Changes some system colours for as long as it lives.
class ScopedSystemColors {
public:
    ScopedSystemColors(std::initializer_list<std::pair<int, COLORREF>> changes) {
        std::vector<COLORREF> colors;
        for (const auto& [index, color] : changes) {
            m_indexes.push_back(index);
            // Must be read before Apply. An index listed twice saves the same earlier colour
            // twice.
            m_earlier.push_back(GetSysColor(index));
            colors.push_back(color);
        }
        Apply(colors);
    }
    ScopedSystemColors(const ScopedSystemColors&) = delete;
    ScopedSystemColors& operator=(const ScopedSystemColors&) = delete;
    // The whole desktop shares these colours, so overlapping objects must end in reverse order.
    ~ScopedSystemColors() { Apply(m_earlier); }

private:
    void Apply(const std::vector<COLORREF>& colors) const {
        SetSysColors(static_cast<int>(colors.size()), m_indexes.data(), colors.data());
    }

    std::vector<int> m_indexes;
    std::vector<COLORREF> m_earlier;
};

}  // namespace sidedeck::test
