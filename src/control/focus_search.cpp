#include "control/focus_search.h"

#include <optional>

namespace sidedeck {
namespace {

using Found = std::optional<FocusElement>;

// Both count from 1. Item 0 is the header, and group 0 is nowhere.
struct Position {
    int group = 0;
    int item = 0;
};

const CGroupInternal& GroupAt(const GroupStore& store, int position) {
    return **store.Groups().At(position);
}

Found HeaderOf(const CGroupInternal& group) {
    return group.Expandable ? Found(FocusElement::Header(group.ID)) : std::nullopt;
}

// The first focusable item of an open group, from `position` on in steps of `step`.
Found ItemOf(const CGroupInternal& group, int position, int step) {
    if (!group.IsExpanded()) return std::nullopt;
    for (; const ItemRef item = group.ItemAt(position); position += step) {
        if (item->Control || item->IsActiveLink()) return FocusElement::Item(item->ID);
    }
    return std::nullopt;
}

FocusElement WithoutRemoved(const GroupStore& store, FocusElement element) {
    if (!store.GetGroupInternal(element.m_lFocusGroupID)) element.m_lFocusGroupID = 0;
    if (!store.GetItemInternal(element.m_lFocusItemID)) element.m_lFocusItemID = 0;
    return element;
}

Position PositionOf(const GroupStore& store, FocusElement element) {
    const ItemRef item = store.GetItemInternal(element.m_lFocusItemID);
    if (!item) return {store.GetGroupIndex(element.m_lFocusGroupID)};
    const int group = store.GetGroupIndex(item->GroupID);
    return {group, GroupAt(store, group).GetItemIndex(item->ID)};
}

Found EnterFromAbove(const GroupStore& store) {
    for (const GroupRef& group : store.Groups()) {
        if (Found found = group->Expandable ? HeaderOf(*group) : ItemOf(*group, 1, 1)) return found;
    }
    return std::nullopt;
}

// Looks at the items of group `first` from `firstItem` up, and at all items of the groups above it.
Found SearchUp(const GroupStore& store, int first, std::optional<int> firstItem) {
    for (int position = first; position >= 1; --position) {
        const CGroupInternal& group = GroupAt(store, position);
        const int from = position == first && firstItem ? *firstItem : group.ItemCount();
        if (Found found = ItemOf(group, from, -1)) return found;
        if (Found found = HeaderOf(group)) return found;
    }
    return std::nullopt;
}

Found Forward(const GroupStore& store, Position from, bool bTab) {
    if (from.group == 0) return EnterFromAbove(store);

    const CGroupInternal& current = GroupAt(store, from.group);
    const bool leavesGroup = bTab || from.item == current.ItemCount() || !current.IsExpanded();
    if (leavesGroup && from.group < store.GroupCount()) {
        return FocusElement::Header(GroupAt(store, from.group + 1).ID);
    }
    if (Found found = bTab ? std::nullopt : ItemOf(current, from.item + 1, 1)) return found;
    if (Found found = from.item == 0 ? HeaderOf(current) : std::nullopt) return found;

    for (int position = from.group + 1; position <= store.GroupCount(); ++position) {
        const CGroupInternal& group = GroupAt(store, position);
        if (Found found = ItemOf(group, 1, 1)) return found;
        if (Found found = HeaderOf(group)) return found;
    }
    return std::nullopt;
}

Found Backward(const GroupStore& store, Position from, bool bTab) {
    constexpr int kNoItem = 0;
    if (from.group == 0) return SearchUp(store, store.GroupCount(), std::nullopt);
    if (from.item > 0) return SearchUp(store, from.group, bTab ? kNoItem : from.item - 1);
    return SearchUp(store, from.group - 1, bTab ? std::optional(kNoItem) : std::nullopt);
}

}  // namespace

FocusElement NextFocusElement(const GroupStore& store, FocusElement current, Direction direction,
                              bool bTab) {
    current = WithoutRemoved(store, current);
    const Position from = PositionOf(store, current);
    const Found found =
        direction == Direction::Forward ? Forward(store, from, bTab) : Backward(store, from, bTab);
    if (!bTab) return found.value_or(current);
    return found && found != current ? *found : FocusElement{};
}

FocusElement FirstFocusElement(const GroupStore& store) {
    return FocusElement::Header(GroupAt(store, 1).ID);
}

FocusElement LastFocusElement(const GroupStore& store) {
    const CGroupInternal& group = GroupAt(store, store.GroupCount());
    if (!group.Expandable || group.IsExpanded()) {
        for (int position = group.ItemCount(); position >= 1; --position) {
            const ItemRef item = group.ItemAt(position);
            if (item->Enabled && item->ItemType != eSDText) return {group.ID, item->ID};
        }
    }
    return FocusElement::Header(group.ID);
}

}  // namespace sidedeck
