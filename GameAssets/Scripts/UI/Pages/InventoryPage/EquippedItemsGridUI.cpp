#include "GameAssets/Scripts/UI/Pages/InventoryPage/EquippedItemsGridUI.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"

namespace Kelvarn {

const ComponentRegistration<EquippedItemsGridUI> registration;

void EquippedItemsGridUI::OnEnable() {
    // What was put on or taken off while the page was away is shown as it comes back.
    RefreshEquippedItems();
    Global::InventoryManager().OnEquip.Add(this, &EquippedItemsGridUI::RefreshEquippedItems);
}

void EquippedItemsGridUI::OnDisable() {
    Global::InventoryManager().OnEquip.Remove(this);
}

void EquippedItemsGridUI::RefreshEquippedItems() {
    equippedItems = Global::InventoryManager().GetEquippedItems();
    for (const Ref<UI::EquippedItemUI>& slot : equippedItemsSlots) {
        const auto worn =
            std::ranges::find_if(equippedItems, [&](const std::shared_ptr<InventoryItem>& item) {
                return item && item->ItemType == slot->ItemType();
            });
        slot->SetUp(worn != equippedItems.end() ? *worn : nullptr);
    }
}

}  // namespace Kelvarn
