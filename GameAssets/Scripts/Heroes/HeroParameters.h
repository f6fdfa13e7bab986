#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn::inline Heroes {

/// The hero's numbers before equipment, talents, chips and cards.
class HeroParameters final : public ParametersAsset<HeroParameters> {
public:
    void Describe(Fields& fields) override;

    float InitialHealth() const { return initialHealth; }
    float InitialDamage() const { return initialDamage; }

    /// Seconds between shots.
    float FireRate() const { return fireRate; }
    float InitialBulletsExplosionRadius() const { return initialBulletsExplosionRadius; }
    float CriticalChance() const { return criticalChance; }
    float CriticalDamage() const { return criticalDamage; }
    int MaxLevel() const { return maxLevel; }

    /// The experience that leaves level i + 1; the last entry serves every level after it.
    const std::vector<int>& LevelsXP() const { return levelsXP; }

private:
    float initialHealth = 0;
    float initialDamage = 0;
    float fireRate = 0;
    float initialBulletsExplosionRadius = 0;
    float criticalChance = 0;
    float criticalDamage = 1;
    int maxLevel = 0;
    std::vector<int> levelsXP;
};

}  // namespace Kelvarn::inline Heroes
