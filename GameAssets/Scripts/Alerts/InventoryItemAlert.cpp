#include "GameAssets/Scripts/Alerts/InventoryItemAlert.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<InventoryItemAlert> registration;

void InventoryItemAlert::OnCreate() {
    itemUI = Object().Find<InventoryItemUI>();
}

void InventoryItemAlert::OnEnable() {
    Global::InventoryManager().OnEquip.Add(this, &InventoryItemAlert::Refresh);
}

void InventoryItemAlert::OnDisable() {
    Global::InventoryManager().OnEquip.Remove(this);
}

void InventoryItemAlert::Refresh() {
    // A cell that has not been given an item yet has nothing to wear.
    const bool worthWearing =
        itemUI && itemUI->Item() && Global::InventoryManager().IsItemCanBeEquipped(*itemUI->Item());
    alertPoint->Show(worthWearing);
}

}  // namespace Kelvarn::inline UI
