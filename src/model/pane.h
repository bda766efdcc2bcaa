#pragma once

#include <ole2.h>

#include "infra/com.h"
#include "infra/scoped.h"
#include "model/group_state.h"

namespace sidedeck {

class GroupStore;

// What the model needs from the pane around it. Whatever lays out or repaints may run the host's
// code, through an event or a hosted control, and that code may change or shut down the pane.
class Pane : public IUnknown {
public:
    virtual GroupStore& Store() = 0;
    virtual HWND Window() const = 0;
    // What a hosted control takes as its `Container`.
    virtual ComPtr<IDispatch> ItemContainer() = 0;
    virtual bool AllowDrawing() const = 0;
    virtual bool UnicodeEnabled() const = 0;
    virtual ComPtr<IFontDisp> TextFont() const = 0;

    // Measures the items and sums the panel's height. Tells whether any item's height changed.
    virtual bool MeasureItems(CGroupInternal& group) = 0;
    // The same for one item of the group.
    virtual bool MeasureItem(CGroupInternal& group, CGroupInternalItem& item) = 0;
    virtual void RecalcLayout() = 0;
    virtual void PositionHostedControls() = 0;
    // Renders a frame and shows it at once.
    virtual void Repaint() = 0;
    // Lays out, repaints and finds what is under the pointer now.
    virtual void Resize() = 0;
    // While the hold lasts, what layouts bring under the resting pointer is marked and told of, but
    // is not taken as where the pointer was moved. A close lays out ahead of its own movement.
    [[nodiscard]] virtual ScopedValue<bool> HoldPointerMoves() = 0;
    // Hands the room under links to every group, measures all items again, lays out and repaints.
    virtual void ApplyTaskItemIconSize() = 0;
    virtual void RebuildThemeBitmaps() = 0;
    virtual void AcceleratorsChanged() = 0;

    virtual void AnimateGroup(const GroupRef& group, eExpandedState target) = 0;
    virtual void EnsureGroupVisible(GroupID group) = 0;
    virtual void EnsureItemVisible(GroupID group, ItemID item) = 0;
    virtual GroupID FocusGroupID() const = 0;
    virtual void DisarmFocusCue() = 0;

    // In client pixels; 0 for an item that is gone or was never laid out.
    virtual int ItemTop(ItemID item) const = 0;
    virtual int ItemLeft(ItemID item) const = 0;
    virtual int ItemHeight(ItemID item) const = 0;

protected:
    ~Pane() = default;
};

// Marks a window as a running pane's. The automation objects hold only the window, so they never
// keep a control alive, and find none once it has shut down.
class PaneRegistration {
public:
    PaneRegistration(HWND window, Pane& pane);
    PaneRegistration(const PaneRegistration&) = delete;
    PaneRegistration& operator=(const PaneRegistration&) = delete;
    ~PaneRegistration();

private:
    HWND m_window;
};

namespace modUtilityV1 {

// Null unless the window is that of a running pane of this thread.
ComPtr<Pane> GetControlFromHwnd(HWND window);

}  // namespace modUtilityV1
}  // namespace sidedeck
