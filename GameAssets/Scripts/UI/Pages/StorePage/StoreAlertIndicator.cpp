/*
 * Gathers the reasons to visit the store into one alert. It listens to currency, chests and
 * special packs, and CheckConditions is true as soon as one of its five questions finds something
 * to take. The physics step also has the manager check all special items.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreAlertIndicator.h"

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackManager.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsManager.h"

namespace Kelvarn::inline Talents {

const ComponentRegistration<StoreAlertIndicator> registration;

void StoreAlertIndicator::AddListeners() {
    EventBus::CurrencyAmountChanged.Add(this, &StoreAlertIndicator::UpdateState);
    Global::StoreChestsManager().OnChestOpened.Add(this, &StoreAlertIndicator::UpdateState);
    Global::SpecialPackManager().OnSpecialItemChanged.Add(this, &StoreAlertIndicator::UpdateState);
}

// Mirrors AddListeners; an event added there needs its removal here.
void StoreAlertIndicator::RemoveListeners() {
    EventBus::CurrencyAmountChanged.Remove(this);
    Global::StoreChestsManager().OnChestOpened.Remove(this);
    Global::SpecialPackManager().OnSpecialItemChanged.Remove(this);
}

bool StoreAlertIndicator::CheckConditions() {
    const SavesManager& save = Global::SavesManager();
    const StoreChestsManager& chests = Global::StoreChestsManager();
    // The first true answer ends the evaluation, so one waiting item is enough and the rest are
    // not asked about.
    return save.IsFreeCoinsAvailable() || chests.IsAnyChestRewardOpen() ||
           Global::SpecialPackManager().IsAnyFreeItemAvailableInAllPacks() || save.IsAdCoinsAvailable() ||
           chests.IsAnyChestCanBeOpenedByKey();
}

void StoreAlertIndicator::OnPhysicsStep() {
    Global::SpecialPackManager().CheckAndUpdateAllSpecialItems();
}

}  // namespace Kelvarn::inline Talents
