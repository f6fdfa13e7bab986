/*
 * Links the chest settings with the saved chest records and tells whether a chest can be opened
 * for free or by key. Initialize has to run before IsAnyChestRewardOpen, which reads through the
 * pointer set there.
 */
#include "GameAssets/Scripts/StoreChests/StoreChestsManager.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsParameters.h"

namespace Kelvarn::inline StoreChests {

void StoreChestsManager::Initialize() {
    SavesManager& save = Global::SavesManager();
    parameters = Global::StoreChestsParameters();
    data = &save.StoreChestsData();
    if (save.StoreChestsSetUpAlready()) return;

    // A new record starts at 0, which would make the first chip of each chest the guaranteed one.
    // Later starts skip this, or they would put the guarantee off again.
    data->WarriorChest.ChangeOpensLeft(parameters->WarriorChest.timesTillHighRarityChip);
    data->GloryChest.ChangeOpensLeft(parameters->GloryChest.timesTillHighRarityChip);
    save.SetStoreChestsSetUpAlready(true);
}

bool StoreChestsManager::IsAnyChestRewardOpen() const {
    return data->WarriorChest.IsRewardOpenEnabled() || data->GloryChest.IsRewardOpenEnabled();
}

bool StoreChestsManager::IsAnyChestCanBeOpenedByKey() const {
    return GetAmount(ECurrencyType::WarriorChestKey) > 0 || GetAmount(ECurrencyType::GloryChestKey) > 0;
}

}  // namespace Kelvarn::inline StoreChests
