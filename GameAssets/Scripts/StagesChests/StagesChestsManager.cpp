/*
 * Passes changes to the saved chest records and then raises OnChestsDataChange, so that listeners
 * read the new state; Initialize must run first to set both pointers.
 */
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline StagesChests {

void StagesChestsManager::Initialize() {
    parameters = Global::StagesChestsParameters();
    data = &Global::SavesManager().StagesChestsData();
}

void StagesChestsManager::AddNewStageChestData(int stageNumber, bool isElite) {
    data->AddNewStageChestData(stageNumber, isElite);
    // Raised even if the stage already had its record.
    OnChestsDataChange.Raise();
}

void StagesChestsManager::OpenChest(int stageNumber, StagesChestsData::ChestType chestType, bool isElite) {
    data->OpenChest(stageNumber, chestType, isElite);
    OnChestsDataChange.Raise();
}

}  // namespace Kelvarn::inline StagesChests
