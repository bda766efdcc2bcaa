/*
 * Gives COM callers the properties of one group, working on the group state shared with the pane's
 * store through m_state. Plain getters hand a stored field to Give. Plain setters pass a member of
 * Group to Change, with the Notify value that tells how much work the change asks of the pane.
 * Calls that need more go through Run, Compute or WithPane: the lambdas of the first two must cope
 * with a null pane, while that of WithPane gets a reference.
 */
#include "model/pane_object.h"
#include "model/wrappers.h"

namespace sidedeck {
namespace {

using Group = CGroupInternal;

class Expando final : public StateObject<_Expando, Group> {
public:
    Expando(HWND window, const GroupRef& group) : StateObject(window, group) {}

    // The text is decoded for the pane before ChangeCaption sees it, and the pane hears of it only
    // when ChangeCaption returns true. Repaint includes a new layout, which matters because an
    // empty caption can take the header away: see HasHeaderContent.
    STDMETHODIMP put_Caption(BSTR value) noexcept override {
        return Run([&](Pane* pane) {
            if (ChangeCaption(pane, DecodedFor(pane, TextOf(value))))
                Announce(pane, Notify::Repaint);
        });
    }

    STDMETHODIMP get_Enabled(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->Enabled(), value);
    }
    // SetEnabled also writes the flag to every item the group holds now, so this cannot be a plain
    // Change of one member. Items lose a setting of their own: enabling the group enables an item
    // that was disabled alone.
    STDMETHODIMP put_Enabled(VARIANT_BOOL* value) noexcept override {
        return Apply<bool>(value, Notify::Repaint,
                           [&](bool enabled) { m_state->SetEnabled(enabled); });
    }

    STDMETHODIMP get_ExpandableState(eExpandedState* value) noexcept override {
        return Give(m_state->ExpandableState, value);
    }
    // Does nothing, and still returns S_OK, for a group that cannot expand or is already in the
    // wanted state. With a pane, the animation gets the target and ExpandableState changes when
    // the movement ends, so a read straight after this may still give the old state.
    STDMETHODIMP put_ExpandableState(eExpandedState value) noexcept override {
        if (!m_state->Expandable || value == m_state->ExpandableState) return S_OK;
        // Every value but eSDCollapsed counts as eSDExpanded, so no other number reaches the
        // state.
        const eExpandedState target = value == eSDCollapsed ? eSDCollapsed : eSDExpanded;
        return Run([&](Pane* pane) {
            if (pane) {
                pane->AnimateGroup(m_state, target);
            } else {
                // Nothing can move without a pane, so the state takes its final value at once.
                m_state->ExpandableState = target;
            }
        });
    }

    STDMETHODIMP EnsureVisible() noexcept override {
        return WithPane([&](Pane& pane) { pane.EnsureGroupVisible(m_state->ID); });
    }

    // Gives 0 both without a pane and for a group that is no longer in the store; the first group
    // is at 1.
    STDMETHODIMP get_Index(LONG* value) noexcept override {
        return Compute(
            value, [&](Pane* pane) { return pane ? pane->Store().GetGroupIndex(m_state->ID) : 0; });
    }
    // SetGroupIndex ignores a position that no group has, so with three groups a value of 0 or 4
    // changes nothing.
    STDMETHODIMP put_Index(LONG value) noexcept override {
        return WithPane([&](Pane& pane) { pane.Store().SetGroupIndex(m_state->ID, value); });
    }

    STDMETHODIMP get_Items(_TaskItems** value) noexcept override {
        return Compute(value, [&](Pane* pane) {
            // A group that is gone shows no items, even if it still holds some.
            if (!pane || !pane->Store().GetGroupInternal(m_state->ID)) {
                // The collection gets a new group without items, unknown to the store, while
                // m_state keeps whatever it holds.
                return NewTaskItems(Window(), std::make_shared<Group>(), false);
            }
            return NewTaskItems(Window(), m_state, pane->UnicodeEnabled());
        });
    }

