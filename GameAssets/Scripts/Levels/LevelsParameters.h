#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/Enemies/EnemySpawnInfo.h"
#include "GameAssets/Scripts/Levels/LevelConfig.h"
#include "GameAssets/Scripts/Levels/LevelInfo.h"

namespace Kelvarn::inline Levels {

/// The stages of both modes, their difficulty and rewards, and the wave scripts that every stage plays.
class LevelsParameters final : public ParametersAsset<LevelsParameters> {
public:
    void Describe(Fields& fields) override;

    /// The index is a stage's number less 1. Past the end of a mode's list the planets come round again.
    Ref<const LevelConfig> GetLevelConfig(int levexIndex, bool isElite) const;

    /// Stages past the end of the table get its last entry.
    const DefinedRewards& GetDefinedRewards(int levelNumber, bool isEliteMode) const;

    /// Of the selected stage. Past the end of the table the last two entries are carried on in a line.
    LevelInfo GetDifficulty() const;

    const std::vector<EnemySpawnInfo>& Waves() const { return waves; }
    const std::vector<EnemySpawnInfo>& AdditionalWaves() const { return additionalWaves; }

private:
    std::vector<Ref<const LevelConfig>> levels;
    std::vector<Ref<const LevelConfig>> eliteLevels;
    std::vector<LevelInfo> difficulty;
    std::vector<DefinedRewards> definedRewards;
    std::vector<DefinedRewards> definedEliteRewards;
    std::vector<EnemySpawnInfo> waves;
    std::vector<EnemySpawnInfo> additionalWaves;
};

}  // namespace Kelvarn::inline Levels
