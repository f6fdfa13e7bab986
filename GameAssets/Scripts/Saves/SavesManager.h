#pragma once

#include "GameAssets/Scripts/AutoPatrol/AutoPatrolData.h"
#include "GameAssets/Scripts/ChipSystem/ChipsData.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsData.h"
#include "GameAssets/Scripts/Economy/BlueprintsData.h"
#include "GameAssets/Scripts/Economy/CurrenciesData.h"
#include "GameAssets/Scripts/Energy/EnergyData.h"
#include "GameAssets/Scripts/Inventory/InventoryData.h"
#include "GameAssets/Scripts/Inventory/InventorySlotLevelData.h"
#include "GameAssets/Scripts/Levels/LevelsData.h"
#include "GameAssets/Scripts/Profile/PlayerProfileData.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackData.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsData.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsData.h"
#include "GameAssets/Scripts/Talents/TalentsData.h"
#include "GameAssets/Scripts/Turrets/TurretsData.h"
#include "GameAssets/Scripts/Tutorials/TutorialsData.h"

namespace Kelvarn::inline Saves {

/// All of the player's progress, stored as one JSON text. It is loaded on first use and written whole after
/// every change: each feature changes its own record in place and then saves.
class SavesManager {
public:
    static constexpr const char* PrefsKey = "Progress";

    /// A stored text that cannot be read is kept under PrefsKey + ".Unreadable." + a number, and the game
    /// starts anew.
    static SavesManager& Instance();

    void Describe(Fields& fields);
    void Save();

    /// Applies the vibration flag.
    void Initialize();

    bool IsSoundsEnabled() const { return isSoundsEnabled; }
    bool IsMusicEnabled() const { return isMusicEnabled; }
    bool IsVibrationEnabled() const { return isVibrationEnabled; }
    void SetSoundEnabled(bool value) { Store(isSoundsEnabled, value); }
    void SetMusicEnabled(bool value) { Store(isMusicEnabled, value); }
    void SetVibrationEnabled(bool value);

    GameCurrenciesData& CurrenciesData() { return currenciesData; }
    BlueprintsData<int>& TurretsBlueprintsData() { return turretsBlueprintsData; }
    Kelvarn::TutorialsData& TutorialsData() { return tutorialsData; }
    Kelvarn::InventoryData& InventoryData() { return inventoryData; }
    BlueprintsData<InventoryItemBlueprint>& InventoryBlueprintsData() { return inventoryBlueprintsData; }
    Kelvarn::TurretsData& TurretsData() { return turretsData; }
    Kelvarn::PlayerProfileData& PlayerProfileData() { return playerProfileData; }
    Kelvarn::InventorySlotLevelData& InventorySlotLevelData() { return inventorySlotLevelData; }
    Kelvarn::TalentsData& TalentsData() { return talentsData; }
    Kelvarn::ChipsData& ChipsData() { return chipsData; }
    Kelvarn::StagesChestsData& StagesChestsData() { return stagesChestsData; }
    Kelvarn::LevelsData& LevelsData() { return levelsData; }
    Kelvarn::AutoPatrolData& AutoPatrolData() { return autoPatrolData; }
    Kelvarn::StoreChestsData& StoreChestsData() { return storeChestsData; }
    Kelvarn::DailyQuestsData& DailyQuestsData() { return dailyQuestsData; }
    Kelvarn::EnergyData& EnergyData() { return energyData; }
    Kelvarn::SpecialPackData& SpecialPackData() { return specialPackData; }

    int CompletedLevels() const { return completedLevels; }
    int CompletedEliteLevels() const { return completedEliteLevels; }
    void SetCompletedLevels(int value) { Store(completedLevels, std::clamp(value, 0, MostCompletedLevels)); }
    void SetCompletedEliteLevels(int value) {
        Store(completedEliteLevels, std::clamp(value, 0, MostCompletedLevels));
    }
    int CompletedLevelsOf(bool isElite) const { return isElite ? completedEliteLevels : completedLevels; }

    /// Counts one more won stage of that mode.
    void AddCompletedLevelOf(bool isElite) {
        int& count = isElite ? completedEliteLevels : completedLevels;
        Store(count, std::min(count, MostCompletedLevels - 1) + 1);
    }

