#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Rewards/Reward.h"

namespace Kelvarn::inline Levels {

/// How much tougher and harder-hitting a stage's enemies are than their kind.
class LevelInfo {
public:
    void Describe(Fields& fields);

    float RawHealthMultiplier() const { return healthMultiplier; }
    float RawDamageMultiplier() const { return damageMultiplier; }

    /// With the elite mode's factor while that mode is played.
    float HealthMultiplier() const;
    float DamageMultiplier() const;

    void SetInfo(float health, float damage);

private:
    float healthMultiplier = 1;
    float damageMultiplier = 1;
};

/// The full rewards of one stage.
struct DefinedRewards {
    void Describe(Fields& fields) { fields("Rewards", Rewards); }

    std::vector<Reward> Rewards;
};

}  // namespace Kelvarn::inline Levels
