#pragma once

#include "GameAssets/Scripts/Economy/BlueprintsData.h"
#include "GameAssets/Scripts/Economy/CurrenciesData.h"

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

    int CompletedLevels() const { return completedLevels; }
    int CompletedEliteLevels() const { return completedEliteLevels; }
    void SetCompletedLevels(int value) { Store(completedLevels, value); }
    void SetCompletedEliteLevels(int value) { Store(completedEliteLevels, value); }
    int CompletedLevelsOf(bool isElite) const { return isElite ? completedEliteLevels : completedLevels; }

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
    GameCurrenciesData currenciesData;
    BlueprintsData<int> turretsBlueprintsData;
    int completedLevels = 0;
    int completedEliteLevels = 0;
    bool isFirstLevelCompleted = false;
    int plays = 0;
    bool lastNewTurretUsed = false;
    std::vector<int> appearedEnemies;
    bool isPremium = false;
    std::int64_t adCoinsReceiveDay = 0;
    std::int64_t freeCoinsReceiveDay = 0;
    bool storeChestsSetUpAlready = false;
    bool firstExtraChanceReceived = false;
    bool firstTurretSlotShowed = false;
};

}  // namespace Kelvarn::inline Saves
