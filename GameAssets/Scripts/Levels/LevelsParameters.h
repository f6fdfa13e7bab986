#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/Levels/LevelConfig.h"

namespace Kelvarn::inline Levels {

/// The stages of both modes.
class LevelsParameters final : public ParametersAsset<LevelsParameters> {
public:
    void Describe(Fields& fields) override;

    /// The index is a stage's number less 1. Past the end of a mode's list the planets come round again.
    Ref<const LevelConfig> GetLevelConfig(int levexIndex, bool isElite) const;

private:
    std::vector<Ref<const LevelConfig>> levels;
    std::vector<Ref<const LevelConfig>> eliteLevels;
};

}  // namespace Kelvarn::inline Levels
