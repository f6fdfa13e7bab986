/*
 * Opens the fuse screen on a click and keeps the alert dot in step with whether the inventory has
 * anything to fuse. The dot is set on the first frame, and again when the inventory reports an
 * upgrade or items received or deleted while the button is enabled.
 */
#include "GameAssets/Scripts/UI/Merge/FuseButtonScript.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/UI/Merge/InventoryItemMergeScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn {

const ComponentRegistration<FuseButtonScript> registration;

void FuseButtonScript::Describe(Fields& fields) {
    fields("button", button);
    fields("alertPoint", alertPoint);
}

void FuseButtonScript::OnCreate() {
    button->Clicked.Add(this, [] { Global::UIController()->ShowScreen<InventoryItemMergeScreenUI>(); });
}

void FuseButtonScript::OnEnable() {
    Global::InventoryManager().OnUpgrade.Add(this, &FuseButtonScript::Refresh);
    Global::InventoryManager().OnRecieveDelete.Add(this, &FuseButtonScript::Refresh);
}

void FuseButtonScript::OnDisable() {
    // Each event subscribed to in OnEnable needs its removal here, or enabling again would add the
    // handler a second time.
    Global::InventoryManager().OnUpgrade.Remove(this);
    Global::InventoryManager().OnRecieveDelete.Remove(this);
}

void FuseButtonScript::Refresh() {
    alertPoint->Show(Global::InventoryManager().HasMergeableItems());
}

}  // namespace Kelvarn
