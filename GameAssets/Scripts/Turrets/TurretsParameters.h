#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/Turrets/TurretConfig.h"

namespace Kelvarn::inline Turrets {

/// What every turret of a stage starts with, whatever its kind.
class TurretsParameters final : public ParametersAsset<TurretsParameters> {
public:
    void Describe(Fields& fields) override;

    /// Compared with a uniform draw in 0..1.
    float CriticalChance() const { return criticalChance; }
    float CriticalDamageMultiplier() const { return criticalDamageMultiplier; }
    int KillsForBlueprint() const { return killsForBlueprint; }
    const std::vector<Ref<const TurretConfig>>& InitialBlueprints() const { return initialBlueprints; }

private:
    float criticalChance = 0;
    float criticalDamageMultiplier = 1;
    int killsForBlueprint = 0;
    std::vector<Ref<const TurretConfig>> initialBlueprints;
};

}  // namespace Kelvarn::inline Turrets
