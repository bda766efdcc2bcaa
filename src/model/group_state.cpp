/*
 * Keeps a group's items in two collections that must hold the same entries: m_items by ID in
 * display order, and m_itemKeys from key to ID for lookups by selector. Adding, removing and
 * moving change both. In a sorted group m_inOrder tells whether m_items is still sorted, which
 * finding an insertion point depends on.
 */
#include "model/group_state.h"

#include "infra/scoped.h"

namespace sidedeck {
namespace {

bool SortsBefore(const ItemRef& a, const ItemRef& b) {
    return a->SortText() < b->SortText();
}

// A link 16 high with a spacing of 4 asks for 20.
int RoomInPanel(const CGroupInternalItem& item, int linkSpacing) {
    switch (item.ItemType) {
        case eSDLink: return item.Height + linkSpacing;
        case eSDImage: return Bounded(item.ImageItemData.Height);
        case eSDText: return item.Height;
        default: return item.Height + CGroupInternalItem::Spacing;
    }
}

}  // namespace

void CGroupInternal::SetEnabled(bool enabled) {
    m_enabled = enabled;
    for (const ItemRef& item : m_items) item->Enabled = enabled;
}

void CGroupInternal::RecalcPanelHeights() {
    PanelHeight = kEmptyPanelHeight;
    for (const ItemRef& item : m_items) {
        if (item->Visible) PanelHeight = Stacked(PanelHeight, RoomInPanel(*item, ItemSpacing));
    }
}

ItemRef CGroupInternal::ItemAt(int position) const {
    const ItemRef* item = m_items.At(position);
    return item ? *item : nullptr;
}

ItemRef CGroupInternal::FindItem(const Selector& selector) const {
    const ItemID* id = Select(m_itemKeys, selector);
    return id ? *m_items.Find(*id) : nullptr;
}

std::vector<ItemRef> CGroupInternal::ItemsWithControls() const {
    std::vector<ItemRef> hosting;
    for (const ItemRef& item : m_items) {
        if (item->Control) hosting.push_back(item);
    }
    return hosting;
}

void CGroupInternal::AddItem(const ItemRef& item) {
    m_items.Add(item->ID, item, PositionForNew(item));
    // If the key cannot be added, the item leaves m_items again, so neither collection holds it
    // alone.
    const OnFailure undo([&] { m_items.Remove(item->ID); });
    m_itemKeys.Add(item->Key, item->ID);
}

int CGroupInternal::PositionForNew(const ItemRef& item) {
    if (!SortItems) return ItemCount() + 1;
    if (!m_inOrder) m_items.StableSort(SortsBefore);
    m_inOrder = true;
    return m_items.SortedPosition(item, SortsBefore);
}

void CGroupInternal::RemoveItem(const CGroupInternalItem& item) {
    // The key of an item that is gone may be another's by now.
    if (m_items.Remove(item.ID)) m_itemKeys.Remove(item.Key);
}

// The height of 0 is below the 12 of an empty panel, so the next RecalcPanelHeights shows up as a
// change.
void CGroupInternal::ClearItems() {
    PanelHeight = 0;
    m_itemKeys.Clear();
    m_items.Clear();
}

void CGroupInternal::SetItemIndex(ItemID id, int position) {
    const int old = GetItemIndex(id);
    if (old == 0 || old == position || !m_items.At(position)) return;
    m_items.Move(old, position);
    DisturbOrder();

    // In a sorted group the keys stand in order of addition and the items by SortText, so one Move
    // at the same positions could hit the wrong key. All keys are put in again instead.
    KeyedCollection<std::wstring, ItemID> inDisplayOrder;
    for (const ItemRef& item : m_items) inDisplayOrder.Add(item->Key, item->ID);
    m_itemKeys = std::move(inDisplayOrder);
}

}  // namespace sidedeck
