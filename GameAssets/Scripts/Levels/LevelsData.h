#pragma once

#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn {

/// How much health the hero had left at the latest win of each stage.
class LevelsData {
public:
    enum class CompleteLevelType { Cleared, HalfHealth, Perfectly };

    struct CompletedLevelData {
        void Describe(Fields& fields);

        int LevelNumber = 0;
        float HeroHealth = 0;  // A share of the maximum.
    };

    void Describe(Fields& fields);

    const std::vector<CompletedLevelData>& CompletedNormalLevelsDatas() const {
        return completedNormalLevelsDatas;
    }
    const std::vector<CompletedLevelData>& CompletedEliteLevelsDatas() const {
        return completedEliteLevelsDatas;
    }

    /// Replaces an earlier record, even a better one.
    void AddChangeCompletedLevelData(int levelNumber, float heroHealth, bool isElite);

    std::optional<CompletedLevelData> GetCompletedLevelData(int levelNumber, bool isElite) const;

    /// A stage without a record is given one, with full health.
    CompleteLevelType CheckTypeOfCompleteness(int levelNumber, bool isElite);

    /// 0 for a stage without a record.
    float GetClearHP(int levelNumber, bool isElite) const;

private:
    std::vector<CompletedLevelData> completedNormalLevelsDatas;
    std::vector<CompletedLevelData> completedEliteLevelsDatas;
};

}  // namespace Kelvarn
