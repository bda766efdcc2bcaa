#pragma once

#include <windows.h>

#include "infra/handles.h"
#include "ole/fonts.h"

namespace sidedeck {

enum class SystemFont { IconTitle = 1, Caption, SmallCaption, Menu, Status, Message };

// The system's scroll-bar width and fonts, as they were at the last Refresh.
class CNonClientMetrics {
public:
    bool Refresh();

    int ScrollWidth() const { return m_metrics.iScrollWidth; }

    // The given font as it is; for null, a heavier form of the system font.
    UniqueFont CreateHeaderFont(SystemFont which, IFontDisp* font) const;

    static LOGFONTA StdFontToLogFont(const FontDescription& font, HDC dc);

private:
    LOGFONTA LogFontOf(SystemFont which) const;

    NONCLIENTMETRICSA m_metrics{};
    LOGFONTA m_iconTitleFont{};
};

}  // namespace sidedeck
