/*
 * Keeps the won stages of the two modes in separate lists and saves after each change. The lookups
 * go through GetCompletedLevelData, which hands out a copy, and the rating is worked out from the
 * health share in that record.
 */
#include "GameAssets/Scripts/Levels/LevelsData.h"

#include "GameAssets/Scripts/Common/Lists.h"

namespace Kelvarn {

void LevelsData::CompletedLevelData::Describe(Fields& fields) {
    fields("LevelNumber", LevelNumber);
    fields("HeroHealth", HeroHealth);
}

void LevelsData::Describe(Fields& fields) {
    fields("completedNormalLevelsDatas", completedNormalLevelsDatas);
    fields("completedEliteLevelsDatas", completedEliteLevelsDatas);
}

void LevelsData::AddChangeCompletedLevelData(int levelNumber, float heroHealth, bool isElite) {
    auto& records = isElite ? completedEliteLevelsDatas : completedNormalLevelsDatas;
    // A known stage is overwritten in place, so a stage number is not added twice to the same
    // list.
    CompletedLevelData* const known = FindBy(records, &CompletedLevelData::LevelNumber, levelNumber);
    (known ? *known : records.emplace_back(levelNumber)).HeroHealth = heroHealth;
    Log::Message("completedLevelsDatas Count: {0}", records.size());
    SaveProgress();
}

std::optional<LevelsData::CompletedLevelData> LevelsData::GetCompletedLevelData(int levelNumber,
                                                                                bool isElite) const {
    const auto& records = isElite ? completedEliteLevelsDatas : completedNormalLevelsDatas;
    const CompletedLevelData* const record = FindBy(records, &CompletedLevelData::LevelNumber, levelNumber);
    return record ? std::optional(*record) : std::nullopt;
}

LevelsData::CompleteLevelType LevelsData::CheckTypeOfCompleteness(int levelNumber, bool isElite) {
    // Asking for a rating can therefore write and save. The health of 1 given here makes the
    // answer Perfectly.
    if (!GetCompletedLevelData(levelNumber, isElite)) AddChangeCompletedLevelData(levelNumber, 1, isElite);

    const float health = GetClearHP(levelNumber, isElite);
    // For example, 0.3 gives Cleared, 0.5 gives HalfHealth, and 1 gives Perfectly, as does 0 or
    // less.
    if (health <= 0 || health >= 1) return CompleteLevelType::Perfectly;
    return health < 0.5f ? CompleteLevelType::Cleared : CompleteLevelType::HalfHealth;
}

float LevelsData::GetClearHP(int levelNumber, bool isElite) const {
    return GetCompletedLevelData(levelNumber, isElite).value_or(CompletedLevelData()).HeroHealth;
}

}  // namespace Kelvarn
