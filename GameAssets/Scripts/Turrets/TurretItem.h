#pragma once

#include "GameAssets/Scripts/Turrets/TurretConfig.h"

namespace Kelvarn {

/// The player's progress with one kind of turret.
struct TurretItem {
    void Describe(Fields& fields);
    void Initialize(const TurretConfig& config);

    /// None for a kind that has left the bank. Its record stays in the save, but is never looked up.
    Ref<const TurretConfig> Config() const;

    /// A kind that has once been found unlocked stays so.
    bool GetIsTurretUnlocked();

    int GetCurLevelAttack() const;

    /// At the last level, that level's own.
    const TurretConfig::UpgradeStep& GetNextUpgradeStepParameters() const;

    bool CheckIsLastLevel() const;
    void UpgradeItem() { ++Level; }

    int ID = 0;
    int Level = 0;  // Counted from 0.
    bool isUnlocked = false;
};

}  // namespace Kelvarn
