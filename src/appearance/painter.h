#pragma once

#include "appearance/panel_painter.h"
#include "appearance/scene.h"
#include "imaging/dib32.h"
#include "imaging/internal_alpha_image_list.h"

namespace sidedeck {

// Composes whole frames. None of its surfaces is larger than the client area.
class Painter {
public:
    explicit Painter(const Scene& scene) : m_scene(scene) {}

    // `dc` is drawn on layer by layer, so it has to be off screen. Draws nothing when the painter's
    // own surfaces cannot be made.
    void Render(HDC dc, const RECT& client);

    const PaintCost& Cost() const { return m_cost; }
    void ForgetCost() { m_cost = {}; }
    void ReleaseSurfaces();

private:
    void PaintFrame(HDC frame, const RECT& client);
    void PaintGroups(HDC frame, const RECT& client);
    void PaintGroup(HDC frame, const RECT& client, const CGroupInternal& group);
    void PaintCondensedOutline(HDC frame, const RECT& client) const;

    Scene m_scene;
    CDib32 m_oGlass;  // The frame, while the pane draws on glass.
    CDib32 m_oWork;   // One panel at a time.
    IconCache m_iconCache;
    ComPtr<InternalAlphaImageList> InternalAlphaImageList1 = MakeCom<InternalAlphaImageList>();
    PaintCost m_cost;
};

}  // namespace sidedeck
