/*
 * Lists the items that can be fused as cells, with those that already have enough alike ones in
 * front. A change in the inventory runs RefreshInStockList, which sorts the items, rebuilds the
 * cells and then marks those whose group is large enough. A tap on a cell hands its item to the
 * merge screen above it in the hierarchy. AlikeGroups does the counting for both the sorting and
 * the marks, so the two agree on what can be fused.
 */
#include "GameAssets/Scripts/UI/Merge/InStockItemsForMergeUI.h"

#include <map>

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeScreenUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<InStockItemsForMergeUI> registration;

namespace {

using Inventory::InventoryManager;

bool AreAlike(const InventoryItem& a, const InventoryItem& b) {
    return a.Rarity == b.Rarity && a.GetItemTitle() == b.GetItemTitle();
}

/// Items grouped by title and rarity, in the order in which each group first appears.
class AlikeGroups {
public:
    explicit AlikeGroups(const InventoryItems& items) {
        for (const auto& item : items) {
            // A new key gets the index of the group about to be added; a known key keeps its own.
            // Items A, B, A give A index 0 and B index 1, and the second A joins group 0.
            const auto [at, added] = indices.try_emplace(KeyOf(*item), groups.size());
            if (added) groups.emplace_back();
            groups[at->second].push_back(item);
        }
    }

    const std::vector<InventoryItems>& All() const { return groups; }

    /// Whether the item's group, which it need not belong to, is large enough to fuse.
    bool CanFuse(const InventoryItem& item) const {
        const auto at = indices.find(KeyOf(item));
        return at != indices.end() && groups[at->second].size() >= InventoryManager::ItemsInAFuse;
    }

private:
    using Key = std::pair<std::string_view, InventoryItem::RarityType>;
    // The key holds a view of the title and not a copy, so titles must not change while the groups
    // are in use.
    static Key KeyOf(const InventoryItem& item) { return {item.GetItemTitle(), item.Rarity}; }

    std::vector<InventoryItems> groups;
    std::map<Key, std::size_t> indices;
};

}  // namespace

void InStockItemsForMergeUI::Describe(Fields& fields) {
    fields("content", content);
    fields("inventoryItemObject", inventoryItemObject);
    fields("emptyState", emptyState, Optional);
}

void InStockItemsForMergeUI::OnCreate() {
    // May find nothing; the list then still fills, but its cells get an empty click action.
    itemMergeScreenUI = Object().FindInParents<InventoryItemMergeScreenUI>();
}

void InStockItemsForMergeUI::OnEnable() {
    Global::InventoryManager().OnRecieveDelete.Add(this, &InStockItemsForMergeUI::RefreshInStockList);
    Global::InventoryManager().OnEquip.Add(this, &InStockItemsForMergeUI::RefreshInStockList);
    // Catches up with changes made while the list was disabled and not subscribed.
    RefreshInStockList();
}

void InStockItemsForMergeUI::OnDisable() {
    Global::InventoryManager().OnRecieveDelete.Remove(this);
    Global::InventoryManager().OnEquip.Remove(this);
}

// Puts the full groups first, each kept together, then the rest in their given order. With three
// to a fuse, A, B, A, C, A becomes A, A, A, B, C.
InventoryItems InStockItemsForMergeUI::GetSortedMergeableItems(const InventoryItems& items) {
    const AlikeGroups groups(items);
    InventoryItems sorted;
    sorted.reserve(items.size());
    for (const InventoryItems& group : groups.All()) {
        if (group.size() >= InventoryManager::ItemsInAFuse)
            std::ranges::copy(group, std::back_inserter(sorted));
    }
    // Takes exactly the items that the loop above left out, so each one appears once.
    std::ranges::copy_if(items, std::back_inserter(sorted),
                         [&](const auto& item) { return !groups.CanFuse(*item); });
    return sorted;
}

void InStockItemsForMergeUI::RefreshInStockList() {
    Log::Message("RefreshInStockList");
    SetUpList(GetSortedMergeableItems(Global::InventoryManager().GetFusableItems()));
    // Has to follow SetUpList, since it works on the cells and current items set there.
    RefreshMergeAlerts();
}

void InStockItemsForMergeUI::SetUpList(InventoryItems items) {
    // When a cell's own tap rebuilds the list, that cell lives on to the frame's end, and its tap finishes.
    DestroyAll(itemUIs);
    currentItems = std::move(items);
    for (const auto& item : currentItems) {
        // An item already chosen for the fuse gets no cell here but stays in currentItems.
        if (itemMergeScreenUI && itemMergeScreenUI->CheckIsItemChoosed(item)) continue;
        const Ref<InventoryItemUI> cell = inventoryItemObject.Create({.parent = content});
        InventoryItemUI::ClickAction pick;
        if (itemMergeScreenUI) pick = {itemMergeScreenUI, &InventoryItemMergeScreenUI::AddItemToMergeThree};
        cell->Initialize(item, std::move(pick));
        itemUIs.push_back(cell);
    }
    // Judged by the items and not the cells, so the empty state stays hidden when the last items
    // have all been chosen.
    if (emptyState) emptyState->SetActive(currentItems.empty());
}

void InStockItemsForMergeUI::FilterStockList(const std::shared_ptr<InventoryItem>& holdedItem) {
    for (const Ref<InventoryItemUI>& cell : itemUIs) {
        if (!cell || !cell->Item()) continue;
        // Locks the cells that do not match the held item in title and rarity. With null, every
        // cell is unlocked.
        cell->LockItem(holdedItem && !AreAlike(*cell->Item(), *holdedItem));
    }
}

void InStockItemsForMergeUI::RefreshMergeAlerts() {
    Log::Message("Refreshing Merge Alerts...");
    for (const Ref<InventoryItemUI>& cell : itemUIs) {
        if (cell) cell->SetEquipAlert(false);
    }
    // What the holders hold is among the current items, and counts toward its group.
    const AlikeGroups groups(currentItems);
    for (const Ref<InventoryItemUI>& cell : itemUIs) {
        // With three to a fuse, one item held and two alike in the list make a group of three, so
        // both cells get the mark.
        if (cell && cell->Item()) cell->SetEquipAlert(groups.CanFuse(*cell->Item()));
    }
}

}  // namespace Kelvarn::inline UI
