#pragma once

#include "appearance/non_client_metrics.h"
#include "appearance/pane_fonts.h"
#include "appearance/settings.h"
#include "infra/handles.h"
#include "model/group_state.h"

namespace sidedeck {

// The heights of headers and items. `windowWidth` includes the scroll bar, so that no height
// changes when the bar comes or goes.
class Measurer {
public:
    Measurer(const Settings& settings, const PaneFonts& fonts);

    // To be called whenever the pane's fonts have been made anew.
    void FontsChanged();

    int MeasureHeader(CGroupInternal& group, int windowWidth) const;
    // For a visible item. That of a placeholder runs the host's code.
    int MeasureItem(CGroupInternalItem& item, int windowWidth) const;

private:
    int HeaderCaptionWidth(const CGroupInternal& group, int windowWidth) const;
    int TextHeight(CGroupInternalItem& item, int windowWidth) const;
    int LineHeight(HFONT font) const;
    int MultilineHeight(const std::wstring& text, HFONT font,
                        const MeasureMemo::Shape& shape) const;

    const Settings& m_settings;
    const PaneFonts& m_fonts;
    UniqueDC m_dc{CreateCompatibleDC(nullptr)};
    CNonClientMetrics m_oNCMetrics;
    FontDescription m_paneFont;  // What the pane's fonts were made from.
    int m_lineHeight = 0;
};

}  // namespace sidedeck
