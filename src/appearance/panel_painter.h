#pragma once

#include "appearance/scene.h"
#include "imaging/dib32.h"

namespace sidedeck {

// What has made panels slow to paint. The animation shows fewer frames for it.
struct PaintCost {
    int m_lPanelExtraTop = 0;     // 1 once a watermark was drawn.
    int m_lPanelExtraBottom = 0;  // 2 once a transparent panel was.
};

// Paints the panel of one group. Only the band of it that is in view is composed, so the work
// surface need be no larger than the frame, however tall the panel.
class PanelPainter {
public:
    PanelPainter(const Scene& scene, IconCache& iconCache, HDC frame, const RECT& client,
                 const CGroupInternal& group);

    void PaintPanel(const CDib32& work, PaintCost& cost) const;

private:
    StyleRecord PanelStyle() const;
    bool IsTransparent() const { return m_group.TransparentPanelArea || m_style.fillAlpha1 == 0; }
    RECT MovingPanel() const;

    // `band` is the part of the frame that the device context's surface stands for.
    void AimAt(HDC dc, const RECT& band) const;
    void PaintBackdrop(HDC dc, const RECT& band) const;
    void PaintFill(HDC dc, const RECT& band) const;
    void PaintPicture(HDC dc) const;
    void PaintWatermark(HDC dc) const;
    void PaintBorder(HDC dc) const;
    bool HasBorder() const;
    OLE_COLOR BorderColor() const;
    void PaintItems(HDC dc) const;
    std::vector<ItemRef> ItemsInView() const;
    COLORREF PanelColorAt(HDC dc, POINT point) const;
    void CopyToFrame(const CDib32& work, const RECT& band) const;

    const Scene& m_scene;
    const Settings& m_settings;
    IconCache& m_iconCache;
    const CGroupInternal& m_group;
    HDC m_frame;
    RECT m_client;
    RECT m_groupArea;  // In the frame, header included.
    POINT m_origin;    // Of the panel in the frame.
    RECT m_panel;      // At its full height, from its own origin.
    RECT m_shown;      // The same, but only as high as a collapsing panel still is.
    StyleRecord m_style;
};

}  // namespace sidedeck
