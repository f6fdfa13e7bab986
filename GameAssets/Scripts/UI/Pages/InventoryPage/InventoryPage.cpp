/*
 * Puts the first contents into the two stock grids and the worn slots, then leaves later changes
 * to the grids' own subscriptions. The page itself only switches between gear and chips.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryPage.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/EquippedItemsGridUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockChipsGridUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockItemsGridUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<InventoryPage> registration;

void InventoryPage::Describe(Fields& fields) {
    PageUI::Describe(fields);
    fields("inStockItemsGridUI", inStockItemsGridUI);
    fields("inStockChipsGridUI", inStockChipsGridUI);
    fields("equippedItemsGridUI", equippedItemsGridUI);
    fields("fuseButton", fuseButton);
}

// The grids take their lists from here once; their own refreshes fetch from the managers again and
// don't read inStockItems or inStockChips.
void InventoryPage::OnCreate() {
    inStockItems = Global::InventoryManager().GetInStockItems();
    inStockChips = Global::ChipsManager().GetInStockChips();
    inStockItemsGridUI->SetUpList(inStockItems);
    inStockChipsGridUI->SetUpList(inStockChips);
    equippedItemsGridUI->RefreshEquippedItems();
}

// Each grid is compared with the same value, so exactly one is shown for Gear or Chip.
void InventoryPage::SwitchInStockGrids(InStockGridType gridType) {
    inStockChipsGridUI->Show(gridType == InStockGridType::Chip);
    inStockItemsGridUI->Show(gridType == InStockGridType::Gear);
}

}  // namespace Kelvarn::inline UI
