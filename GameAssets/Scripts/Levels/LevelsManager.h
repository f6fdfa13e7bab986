/*
 * Passes calls on to the LevelsData that the saves manager holds, so callers need not reach for
 * the save themselves. It keeps no records of its own.
 */
#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/Declarations.h"
#include "GameAssets/Scripts/Levels/LevelsData.h"

namespace Kelvarn::inline Levels {

/// The way to the records of won stages.
class LevelsManager final : public Singleton<LevelsManager> {
public:
    void Initialize();

    void AddChangeCompletedLevelData(int stageNumber, float heroHealth, bool isElite) {
        data->AddChangeCompletedLevelData(stageNumber, heroHealth, isElite);
    }

    std::optional<LevelsData::CompletedLevelData> GetCompletedLevelData(int levelNumber, bool isElite) const {
        return data->GetCompletedLevelData(levelNumber, isElite);
    }

    LevelsData::CompleteLevelType CheckTypeOfCompleteness(int levelNumber, bool isElite) {
        return data->CheckTypeOfCompleteness(levelNumber, isElite);
    }

    float GetClearHP(int levelNumber, bool isElite) const { return data->GetClearHP(levelNumber, isElite); }

private:
    Ref<const LevelsParameters> parameters;
    // Null until Initialize. Not owned: it points at the saves manager's object, so a change made
    // through it is a change to the save's records.
    LevelsData* data = nullptr;
};

}  // namespace Kelvarn::inline Levels
