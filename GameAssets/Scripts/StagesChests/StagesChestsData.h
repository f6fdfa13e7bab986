#pragma once

#include "GameAssets/Scripts/Levels/LevelsData.h"

namespace Kelvarn::inline StagesChests {

/// Which chests of each won stage have been opened.
class StagesChestsData {
public:
    /// For a win, for one with half of the hero's health left, and for one with all of it.
    enum class ChestType { JustChest, HalfHealthChest, FullHealthChest };

    struct StageChestsData {
        void Describe(Fields& fields);

        /// Whether it is still closed, and the stage's latest win was good enough for it.
        bool IsAvailable(ChestType chestType, LevelsData::CompleteLevelType grade) const;

        int StageNumber = 0;
        bool JustChestOpened = false;
        bool HalfHealthChestOpened = false;
        bool FullHealthChestOpened = false;
    };

    void Describe(Fields& fields);

    const std::vector<StageChestsData>& NormalStageChestsDatas() const { return normalStageChestsDatas; }
    const std::vector<StageChestsData>& EliteStageChestsDatas() const { return eliteStageChestsDatas; }
    const std::vector<StageChestsData>& GetStageChestsDatas(bool isElite) const {
        return isElite ? eliteStageChestsDatas : normalStageChestsDatas;
    }

    /// Both add the stage's record only when it is missing.
    void AddNewStageChestData(int stageNumber, bool isElite) { FindOrAdd(stageNumber, isElite); }
    StageChestsData GetStageChestsData(int stageNumber, bool isElite) {
        return FindOrAdd(stageNumber, isElite);
    }

    void OpenChest(int stageNumber, ChestType chestType, bool isElite);
    bool IsAnyChestAvailableToOpen(bool isElite) const;

private:
    StageChestsData& FindOrAdd(int stageNumber, bool isElite);

    std::vector<StageChestsData> normalStageChestsDatas;
    std::vector<StageChestsData> eliteStageChestsDatas;
};

}  // namespace Kelvarn::inline StagesChests
