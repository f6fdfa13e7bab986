/*
 * Keeps the tab's dot in step with the inventory, the chips and the currencies. While enabled it
 * listens to six events, which all lead to the same Refresh. Refresh asks the managers anew each
 * time, so no earlier answer is kept that could go stale.
 */
#include "GameAssets/Scripts/Alerts/InventoryTabButton.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<InventoryTabButton> registration;

void InventoryTabButton::OnEnable() {
    InventoryManager& inventory = Global::InventoryManager();
    inventory.OnRecieveDelete.Add(this, &InventoryTabButton::Refresh);
    inventory.OnEquip.Add(this, &InventoryTabButton::Refresh);
    inventory.OnUpgrade.Add(this, &InventoryTabButton::Refresh);
    ChipsManager& chips = Global::ChipsManager();
    chips.OnRecieveDelete.Add(this, &InventoryTabButton::Refresh);
    chips.OnEquip.Add(this, &InventoryTabButton::Refresh);
    // Listened to for the upgrade question, whose answer may turn on what the player can pay.
    EventBus::CurrencyAmountChanged.Add(this, &InventoryTabButton::Refresh);
}

void InventoryTabButton::OnDisable() {
    InventoryManager& inventory = Global::InventoryManager();
    // Each Add in OnEnable has its Remove here, so a new source for the dot must go into both
    // lists.
    inventory.OnRecieveDelete.Remove(this);
    inventory.OnEquip.Remove(this);
    inventory.OnUpgrade.Remove(this);
    ChipsManager& chips = Global::ChipsManager();
    chips.OnRecieveDelete.Remove(this);
    chips.OnEquip.Remove(this);
    EventBus::CurrencyAmountChanged.Remove(this);
}

void InventoryTabButton::Refresh() {
    InventoryManager& inventory = Global::InventoryManager();
    // The chip question is asked only when no item can be equipped; the other two always, for the upgrade
    // question logs what it tests.
    const bool canEquip =
        inventory.HasEquipableItems() || Global::ChipsManager().HasRecommendedToBeEquippedItems();
    // Both answers are fetched into locals because the || below would skip the later calls once
    // one is true.
    const bool canMerge = inventory.HasMergeableItems();
    const bool canUpgrade = inventory.HasUpgradeableItems();
    alertPoint->Show(canEquip || canMerge || canUpgrade);
}

}  // namespace Kelvarn::inline UI
