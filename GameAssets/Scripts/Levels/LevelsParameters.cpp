#include "GameAssets/Scripts/Levels/LevelsParameters.h"

namespace Kelvarn::inline Levels {

void LevelsParameters::Describe(Fields& fields) {
    fields("levels", levels);
    fields("eliteLevels", eliteLevels);
    fields.Require(!levels.empty(), "levels", "needs a stage");
    fields.Require(!eliteLevels.empty(), "eliteLevels", "needs a stage");
}

Ref<const LevelConfig> LevelsParameters::GetLevelConfig(int levexIndex, bool isElite) const {
    const auto& list = isElite ? eliteLevels : levels;
    return list.empty() ? nullptr : list[std::max(levexIndex, 0) % list.size()];
}

}  // namespace Kelvarn::inline Levels
