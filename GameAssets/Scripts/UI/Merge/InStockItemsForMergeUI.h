#pragma once

#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"

namespace Kelvarn {
class InventoryItemMergeScreenUI;
}

namespace Kelvarn::inline UI {

/// The fuse screen's candidates: every item below Legendary, those that can fuse first, each with a dot while
/// two more of its kind are there. What a holder holds is left out of the cells but counts for the dots.
class InStockItemsForMergeUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The members of each group of three or more alike items (title and rarity), group by group in the order
    /// in which the groups first appear, and after them all the others, each in the order given.
    static InventoryItems GetSortedMergeableItems(const InventoryItems& items);

    void RefreshInStockList();
    void SetUpList(InventoryItems items);

    /// Locks every cell that cannot fuse with the held item; with none, unlocks them all.
    void FilterStockList(const std::shared_ptr<InventoryItem>& holdedItem);
    void RefreshMergeAlerts();

    /// In the order shown.
    const std::vector<Ref<InventoryItemUI>>& ItemUIs() const { return itemUIs; }
    const InventoryItems& CurrentItems() const { return currentItems; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> content;
    Template<InventoryItemUI> inventoryItemObject;
    Ref<SceneObject> emptyState;  // Says that there is nothing at all to fuse.

    std::vector<Ref<InventoryItemUI>> itemUIs;
    InventoryItems currentItems;
    Ref<InventoryItemMergeScreenUI> itemMergeScreenUI;
};

}  // namespace Kelvarn::inline UI
