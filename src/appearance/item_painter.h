#pragma once

#include <functional>

#include "appearance/scene.h"

namespace sidedeck {

// Paints the items of one group, in the coordinates of its panel. It leaves with each item the
// width of its text, which measuring and hit testing go by.
class ItemPainter {
public:
    // The colour of the panel at a point, whether or not that point is in view.
    using PanelColorAt = std::function<COLORREF(POINT)>;

    ItemPainter(const Scene& scene, IconCache& iconCache, HDC dc, const RECT& area,
                const CGroupInternal& group, PanelColorAt panelColorAt)
        : m_scene(scene),
          m_settings(scene.settings),
          m_iconCache(iconCache),
          m_dc(dc),
          m_area(area),
          m_group(group),
          m_panelColorAt(std::move(panelColorAt)) {}

    void PaintItem(CGroupInternalItem& item) const;

private:
    RECT ItemArea(const CGroupInternalItem& item) const;
    void PaintImage(const CGroupInternalItem& item, const RECT& area) const;
    RECT PaintIcon(const CGroupInternalItem& item, const RECT& area) const;
    void PaintCaption(CGroupInternalItem& item, const RECT& area, RECT textArea) const;
    COLORREF TextColor(const CGroupInternalItem& item) const;
    void DrawCaption(CGroupInternalItem& item, const std::wstring& text, RECT area) const;
    RECT HitArea(const CGroupInternalItem& item, const RECT& area, const std::wstring& text,
                 const RECT& textArea) const;
    void PaintFocusCue(const RECT& hitArea) const;

    bool IsEnabled(const CGroupInternalItem& item) const {
        return item.Enabled && m_settings.m_bEnabled;
    }

    const Scene& m_scene;
    const Settings& m_settings;
    IconCache& m_iconCache;
    HDC m_dc;
    RECT m_area;
    const CGroupInternal& m_group;
    PanelColorAt m_panelColorAt;
};

}  // namespace sidedeck