    // The header's font need change neither the items nor the panel's height, and Remeasure would
    // then paint nothing. RemeasureAndRepaint paints in any case.
    STDMETHODIMP put_Font(IFontDisp** value) noexcept override {
        return Change(&Group::Font, value, Notify::RemeasureAndRepaint);
    }
    STDMETHODIMP putref_Font(IFontDisp** value) noexcept override { return put_Font(value); }

    STDMETHODIMP get_Visible(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->Visible, value);
    }
    STDMETHODIMP put_Visible(VARIANT_BOOL* value) noexcept override {
        return Change(&Group::Visible, value, Notify::Repaint);
    }
    STDMETHODIMP get_TransparentPanelArea(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->TransparentPanelArea, value);
    }
    STDMETHODIMP put_TransparentPanelArea(VARIANT_BOOL* value) noexcept override {
        return Change(&Group::TransparentPanelArea, value, Notify::Repaint);
    }
    STDMETHODIMP get_ShowBorder(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->ShowBorder, value);
    }
    STDMETHODIMP put_ShowBorder(VARIANT_BOOL* value) noexcept override {
        return Change(&Group::ShowBorder, value, Notify::Repaint);
    }
    STDMETHODIMP get_ShowHeader(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->ShowHeader, value);
    }
    STDMETHODIMP put_ShowHeader(VARIANT_BOOL value) noexcept override {
        return Change(&Group::ShowHeader, value, Notify::Repaint);
    }
    STDMETHODIMP get_Special(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->Special, value);
    }
    STDMETHODIMP put_Special(VARIANT_BOOL value) noexcept override {
        return Change(&Group::Special, value, Notify::Repaint);
    }
    STDMETHODIMP get_Closeable(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->Closeable, value);
    }
    STDMETHODIMP put_Closeable(VARIANT_BOOL value) noexcept override {
        return Change(&Group::Closeable, value, Notify::Repaint);
    }
    STDMETHODIMP get_Expandable(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->Expandable, value);
    }
    // Expandable also decides whether there is a header at all. When a group without a caption
    // stops being expandable, ShownHeaderHeight drops from, say, 24 to 0, so a new layout is
    // needed, which Repaint brings.
    STDMETHODIMP put_Expandable(VARIANT_BOOL value) noexcept override {
        return Change(&Group::Expandable, value, Notify::Repaint);
    }

    STDMETHODIMP get_HeaderBackColor1(OLE_COLOR* value) noexcept override {
        return Give(m_state->HeaderBackColor1, value);
    }
    // This and the next three colours use Rebuild, which loads the theme's bitmaps afresh before
    // layout and painting. With Repaint, painting would go on with the bitmaps loaded before.
    STDMETHODIMP put_HeaderBackColor1(OLE_COLOR value) noexcept override {
        return Change(&Group::HeaderBackColor1, value, Notify::Rebuild);
    }
    STDMETHODIMP get_HeaderBackColor2(OLE_COLOR* value) noexcept override {
        return Give(m_state->HeaderBackColor2, value);
    }
    STDMETHODIMP put_HeaderBackColor2(OLE_COLOR value) noexcept override {
        return Change(&Group::HeaderBackColor2, value, Notify::Rebuild);
    }
    STDMETHODIMP get_BackColor1(OLE_COLOR* value) noexcept override {
        return Give(m_state->BackColor1, value);
    }
    STDMETHODIMP put_BackColor1(OLE_COLOR value) noexcept override {
        return Change(&Group::BackColor1, value, Notify::Rebuild);
    }
    STDMETHODIMP get_BackColor2(OLE_COLOR* value) noexcept override {
        return Give(m_state->BackColor2, value);
    }
    STDMETHODIMP put_BackColor2(OLE_COLOR value) noexcept override {
        return Change(&Group::BackColor2, value, Notify::Rebuild);
    }
    STDMETHODIMP get_ForeColor(OLE_COLOR* value) noexcept override {
        return Give(m_state->ForeColor, value);
    }
    STDMETHODIMP put_ForeColor(OLE_COLOR value) noexcept override {
        return Change(&Group::ForeColor, value, Notify::Repaint);
    }
    STDMETHODIMP get_ForeColorHover(OLE_COLOR* value) noexcept override {
        return Give(m_state->ForeColorHover, value);
    }
    // Nothing makes GroupChanged return before any work, so the colour is stored and waits for a
    // repaint that something else brings about.
    STDMETHODIMP put_ForeColorHover(OLE_COLOR value) noexcept override {
        return Change(&Group::ForeColorHover, value, Notify::Nothing);
    }
    STDMETHODIMP get_ItemForeColor(OLE_COLOR* value) noexcept override {
        return Give(m_state->ItemForeColor, value);
    }
    STDMETHODIMP put_ItemForeColor(OLE_COLOR value) noexcept override {
        return Change(&Group::ItemForeColor, value, Notify::Repaint);
    }
    STDMETHODIMP get_ItemForeColorHover(OLE_COLOR* value) noexcept override {
        return Give(m_state->ItemForeColorHover, value);
    }
    STDMETHODIMP put_ItemForeColorHover(OLE_COLOR value) noexcept override {
        return Change(&Group::ItemForeColorHover, value, Notify::Nothing);
    }
    STDMETHODIMP get_PanelBorderColor(OLE_COLOR* value) noexcept override {
        return Give(m_state->PanelBorderColor, value);
    }
    STDMETHODIMP put_PanelBorderColor(OLE_COLOR value) noexcept override {
        return Change(&Group::PanelBorderColor, value, Notify::Nothing);
    }

    STDMETHODIMP get_BackgroundOverlayKey(BSTR* value) noexcept override {
        return Give(m_state->BackgroundOverlayKey, value);
    }
    STDMETHODIMP put_BackgroundOverlayKey(BSTR value) noexcept override {
        return Change(&Group::BackgroundOverlayKey, value, Notify::Rebuild);
    }
    STDMETHODIMP get_HeaderPicture(IPictureDisp** value) noexcept override {
        return Give(m_state->HeaderPicture, value);
    }
    STDMETHODIMP put_HeaderPicture(IPictureDisp** value) noexcept override {
        return Change(&Group::HeaderPicture, value, Notify::Rebuild);
    }
    STDMETHODIMP putref_HeaderPicture(IPictureDisp** value) noexcept override {
        return put_HeaderPicture(value);
    }
    STDMETHODIMP get_HeaderPictureStretch(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->HeaderPictureStretch, value);
    }
    STDMETHODIMP put_HeaderPictureStretch(VARIANT_BOOL* value) noexcept override {
        return Change(&Group::HeaderPictureStretch, value, Notify::Rebuild);
    }
    STDMETHODIMP get_PanelPicture(IPictureDisp** value) noexcept override {
        return Give(m_state->PanelPicture, value);
    }
    STDMETHODIMP put_PanelPicture(IPictureDisp** value) noexcept override {
        return Change(&Group::PanelPicture, value, Notify::Rebuild);
    }
    STDMETHODIMP putref_PanelPicture(IPictureDisp** value) noexcept override {
        return put_PanelPicture(value);
    }
    STDMETHODIMP get_PanelPictureStretch(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->PanelPictureStretch, value);
    }
    STDMETHODIMP put_PanelPictureStretch(VARIANT_BOOL* value) noexcept override {
        return Change(&Group::PanelPictureStretch, value, Notify::Rebuild);
    }
};

}  // namespace

// A null group gives a null wrapper, so the result of a lookup such as GetGroup can be passed on
// unchecked. The methods above rely on this and use m_state without testing it.
ComPtr<_Expando> NewExpando(HWND window, const GroupRef& group) {
    return group ? ComPtr<_Expando>::Adopt(new Expando(window, group)) : nullptr;
}

}  // namespace sidedeck
