/*
 * Maps the shared designer values to their data keys and implements the developer shortcuts. The
 * shortcuts are static and do not use those values: they act directly on the global save, the
 * game's clock and the running stage.
 */
#include "GameAssets/Scripts/GeneralParameters.h"

#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Rewards/RewardContentsConfig.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/TimeManager.h"
#include "GameAssets/Scripts/UI/FloatingText.h"
#include "GameAssets/Scripts/UI/HUD/HealthBarHUD.h"
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn {

void GeneralParameters::Describe(Fields& fields) {
    fields("clickButtonSound", clickButtonSound);
    fields("purchaseUpgradeSound", purchaseUpgradeSound);
    fields("rewardsConfig", rewardsConfig);
    fields("floatingTextPrefab", floatingTextPrefab);
    fields("killsForSoftCurrency", killsForSoftCurrency);
    fields("enemiesLayer", enemiesLayer);
    fields("laserWallLayer", laserWallLayer);
    fields("healthBarHUDPrefab", healthBarHUDPrefab);
    fields("eliteModeHealthMultiplier", eliteModeHealthMultiplier);
    fields("eliteModeDamageMultiplier", eliteModeDamageMultiplier);
    fields("eliteModeRewardsMultiplier", eliteModeRewardsMultiplier);
    fields("levelRewardsCurve", levelRewardsCurve);
}

void GeneralParameters::Add1000ToAllCurrencies() {
    constexpr int Amount = 1000;
    constexpr int TurretIds = 100;

    SavesManager& save = Global::SavesManager();
    // Soft is the only currency that grows here; the other additions are blueprints.
    Add(ECurrencyType::Soft, Amount);
    for (const auto kind : EnumsManager::GetAllEnumValues<InventoryItemBlueprint>())
        save.InventoryBlueprintsData().Add(kind, Amount);
    // Covers the ids 0 to 99 without asking which turrets exist, so a turret with an id of 100 or
    // more gets nothing.
    for (int id = 0; id < TurretIds; ++id) save.TurretsBlueprintsData().Add(id, Amount);
}

void GeneralParameters::AddMinutes(int min) {
    TimeManager::AddMinutes(min);
}

void GeneralParameters::AddHours(int hours) {
    TimeManager::AddHours(hours);
}

void GeneralParameters::AddDays(int days) {
    TimeManager::AddDays(days);
}

void GeneralParameters::CompleteCurrentStage(float Health) {
    LevelController::ClearBattle();
    const GameController& game = *Global::GameController();
    const int levelNumber = game.SelectedLevelNumber();
    const bool isElite = game.IsEliteMode();
    // Asked before the save changes below, so that RecordWin and the later condition work with the
    // same answer.
    const bool isNextLevel = LevelController::IsNextLevel();
    LevelController::RecordWin(levelNumber, isElite, isNextLevel, Health);

    SavesManager& save = Global::SavesManager();
    // GameController asks for the first level's completion at start-up to choose between the lobby
    // and going straight into a stage.
    save.CompleteFirstLevel();
    // Only a win on the next stage moves progress on; winning an earlier one again leaves the
    // count of that mode alone, though it still counts as a play.
    if (isNextLevel) save.AddCompletedLevelOf(isElite);
    save.AddPlay();
    Global::UIController()->HideScreen<GameplayScreenUI>();
}

}  // namespace Kelvarn
