#pragma once

#include "GameAssets/Scripts/Enemies/EnemyConfig.h"

namespace Kelvarn::inline Levels {

/// The enemy kind that fills one wave slot in a stage.
struct LevelEnemyInfo {
    void Describe(Fields& fields);

    ELevelEnemyType Type{};
    Ref<const EnemyConfig> Enemy;
};

/// A stage's enemy kinds, by wave slot.
struct LevelEnemiesInfo {
    void Describe(Fields& fields) { fields("Enemies", Enemies); }

    /// The first entry of that slot, or none.
    const LevelEnemyInfo* GetEnemyInfo(ELevelEnemyType type) const;

    std::vector<LevelEnemyInfo> Enemies{{ELevelEnemyType::Normal1},
                                        {ELevelEnemyType::Normal2},
                                        {ELevelEnemyType::Attacker},
                                        {ELevelEnemyType::MiniBoss},
                                        {ELevelEnemyType::Boss}};
};

}  // namespace Kelvarn::inline Levels
