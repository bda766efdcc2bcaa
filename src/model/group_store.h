#pragma once

#include <optional>
#include <string>
#include <vector>

#include "infra/keyed_collection.h"
#include "infra/mnemonic_accel.h"
#include "infra/scoped.h"
#include "model/group_state.h"
#include "model/pane.h"

namespace sidedeck {

// What a change of a group or item asks of the pane.
enum class Notify {
    Nothing,    // It shows at the next repaint.
    Repaint,    // Lay out and repaint.
    Rebuild,    // The same, with the theme's bitmaps loaded afresh.
    Remeasure,  // Measure the group's items, and lay out and repaint if their heights changed.
    // Measure the group's items, or the one item that changed, then lay out and repaint: for a
    // change that shows even where no height changes.
    RemeasureAndRepaint,
};

struct NewGroup {
    WantedKey key{};
    std::wstring caption{};
    std::wstring iconKey{};
    bool sorted = false;
};

struct NewItem {
    WantedKey key{};
    std::wstring caption{};
    std::wstring iconKey{};
    int itemType = eSDLink;
    std::wstring sortKey{};
};

// The groups and items of one pane, and the accelerators of their captions.
class GroupStore {
public:
    explicit GroupStore(Pane& pane) : m_pane(pane) {}

    // In display order.
    const KeyedCollection<GroupID, GroupRef>& Groups() const { return m_colGroups; }
    // Of all groups, in order of addition.
    const KeyedCollection<ItemID, ItemRef>& Items() const { return m_colItems; }
    int GroupCount() const { return m_colGroups.Count(); }
    // A copy, for a walk during which the host's code runs.
    std::vector<GroupRef> GroupsEnum() const { return {m_colGroups.begin(), m_colGroups.end()}; }
    std::vector<ItemRef> ItemsEnum(GroupID group) const;

    // Each is null when there is no such group or item.
    GroupRef GetGroup(const Selector& selector) const;
    GroupRef GetGroupInternal(GroupID id) const;
    ItemRef GetItemInternal(ItemID id) const;

    // A key that is empty or taken is replaced by a generated one.
    GroupRef AddGroup(NewGroup wanted);
    // Null when the key is taken. The group must be one of ours.
    ItemRef AddItem(const GroupRef& group, NewItem wanted);
    void RemoveGroup(const Selector& selector);
    void RemoveItems(GroupID group, const Selector& selector);
    void ClearItems(const GroupRef& group);
    void ClearGroups();
    // Lets go of everything without a word to the pane or to hosted controls, which may be gone.
    void Discard();

    // 0 for a group that is not ours.
    int GetGroupIndex(GroupID id) const { return m_colGroups.PositionOf(id); }
    void SetGroupIndex(GroupID id, int position);

    void GroupChanged(GroupID id, Notify notify);
    // As GroupChanged for the item's group, except that RemeasureAndRepaint measures this item
    // alone.
    void ItemChanged(CGroupInternalItem& item, Notify notify);
    void UpdateMnemonic(const std::wstring& oldCaption, const std::wstring& newCaption);
    const CMnemonicAccel& Accelerators() const { return m_oAccel; }

    // Presses and keys are ignored while the collections change or something moves.
    bool IsBusy() const { return m_bBusy; }
    [[nodiscard]] ScopedValue<bool> MarkBusy() { return {m_bBusy, true}; }

private:
    GroupRef MakeGroup(NewGroup wanted) const;
    void EraseGroup(CGroupInternal& group);
    void EraseItem(CGroupInternal& group, const CGroupInternalItem& item);
    void EraseItems(CGroupInternal& group);
    void ShowItemsRemoved(GroupID group);
    // After measuring, of a group whose panel was `before` pixels high.
    void ShowMeasured(const CGroupInternal& group, int before, bool repaint);
    void TakeBackLetter(int lettersBefore) noexcept;

    Pane& m_pane;
    KeyedCollection<GroupID, GroupRef> m_colGroups;
    KeyedCollection<std::wstring, GroupID> m_colGroupKeys;  // Always in the same order.
    KeyedCollection<ItemID, ItemRef> m_colItems;
    CMnemonicAccel m_oAccel;
    bool m_bBusy = false;
};

}  // namespace sidedeck
