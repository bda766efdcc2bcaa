/*
 * Holds the groups and items of a pane and keeps several collections in step: groups by ID and by
 * key, and all items by ID beside the list within each group. Additions and removals change these
 * under MarkBusy, then turn to the pane for layout and painting. An addition registers its undo
 * before the first insertion. Other changes arrive through GroupChanged or ItemChanged, whose
 * Notify picks between measuring, loading bitmaps, layout and painting; both do nothing while
 * AllowDrawing is false.
 */
#include "model/group_store.h"

#include "model/mnemonics.h"

namespace sidedeck {
namespace {

using modUtilityV1::NextID;

// What Basic hosts make of an omitted argument when they pass it on as text.
constexpr std::wstring_view kOmittedAsText = L"Error 448";

// The generated key of `id`, or of a later ID where the host has a key of that very form.
template <class IsTaken>
std::wstring FreeGeneratedKey(int id, IsTaken isTaken) {
    while (isTaken(GeneratedKey(id))) id = NextID();
    return GeneratedKey(id);
}

// An omitted key uses up an ID of its own, before that of the group or item.
template <class IsTaken>
std::pair<int, std::wstring> NewIDAndKey(const WantedKey& wanted, IsTaken isTaken) {
    // Where the next IDs are 7 and 8, an omitted key is made from 7 and the object gets ID 8. An
    // empty key gives an object with ID 7 and a key made from 7 too, if that key is free.
    std::wstring key = wanted.omitted ? FreeGeneratedKey(NextID(), isTaken) : wanted.text;
    const int id = NextID();
    if (key.empty() || isTaken(key)) key = FreeGeneratedKey(id, isTaken);
    return {id, std::move(key)};
}

ItemRef MakeItem(const CGroupInternal& group, NewItem wanted) {
    auto item = std::make_shared<CGroupInternalItem>();
    std::tie(item->ID, item->Key) = NewIDAndKey(
        wanted.key, [&](const std::wstring& key) { return group.FindItem(key) != nullptr; });
    item->GroupID = group.ID;
    item->Caption = std::move(wanted.caption);
    item->IconKey = std::move(wanted.iconKey);
    item->ItemType = wanted.itemType;
    item->SortKey = std::move(wanted.sortKey);
    return item;
}

void HideControls(const std::vector<ItemRef>& items) {
    for (const ItemRef& item : items) item->Control.Show(false);
}

}  // namespace

// Goes by the GroupID of each item, in order of addition. For display order use the group's own
// Items().
std::vector<ItemRef> GroupStore::ItemsEnum(GroupID group) const {
    std::vector<ItemRef> items;
    for (const ItemRef& item : m_colItems) {
        if (item->GroupID == group) items.push_back(item);
    }
    return items;
}

GroupRef GroupStore::GetGroup(const Selector& selector) const {
    const GroupID* id = Select(m_colGroupKeys, selector);
    return id ? GetGroupInternal(*id) : nullptr;
}

GroupRef GroupStore::GetGroupInternal(GroupID id) const {
    const GroupRef* group = m_colGroups.Find(id);
    return group ? *group : nullptr;
}

ItemRef GroupStore::GetItemInternal(ItemID id) const {
    const ItemRef* item = m_colItems.Find(id);
    return item ? *item : nullptr;
}

// An addition that fails at any point is taken back, since the host gets no object for it.
GroupRef GroupStore::AddGroup(NewGroup wanted) {
    GroupRef group = MakeGroup(std::move(wanted));
    const int letters = m_oAccel.Count();
    // Registered before anything is inserted; parts that were not reached are simply not found
    // when it runs. It also covers the Resize below.
    const OnFailure undo([&] {
        EraseGroup(*group);
        TakeBackLetter(letters);
    });
    {
        const auto busy = MarkBusy();
        m_colGroups.Add(group->ID, group);
        m_colGroupKeys.Add(group->Key, group->ID);
        UpdateMnemonic({}, group->Caption);
    }
    m_pane.Resize();
    return group;
}

GroupRef GroupStore::MakeGroup(NewGroup wanted) const {
    auto group = std::make_shared<CGroupInternal>();
    std::tie(group->ID, group->Key) = NewIDAndKey(
        wanted.key, [&](const std::wstring& key) { return m_colGroupKeys.Find(key) != nullptr; });
    // A caption of one space counts as header content, so a group added without a caption keeps
    // its header even if it cannot expand. An empty text would not do that.
    group->Caption = wanted.caption == kOmittedAsText ? L" " : std::move(wanted.caption);
    group->IconKey = std::move(wanted.iconKey);
    group->SortItems = wanted.sorted;
    return group;
}

ItemRef GroupStore::AddItem(const GroupRef& group, NewItem wanted) {
    if (!wanted.key.omitted && group->FindItem(wanted.key.text)) return nullptr;
    ItemRef item = MakeItem(*group, std::move(wanted));
    const int letters = m_oAccel.Count();
    const OnFailure undo([&] {
        EraseItem(*group, *item);
        group->RecalcPanelHeights();
        TakeBackLetter(letters);
    });
    {
        const auto busy = MarkBusy();
        m_colItems.Add(item->ID, item);
        group->AddItem(item);
        UpdateMnemonic({}, item->Caption);
    }
    if (m_pane.AllowDrawing()) {
        m_pane.ApplyTaskItemIconSize();
        m_pane.PositionHostedControls();
    }
    return item;
}

// In each removal the collections are made whole before the host's controls hear of it.
void GroupStore::RemoveGroup(const Selector& selector) {
    const GroupRef group = GetGroup(selector);
    if (!group) return;
    {
        const auto busy = MarkBusy();
        EraseGroup(*group);
    }
    m_pane.RecalcLayout();
    m_pane.Repaint();
}

void GroupStore::RemoveItems(GroupID groupID, const Selector& selector) {
    const GroupRef group = GetGroupInternal(groupID);
    // Both references are held through the removal, so the item and its control still exist when
    // Show reaches the control.
    const ItemRef item = group ? group->FindItem(selector) : nullptr;
    if (!item) return;
    const auto busy = MarkBusy();
    EraseItem(*group, *item);
    item->Control.Show(false);
    ShowItemsRemoved(groupID);
}

void GroupStore::ClearItems(const GroupRef& group) {
    // A group removed earlier had its items taken out of m_colItems then, so only its own list is
    // emptied and the pane is not involved.
    if (!GetGroupInternal(group->ID)) return group->ClearItems();
    const auto busy = MarkBusy();
    EraseItems(*group);
    ShowItemsRemoved(group->ID);
}

void GroupStore::EraseGroup(CGroupInternal& group) {
    // The key goes only with a group that was in the store, since the key of an absent group may
    // belong to another by now.
    if (m_colGroups.Remove(group.ID)) m_colGroupKeys.Remove(group.Key);
    EraseItems(group);
}

void GroupStore::EraseItem(CGroupInternal& group, const CGroupInternalItem& item) {
    m_colItems.Remove(item.ID);
    group.RemoveItem(item);
}

void GroupStore::EraseItems(CGroupInternal& group) {
    const std::vector<ItemRef> hosting = group.ItemsWithControls();
    m_colItems.RemoveIf([&](const ItemRef& item) { return item->GroupID == group.ID; });
    group.ClearItems();
    HideControls(hosting);
}

void GroupStore::ShowItemsRemoved(GroupID group) {
    if (!m_pane.AllowDrawing()) return;
    GroupChanged(group, Notify::Remeasure);
    m_pane.Resize();
}

void GroupStore::ClearGroups() {
    {
        const auto busy = MarkBusy();
        // The copy keeps the groups and their items alive past Discard, so their controls can
        // still be found and hidden.
        const std::vector<GroupRef> groups = GroupsEnum();
        Discard();
        for (const GroupRef& group : groups) HideControls(group->ItemsWithControls());
        m_pane.DisarmFocusCue();
    }
    m_pane.RecalcLayout();
    m_pane.Repaint();
}

void GroupStore::Discard() {
    m_colGroupKeys.Clear();
    m_colItems.Clear();
    m_colGroups.Clear();
}

void GroupStore::SetGroupIndex(GroupID id, int position) {
    const int old = GetGroupIndex(id);
    if (old == 0 || old == position || !m_colGroups.At(position)) return;
    m_colGroups.Move(old, position);
    // A selector by position is looked up in m_colGroupKeys, so both lists must move alike.
    m_colGroupKeys.Move(old, position);
    if (m_pane.AllowDrawing()) m_pane.Resize();
    if (id == m_pane.FocusGroupID()) m_pane.EnsureGroupVisible(id);
}

void GroupStore::GroupChanged(GroupID id, Notify notify) {
    const GroupRef group = GetGroupInternal(id);
    if (!group || notify == Notify::Nothing || !m_pane.AllowDrawing()) return;
    if (notify == Notify::Remeasure || notify == Notify::RemeasureAndRepaint) {
        const int before = group->PanelHeight;
        const bool itemsChanged = m_pane.MeasureItems(*group);
        // itemsChanged matters when the total stays the same, as when one item grows by 4 and
        // another shrinks by 4.
        return ShowMeasured(*group, before, itemsChanged || notify == Notify::RemeasureAndRepaint);
    }
    if (notify == Notify::Rebuild) m_pane.RebuildThemeBitmaps();
    m_pane.RecalcLayout();
    m_pane.Repaint();
}

void GroupStore::ItemChanged(CGroupInternalItem& item, Notify notify) {
    if (notify != Notify::RemeasureAndRepaint) return GroupChanged(item.GroupID, notify);
    const GroupRef group = GetGroupInternal(item.GroupID);
    // An item that is gone is measured no more.
    if (!group || !GetItemInternal(item.ID) || !m_pane.AllowDrawing()) return;
    const int before = group->PanelHeight;
    m_pane.MeasureItem(*group, item);
    ShowMeasured(*group, before, true);
}

// With before at 40 and the height now 56, only Resize is called. At equal heights the pane lays
// out and repaints if asked to, and is otherwise left alone.
void GroupStore::ShowMeasured(const CGroupInternal& group, int before, bool repaint) {
    if (before != group.PanelHeight) {
        m_pane.Resize();
    } else if (repaint) {
        m_pane.RecalcLayout();
        m_pane.Repaint();
    }
}

// A letter that a failed addition brought in goes with it. This runs while the failure is on its
// way to the host, so a second one is dropped here.
void GroupStore::TakeBackLetter(int lettersBefore) noexcept {
    // A new letter stands last: with 3 before and 4 now, the fourth is removed. Equal counts mean
    // that the addition brought in no letter.
    if (m_oAccel.Count() <= lettersBefore) return;
    try {
        m_oAccel.RemoveAt(m_oAccel.Count());
        m_pane.AcceleratorsChanged();
    } catch (...) {
    }
}

// Additions pass an empty old caption, so only the new letter counts. A change from letter O to C
// removes O and adds C with Alt. Captions with the same letter leave the table alone, and the pane
// is not told.
void GroupStore::UpdateMnemonic(const std::wstring& oldCaption, const std::wstring& newCaption) {
    const std::wstring oldLetter = MnemonicOf(oldCaption);
    const std::wstring newLetter = MnemonicOf(newCaption);
    if (oldLetter == newLetter) return;
    if (!oldLetter.empty()) m_oAccel.Remove(oldLetter);
    if (!newLetter.empty()) m_oAccel.Add(newLetter, FALT | FVIRTKEY);
    m_pane.AcceleratorsChanged();
}

}  // namespace sidedeck
