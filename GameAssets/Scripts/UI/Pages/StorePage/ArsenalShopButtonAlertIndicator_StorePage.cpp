/*
 * Lights the arsenal tab's alert while free coins, an open chest reward or a chest that a key can
 * open is waiting. Currency changes and chest openings each trigger UpdateState, and
 * CheckConditions reads its answer afresh from the save and the chests manager, keeping nothing
 * here.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/ArsenalShopButtonAlertIndicator_StorePage.h"

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsManager.h"

namespace Kelvarn {

const ComponentRegistration<ArsenalShopButtonAlertIndicator_StorePage> registration;

void ArsenalShopButtonAlertIndicator_StorePage::AddListeners() {
    EventBus::CurrencyAmountChanged.Add(this, &ArsenalShopButtonAlertIndicator_StorePage::UpdateState);
    Global::StoreChestsManager().OnChestOpened.Add(this,
                                                   &ArsenalShopButtonAlertIndicator_StorePage::UpdateState);
}

void ArsenalShopButtonAlertIndicator_StorePage::RemoveListeners() {
    EventBus::CurrencyAmountChanged.Remove(this);
    Global::StoreChestsManager().OnChestOpened.Remove(this);
}

bool ArsenalShopButtonAlertIndicator_StorePage::CheckConditions() {
    const StoreChestsManager& chests = Global::StoreChestsManager();
    // Coins for a video do not count here, though StoreAlertIndicator does count them.
    return Global::SavesManager().IsFreeCoinsAvailable() || chests.IsAnyChestRewardOpen() ||
           chests.IsAnyChestCanBeOpenedByKey();
}

}  // namespace Kelvarn
