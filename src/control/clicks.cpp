#include "control/clicks.h"

namespace sidedeck {

void Clicks::OnHeaderClick(GroupRef group) {
    FocusHeader(group->ID);
    ComPtr<IDispatch> expando = m_events.Wrap(group);
    if (group->Closeable && group->CloseButtonHot && !Close(group, expando)) return;
    if (group->Expandable) {
        Toggle(group, expando);
    } else {
        m_sounds.PlayClickSound();
    }
    m_events.HeaderClick(expando);
}

void Clicks::OnHeaderRightClick(GroupRef group) {
    m_sounds.PlayClickSound();
    m_events.HeaderRightClick(group);
}

void Clicks::OnItemClick(ItemRef item) {
    FocusItem(item->ID);
    m_sounds.PlayClickSound();
    m_events.ItemClick(item);
}

void Clicks::OnItemRightClick(ItemRef item) {
    m_sounds.PlayClickSound();
    m_events.ItemRightClick(item);
}

// Each compares its own ID only: End focuses a header and an item of its group together, and a
// click on either leaves the item focused.
void Clicks::FocusHeader(GroupID group) {
    if (m_focus.element.m_lFocusGroupID == group) return;
    m_focus.element = FocusElement::Header(group);
    m_pane.Repaint();
}

void Clicks::FocusItem(ItemID item) {
    if (m_focus.element.m_lFocusItemID == item) return;
    m_focus.element = FocusElement::Item(item);
    m_pane.Repaint();
}

// False when the host keeps the group.
bool Clicks::Close(const GroupRef& group, ComPtr<IDispatch>& expando) {
    if (!m_events.HeaderClosing(expando)) return false;
    {
        const auto held = m_events.HoldMouseOver();
        group->Visible = false;
        group->ClearHeaderHotPressed();
        m_layout.ShowGroupControls(*group, false);
        {
            // The close's own movement is still to come, and only after it would the pane be laid
            // out. What the host does meanwhile counts as ever.
            const auto notMoved = m_pane.HoldPointerMoves();
            m_pane.RecalcLayout();
            m_pane.Repaint();
        }
        m_events.HeaderClosed(expando);
    }
    // Finds what the groups below brought under the pointer, and tells of it now.
    const auto notMoved = m_pane.HoldPointerMoves();
    m_pane.Resize();
    return true;
}

void Clicks::Toggle(const GroupRef& group, ComPtr<IDispatch>& expando) {
    if (!m_events.HeaderExpanding(expando, !group->IsExpanded())) return;
    m_layout.ShowGroupControls(*group, false);
    m_pane.AnimateGroup(group, group->IsExpanded() ? eSDCollapsed : eSDExpanded);
    m_layout.ShowGroupControls(*group, group->IsExpanded());
}

}  // namespace sidedeck
