/*
 * Joins each chest's parameters to its saved data and hands both to the chest's container, along
 * with the panel itself. The store page is looked up among the parents on creation and serves only
 * for scrolling.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/ArmoryChestsPanel.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StorePage.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<ArmoryChestsPanel> registration;

void ArmoryChestsPanel::Describe(Fields& fields) {
    fields("warriorChestContainer", warriorChestContainer);
    fields("gloryChestContainer", gloryChestContainer);
}

void ArmoryChestsPanel::OnCreate() {
    storePage = Object().FindInParents<StorePage>();
}

void ArmoryChestsPanel::OnFirstFrame() {
    const StoreChestsParameters& parameters = *Global::StoreChestsParameters();
    StoreChestsData& data = Global::SavesManager().StoreChestsData();
    warriorChestContainer->SetUpPanel(parameters.WarriorChest, data.WarriorChest, this);
    gloryChestContainer->SetUpPanel(parameters.GloryChest, data.GloryChest, this);
}

void ArmoryChestsPanel::ScrollToHardIAPs() {
    // storePage is null when no parent is a store page.
    if (storePage) storePage->ScrollToContainer(storePage->HardIaps);
}

}  // namespace Kelvarn::inline UI
