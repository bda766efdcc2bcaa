/*
 * Composes a frame in layers: the background, then each visible group's header and panel, then the
 * outline of the condensed style. Without glass the layers go straight to the caller's device
 * context; with glass they are gathered on a surface of their own and blended over black. Panels
 * are painted by way of a second surface, which both paths need and which is therefore fitted
 * first.
 */
#include "appearance/painter.h"

#include "appearance/background_painter.h"
#include "appearance/header_painter.h"
#include "imaging/blit.h"

namespace sidedeck {
namespace {

bool FitTo(CDib& surface, const RECT& client) {
    // The surface is kept from frame to frame while the size matches and made anew after a resize
    // or ReleaseSurfaces. False means that it could not be made, and Render then gives up.
    const bool fits = !surface.IsEmpty() && surface.Width() == WidthOf(client) &&
                      surface.Height() == HeightOf(client);
    return fits || surface.Create(WidthOf(client), HeightOf(client));
}

}  // namespace

void Painter::Render(HDC dc, const RECT& client) {
    if (!FitTo(m_oWork, client)) return;
    if (!m_scene.theme.DrawsOnGlass()) return PaintFrame(dc, client);

    if (!FitTo(m_oGlass, client)) return;
    PaintFrame(m_oGlass.hDC(), client);
    // Glass shows wherever the window is black with no alpha.
    FillSolid(dc, client, RGB(0, 0, 0));
    m_oGlass.AlphaPaint(dc);
}

void Painter::PaintFrame(HDC frame, const RECT& client) {
    SetBkMode(frame, TRANSPARENT);
    PaintBackground(frame, client, m_scene.settings, m_scene.theme);
    PaintGroups(frame, client);
}

void Painter::ReleaseSurfaces() {
    m_oGlass.ClearUp();
    m_oWork.ClearUp();
    m_iconCache.Clear();
}

void Painter::PaintGroups(HDC frame, const RECT& client) {
    // A copy, since a font or a picture may be the host's own object, which may change the pane.
    for (const GroupRef& group : m_scene.store.GroupsEnum()) {
        if (group->Visible) PaintGroup(frame, client, *group);
    }
    if (m_scene.settings.m_lGroupingStyle == eSDCondensed) PaintCondensedOutline(frame, client);
}

void Painter::PaintGroup(HDC frame, const RECT& client, const CGroupInternal& group) {
    const RECT area = m_scene.layout.GetGroupRect(group, client);
    // Groups wholly out of view are skipped before any header or panel work. One that merely
    // touches an edge is still painted.
    if (area.bottom < client.top || area.top > client.bottom) return;

    const RECT header = m_scene.layout.GetHeaderRect(group, client);
    if (group.ShowHeader && header.bottom > header.top) {
        HeaderPainter(m_scene, *InternalAlphaImageList1, m_iconCache, frame, header, group)
            .PaintHeader();
    }
    // An opening panel is painted as well, so that its movement can be seen.
    if (group.IsExpanded() || group.Expanding) {
        PanelPainter(m_scene, m_iconCache, frame, client, group).PaintPanel(m_oWork, m_cost);
    }
}

// One white line with rounded corners around all the groups.
void Painter::PaintCondensedOutline(HDC frame, const RECT& client) const {
    const CGroupInternal* last = nullptr;
    for (const GroupRef& group : m_scene.store.Groups()) {
        if (group->Visible) last = group.get();
    }
    if (!last) return;

    const Layout& layout = m_scene.layout;
    const RECT lastArea = layout.GetGroupRect(*last, client);
    const LONG l = lastArea.left;
    const LONG r = lastArea.right;
    const LONG t = client.top + layout.GroupOffset() - layout.ScrollOffset();
    // While the last group is closed or moving, the outline ends at its header, because the
    // group's rectangle includes the full panel height regardless.
    const LONG b = last->IsExpanded() && !last->IsMoving() ? lastArea.bottom
                                                           : lastArea.top + last->HeaderHeight;
    // Polyline leaves out the end point of a segment, so the one from (l, t + 1) to (l - 1, t + 1)
    // sets the single pixel at l. The short segments of one or two pixels form the rounded
    // corners.
    const POINT segments[][2] = {
        {{l + 1, t - 1}, {r - 1, t - 1}}, {{l + 1, t}, {l - 1, t}},
        {{l, t + 1}, {l - 1, t + 1}},     {{r - 2, t}, {r, t}},
        {{r - 1, t + 1}, {r - 2, t + 1}}, {{l - 1, t + 1}, {l - 1, b - 1}},
        {{r, t + 1}, {r, b - 1}},         {{l + 1, b}, {r - 1, b}},
        {{l + 1, b - 1}, {l - 1, b - 1}}, {{l, b - 2}, {l - 1, b - 2}},
    };
    const Selection pen(frame, GetStockObject(WHITE_PEN));
    for (const auto& segment : segments) Polyline(frame, segment, std::size(segment));
}

}  // namespace sidedeck
