/*
 * Draws a group header onto a device context, working from references to the scene, the group and
 * the glyph sources. They have to outlive the painter, which suits a short-lived object made for
 * one header. The area is copied, so shifting its edge does not reach the caller.
 */
#pragma once

#include "appearance/glyph_drawing.h"
#include "appearance/scene.h"

namespace sidedeck {

// Paints one header. Some backgrounds move its right edge, and all else follows that.
class HeaderPainter {
public:
    HeaderPainter(const Scene& scene, const InternalAlphaImageList& glyphs, IconCache& iconCache,
                  HDC dc, const RECT& area, const CGroupInternal& group)
        : m_scene(scene),
          m_settings(scene.settings),
          m_glyphs(glyphs),
          m_iconCache(iconCache),
          m_dc(dc),
          m_area(area),
          m_group(group) {}

    // Meant for one call per object, as a second could shift the right edge again.
    void PaintHeader();

private:
    struct Colors {
        OLE_COLOR first;
        OLE_COLOR second;
    };

    void PaintClassicBackground() const;
    void PaintStyledBackground();
    // Not const: besides choosing the colours it may narrow m_area.
    Colors StyledColors();
    void PaintHeaderGradient(const RECT& area, Colors colors, bool rounded) const;
    void PaintHeaderBitmap(HBITMAP bitmap) const;
    void PaintPicture() const;
    void PaintCaption() const;
    COLORREF CaptionColor() const;
    RECT CaptionArea() const;
    void PaintGlyphs() const;
    void PaintExpandGlyph(int right) const;
    void PaintGlyph(GlyphKind kind, bool hot, int right) const;
    void PaintIcon() const;
    void PaintFocusCue() const;

    bool IsEnabled() const { return m_group.Enabled() && m_settings.m_bEnabled; }
    bool IsHotOrPressed() const { return m_group.HeaderHot || m_group.HeaderPressed; }
    // The first colour alone decides; a second one set without it has no effect.
    bool GroupHasColors() const { return m_group.HeaderBackColor1 != kAutomaticFill; }
    bool ControlHasColors() const { return m_settings.m_lHeaderBackColor1 != kAutomaticFill; }

    const Scene& m_scene;
    const Settings& m_settings;
    const InternalAlphaImageList& m_glyphs;
    IconCache& m_iconCache;
    HDC m_dc;
    RECT m_area;
    const CGroupInternal& m_group;
};

}  // namespace sidedeck
