#include "GameAssets/Scripts/GeneralParameters.h"

#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/TimeManager.h"

namespace Kelvarn {

void GeneralParameters::Describe(Fields& fields) {
    fields("clickButtonSound", clickButtonSound);
    fields("purchaseUpgradeSound", purchaseUpgradeSound);
    fields("killsForSoftCurrency", killsForSoftCurrency);
    fields("enemiesLayer", enemiesLayer);
    fields("laserWallLayer", laserWallLayer);
    fields("eliteModeHealthMultiplier", eliteModeHealthMultiplier);
    fields("eliteModeDamageMultiplier", eliteModeDamageMultiplier);
    fields("eliteModeRewardsMultiplier", eliteModeRewardsMultiplier);
    fields("levelRewardsCurve", levelRewardsCurve);
}

void GeneralParameters::Add1000ToAllCurrencies() {
    constexpr int Amount = 1000;
    constexpr int TurretIds = 100;

    SavesManager& save = Global::SavesManager();
    Add(ECurrencyType::Soft, Amount);
    for (const auto kind : EnumsManager::GetAllEnumValues<InventoryItemBlueprint>())
        save.InventoryBlueprintsData().Add(kind, Amount);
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

}  // namespace Kelvarn