    /// The number of a mode's first stage that has not been won.
    int NextLevelOf(bool isElite) const {
        return Saturated(std::max(CompletedLevelsOf(isElite), 0) + std::int64_t{1});
    }

    /// Whether any stage has ever ended, won or not.
    bool IsFirstLevelCompleted() const { return isFirstLevelCompleted; }
    void CompleteFirstLevel() { Store(isFirstLevelCompleted, true); }

    /// Normal stages that were won or lost.
    int Plays() const { return plays; }
    void AddPlay() { Store(plays, Saturated(plays + std::int64_t{1})); }

    bool LastNewTurretUsed() const { return lastNewTurretUsed; }
    void SetLastNewTurretUsed(bool value) { Store(lastNewTurretUsed, value); }

    bool IsEnemyAppeared(int id) const { return std::ranges::count(appearedEnemies, id) > 0; }
    void SetEnemyAppeared(int id);

    /// A premium player's rewarded videos pay without being shown.
    bool IsPremium() const { return isPremium; }
    void SetPremium() { Store(isPremium, true); }

    /// The two daily gifts of coins come back whenever the day is another, even an earlier one.
    std::int64_t AdCoinsReceiveDay() const { return adCoinsReceiveDay; }
    std::int64_t FreeCoinsReceiveDay() const { return freeCoinsReceiveDay; }
    bool IsAdCoinsAvailable() const;
    bool IsFreeCoinsAvailable() const;
    void ReceiveAdCoins();
    void ReceiveFreeCoins();

    bool StoreChestsSetUpAlready() const { return storeChestsSetUpAlready; }
    void SetStoreChestsSetUpAlready(bool value) { Store(storeChestsSetUpAlready, value); }

    bool FirstExtraChanceReceived() const { return firstExtraChanceReceived; }
    void ReceiveFirstExtraChance() { Store(firstExtraChanceReceived, true); }

    bool FirstTurretSlotShowed() const { return firstTurretSlotShowed; }
    void ShowTurretSlotHand() { Store(firstTurretSlotShowed, true); }

private:
    static constexpr int FirstRunSoftCurrency = 3200;
    /// So that the stage after the last one won always has a number. A count below 0 would lock every stage.
    static constexpr int MostCompletedLevels = std::numeric_limits<int>::max() - 1;

    /// Null when nothing is stored, or nothing that can be read.
    static std::unique_ptr<SavesManager> Load();
    void FirstInitialization();

    template <class T>
    void Store(T& field, T value) {
        field = value;
        Save();
    }

    static inline SavesManager* instance = nullptr;

    bool isSoundsEnabled = true;
    bool isMusicEnabled = true;
    bool isVibrationEnabled = false;
    Kelvarn::TutorialsData tutorialsData;
    GameCurrenciesData currenciesData;
    Kelvarn::InventoryData inventoryData;
    BlueprintsData<InventoryItemBlueprint> inventoryBlueprintsData;
    BlueprintsData<int> turretsBlueprintsData;
    Kelvarn::TurretsData turretsData;
    Kelvarn::PlayerProfileData playerProfileData;
    int completedLevels = 0;
    int completedEliteLevels = 0;
    Kelvarn::InventorySlotLevelData inventorySlotLevelData;
    bool isFirstLevelCompleted = false;
    int plays = 0;
    bool lastNewTurretUsed = false;
    Kelvarn::TalentsData talentsData;
    Kelvarn::ChipsData chipsData;
    Kelvarn::StagesChestsData stagesChestsData;
    Kelvarn::LevelsData levelsData;
    std::vector<int> appearedEnemies;
    bool isPremium = false;
    std::int64_t adCoinsReceiveDay = 0;
    std::int64_t freeCoinsReceiveDay = 0;
    Kelvarn::AutoPatrolData autoPatrolData;
    Kelvarn::StoreChestsData storeChestsData;
    bool storeChestsSetUpAlready = false;
    Kelvarn::DailyQuestsData dailyQuestsData;
    Kelvarn::EnergyData energyData;
    Kelvarn::SpecialPackData specialPackData;
    bool firstExtraChanceReceived = false;
    bool firstTurretSlotShowed = false;
};

}  // namespace Kelvarn::inline Saves
