// What the model and the input components ask of the pane as a whole.

#include "appearance/background_painter.h"
#include "appearance/drawing.h"
#include "control/sidedeck.h"

namespace sidedeck {

void Sidedeck::RecalcLayout() {
    m_layout.RecalcLayout();
    m_pointer.FollowContent();
}

void Sidedeck::Repaint() {
    if (Render()) UserControl::Refresh();
}

// False when the last frame stays.
bool Sidedeck::Render() {
    if (IsTerminated()) return false;
    if (!m_layout.IsRunning()) {
        Cls();
        PaintBackgroundPlain(hDC(), WindowExtentOf(hWnd()), m_settings, m_theme);
        return true;
    }
    if (!AllowDrawing()) return false;
    const HDC surface = hDC();
    if (!surface) return false;
    m_theme.FollowColorDepth(modUtilityV1::GetBitsPerPixel(surface));
    m_painter.Render(surface, m_layout.ClientRect());
    return true;
}

void Sidedeck::Resize() {
    m_layout.RecalcLayout();
    Repaint();
    m_pointer.Recheck();
}

// Has the system work out the window's frame, with the scroll bar, again.
void Sidedeck::FrameChanged() {
    SetWindowPos(hWnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void Sidedeck::ApplyTaskItemIconSize() {
    m_layout.ApplyTaskItemIconSize();
    RemeasureAndShow();
    PropertyChanged(L"TaskItemIconSize");
}

void Sidedeck::RemeasureAndShow() {
    m_layout.HandOutItemSpacing();
    m_layout.RemeasureAllItems();
    Resize();
    // Only painting tells the width at which a caption wraps.
    if (m_layout.RemeasureAllItems()) Resize();
}

void Sidedeck::RebuildThemeBitmaps() {
    if (!m_theme.AskWindowsForTheme()) m_theme.LoadShellStyle();
}

// Any change of the access keys makes the container ask for the accelerator table again.
void Sidedeck::AcceleratorsChanged() {
    SetAccessKeys(AccessKeys().empty() ? L" " : L"");
}

void Sidedeck::AnimateGroup(const GroupRef& group, eExpandedState target) {
    m_pointer.TakeToolTipAway();
    m_sounds.PlayExpandSound(target == eSDExpanded, group->Expandable);
    // A handler may have removed the group, which is then no longer drawn.
    if (!m_store.GetGroupInternal(group->ID)) {
        group->ExpandableState = target;
        return;
    }
    m_animator.AnimateGroup(*group, target);
    if (m_pointer.FollowContent()) Repaint();
}

void Sidedeck::EnsureItemVisible(GroupID groupID, ItemID item) {
    const GroupRef group = m_store.GetGroupInternal(groupID);
    if (!group) return;
    if (group->Expandable && !group->IsExpanded()) AnimateGroup(group, eSDExpanded);
    m_animator.ScrollItemIntoView(*group, item);
}

}  // namespace sidedeck
