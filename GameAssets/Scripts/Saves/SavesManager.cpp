/*
 * Loads, holds and stores the player's progress as a single object. Instance reads the stored text
 * on first use, or creates a new save with starting currency when there is none it can use.
 * Describe maps the fields to JSON for both directions, and Save writes all of them. Setters go
 * through Store, which assigns and saves in one step, while records reach the same Save through
 * SaveProgress.
 */
#include "GameAssets/Scripts/Saves/SavesManager.h"

#include "Engine/Resources/JsonReader.h"
#include "Engine/Resources/JsonWriter.h"
#include "Engine/Storage/Preferences.h"
#include "GameAssets/Scripts/TimeManager.h"
#include "Platform/Device/Device.h"

namespace Kelvarn::inline Saves {

void SaveProgress() {
    SavesManager::Instance().Save();
}

SavesManager& SavesManager::Instance() {
    if (!instance) instance = Load().release();
    if (!instance) {
        // The pointer is set before FirstInitialization runs. A record that stores its change
        // through SaveProgress calls Instance again, and that call must find this object instead
        // of starting another load.
        instance = new SavesManager();
        instance->FirstInitialization();
    }
    return *instance;
}

// These names are the keys in the stored text, so renaming one cuts it off from what existing
// saves hold under the old key.
void SavesManager::Describe(Fields& fields) {
    fields("isSoundsEnabled", isSoundsEnabled);
    fields("isMusicEnabled", isMusicEnabled);
    fields("isVibrationEnabled", isVibrationEnabled);
    fields("tutorialsData", tutorialsData);
    fields("currenciesData", currenciesData);
    fields("inventoryData", inventoryData);
    fields("inventoryBlueprintsData", inventoryBlueprintsData);
    fields("turretsBlueprintsData", turretsBlueprintsData);
    fields("turretsData", turretsData);
    fields("playerProfileData", playerProfileData);
    fields("completedLevels", completedLevels);
    fields("completedEliteLevels", completedEliteLevels);
    fields("inventorySlotLevelData", inventorySlotLevelData);
    fields("isFirstLevelCompleted", isFirstLevelCompleted);
    fields("plays", plays);
    fields("lastNewTurretUsed", lastNewTurretUsed);
    fields("talentsData", talentsData);
    fields("chipsData", chipsData);
    fields("stagesChestsData", stagesChestsData);
    fields("levelsData", levelsData);
    fields("appearedEnemies", appearedEnemies);
    fields("isPremium", isPremium);
    fields("adCoinsReceiveDay", adCoinsReceiveDay);
    fields("freeCoinsReceiveDay", freeCoinsReceiveDay);
    fields("autoPatrolData", autoPatrolData);
    fields("storeChestsData", storeChestsData);
    fields("storeChestsSetUpAlready", storeChestsSetUpAlready);
    fields("dailyQuestsData", dailyQuestsData);
    fields("energyData", energyData);
    fields("specialPackData", specialPackData);
    fields("firstExtraChanceReceived", firstExtraChanceReceived);
    fields("firstTurretSlotShowed", firstTurretSlotShowed);
}

void SavesManager::Save() {
    Preferences::SetString(PrefsKey, ToJson(*this));
    Preferences::Flush();
}

void SavesManager::Initialize() {
    // Loading only fills in the flag; the platform learns of it here.
    Platform::Haptics::SetEnabled(isVibrationEnabled);
}

void SavesManager::SetVibrationEnabled(bool value) {
    // The platform is told at once, since Store only changes the field and saves.
    Platform::Haptics::SetEnabled(value);
    Store(isVibrationEnabled, value);
}

void SavesManager::SetEnemyAppeared(int id) {
    // Keeps each id in the list once and spares a full write of the save for an enemy already
    // recorded.
    if (IsEnemyAppeared(id)) return;
    appearedEnemies.push_back(id);
    Save();
}

bool SavesManager::IsAdCoinsAvailable() const {
    return adCoinsReceiveDay != TimeManager::CurrentDate();
}

bool SavesManager::IsFreeCoinsAvailable() const {
    return freeCoinsReceiveDay != TimeManager::CurrentDate();
}

void SavesManager::ReceiveAdCoins() {
    Store(adCoinsReceiveDay, TimeManager::CurrentDate());
}

void SavesManager::ReceiveFreeCoins() {
    Store(freeCoinsReceiveDay, TimeManager::CurrentDate());
}

std::unique_ptr<SavesManager> SavesManager::Load() {
    const std::string text = Preferences::GetString(PrefsKey);
    if (text.empty()) return nullptr;

    // Parsed into a separate object, so a read that fails halfway leaves nothing behind in the
    // live save.
    auto loaded = std::make_unique<SavesManager>();
    const std::optional<std::string> problem = FromJson(text, *loaded);
    if (!problem) {
        // Values read from text bypass the clamps in the setters, so the same range is enforced
        // here. A stored -5 becomes 0, and the largest int becomes one less.
        for (int* const count : {&loaded->completedLevels, &loaded->completedEliteLevels})
            *count = std::clamp(*count, 0, MostCompletedLevels);
        return loaded;
    }

    // It reaches the disk in the same transaction as the save that replaces it.
    std::string key;
    // The empty key forces a first pass; after that the number climbs until a name is free. If
    // "Progress.Unreadable.1" is taken, the text goes to "Progress.Unreadable.2", and the earlier
    // copy is not overwritten.
    for (int number = 1; key.empty() || Preferences::Has(key); ++number)
        key = Format("{0}.Unreadable.{1}", PrefsKey, number);
    Preferences::SetString(key, text);
    Log::Error("The saved progress cannot be read ({0}). It is kept as \"{1}\", and the game starts anew.",
               *problem, key);
    return nullptr;
}

// Runs only for a newly created save, which includes the one that replaces an unreadable text.
void SavesManager::FirstInitialization() {
    currenciesData.Add(ECurrencyType::Soft, FirstRunSoftCurrency);
}

}  // namespace Kelvarn::inline Saves
