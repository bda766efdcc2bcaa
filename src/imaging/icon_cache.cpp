#include "imaging/icon_cache.h"

#include <algorithm>

namespace sidedeck {

void IconCache::DrawIcon(const std::shared_ptr<const CIconBytes>& icon, HDC dc, int column, int x,
                         int y, IconLook look) {
    if (!icon) return;
    // A system colour may have changed since the last time, so entries go by the real colour.
    if (look.color != kNoColorize) look.color = modUtilityV1::TranslateColor(look.color);

    const auto found = std::ranges::find_if(m_entries, [&](const Entry& entry) {
        return entry.icon == icon && entry.column == column && entry.look == look;
    });
    if (found != m_entries.end()) {
        m_entries.splice(m_entries.begin(), m_entries, found);
    } else {
        auto image = icon->Prepare(column, look);
        if (!image) return;
        if (m_entries.size() == kCapacity) m_entries.pop_back();
        m_entries.push_front({icon, column, look, std::move(*image)});
    }
    m_entries.front().image.Draw(dc, x, y);
}

}  // namespace sidedeck
