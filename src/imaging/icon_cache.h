#pragma once

#include <cstddef>
#include <list>
#include <memory>

#include "imaging/icon_bytes.h"

namespace sidedeck {

// Keeps the icons last drawn ready, so that drawing one again is a single blit.
class IconCache {
public:
    // Each entry holds two GDI objects.
    static constexpr std::size_t kCapacity = 64;

    // Gives the pixels of CIconBytes::DrawIcon. A null icon draws nothing.
    void DrawIcon(const std::shared_ptr<const CIconBytes>& icon, HDC dc, int column, int x, int y,
                  IconLook look = {});
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        // Held, so that no later icon can take its address and be mistaken for it.
        std::shared_ptr<const CIconBytes> icon;
        int column;
        IconLook look;
        PreparedIcon image;
    };

    std::list<Entry> m_entries;  // The most recently drawn first.
};

}  // namespace sidedeck
