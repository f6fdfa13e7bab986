#include "GameAssets/Scripts/GeneralParameters.h"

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
