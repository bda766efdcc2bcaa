/*
 * Lets model code run against a pane that has no real layout and draws nothing. Requests that the
 * model makes through Pane go to Note, which appends them to one string and then calls onRequest.
 * A test empties that string with TakeRequests, acts, and takes it again to compare. Item heights
 * are the one layout result produced here: the measuring methods write itemHeight into the items
 * and have the group recalculate its panel heights. Groups and items go straight into the store,
 * and Wrap makes automation objects for them on the pane's window.
 */
#pragma once

#include "model/group_store.h"
#include "model/wrappers.h"
#include "ole/fonts.h"
#include "support/test_pane.h"

namespace sidedeck::test {

// A pane that draws nothing and notes what the model asks of it. The automation objects that it
// hands out have no type library, so they can only be called through their method tables.
class FakePane final : public Pane {
public:
    bool allowDrawing = true;
    int itemHeight = 20;
    GroupID focusGroup = 0;
    // Runs inside each request, once that is noted.
    std::function<void(const std::string& request)> onRequest;

    // What was asked since the last call, parted by spaces.
    std::string TakeRequests() { return std::exchange(m_requests, {}); }

    ComPtr<_Expando> Wrap(const GroupRef& group) const { return NewExpando(Window(), group); }
    ComPtr<_TaskItem> Wrap(const ItemRef& item) const { return NewTaskItem(Window(), item); }
    GroupRef AddGroup(const std::wstring& key) { return m_store.AddGroup({.key = {.text = key}}); }
    ItemRef AddItem(const GroupRef& group, const std::wstring& key, int type = eSDLink) {
        return m_store.AddItem(group, {.key = {.text = key}, .itemType = type});
    }

    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The pane belongs to the test as a plain object, so references are not counted and no Release
    // can destroy it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    GroupStore& Store() override { return m_store; }
    HWND Window() const override { return m_window.get(); }
    ComPtr<IDispatch> ItemContainer() override { return nullptr; }
    bool AllowDrawing() const override { return allowDrawing; }
    bool UnicodeEnabled() const override { return false; }
    ComPtr<IFontDisp> TextFont() const override { return NewFont(); }

    bool MeasureItems(CGroupInternal& group) override {
        // Heights are set before the request is noted, so a handler in onRequest already sees the
        // new ones.
        Measure(group);
        Note("Measure");
        return false;
    }
    bool MeasureItem(CGroupInternal& group, CGroupInternalItem& item) override {
        item.Height = itemHeight;
        group.RecalcPanelHeights();
        Note("MeasureItem");
        return false;
    }
    void RecalcLayout() override { Note("Layout"); }
    void PositionHostedControls() override { Note("PlaceControls"); }
    void Repaint() override { Note("Repaint"); }
    void Resize() override { Note("Resize"); }
    ScopedValue<bool> HoldPointerMoves() override { return {m_movesHeld, true}; }
    // The control measures every item again here, as a new item is added.
    void ApplyTaskItemIconSize() override {
        for (const GroupRef& group : m_store.Groups()) Measure(*group);
        Note("IconSize");
    }
    void RebuildThemeBitmaps() override { Note("Rebuild"); }
    void AcceleratorsChanged() override { Note("Accelerators"); }
    void AnimateGroup(const GroupRef& group, eExpandedState target) override {
        // The target state is reached at once, so the model finds it in place as soon as this call
        // returns.
        group->ExpandableState = target;
        Note("Animate");
    }
    void EnsureGroupVisible(GroupID) override { Note("ShowGroup"); }
    void EnsureItemVisible(GroupID, ItemID) override { Note("ShowItem"); }
    GroupID FocusGroupID() const override { return focusGroup; }
    void DisarmFocusCue() override { Note("DisarmCue"); }
    int ItemTop(ItemID) const override { return 0; }
    int ItemLeft(ItemID) const override { return 0; }
    int ItemHeight(ItemID) const override { return 0; }

private:
    void Measure(CGroupInternal& group) const {
        for (const ItemRef& item : group.Items()) item->Height = itemHeight;
        group.RecalcPanelHeights();
    }

    void Note(const std::string& request) {
        // The space goes only between requests: "Measure" and then "Layout" give "Measure Layout".
        m_requests += (m_requests.empty() ? "" : " ") + request;
        // The handler runs from a copy, so it may replace or clear onRequest without destroying
        // the function that is running.
        if (const auto handler = onRequest) handler(request);
    }

    // The window must come first, as the registration needs its handle. Destruction runs the other
    // way, so the registration ends while the store and the window still exist.
    UniqueWindow m_window{CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, {}, {}, {}, {})};
    GroupStore m_store{*this};
    PaneRegistration m_registration{m_window.get(), *this};
    std::string m_requests;
    bool m_movesHeld = false;
};

}  // namespace sidedeck::test
