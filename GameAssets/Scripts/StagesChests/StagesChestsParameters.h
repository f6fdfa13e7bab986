/*
 * Declares the designer's side of the chests, which is what each one holds, per stage and mode.
 * Which of them were opened is kept apart, in StagesChestsData.
 */
#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/Rewards/Reward.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsData.h"

namespace Kelvarn::inline StagesChests {

class StagesChestsParameters final : public ParametersAsset<StagesChestsParameters> {
public:
    // Shares its name with StagesChestsData::StageChestsData, which holds the opened flags; this
    // one holds the rewards.
    struct StageChestsData {
        void Describe(Fields& fields);

        int StageNumber = 0;
        std::vector<Reward> JustChest;
        std::vector<Reward> HalfHealthChest;
        std::vector<Reward> FullHealthChest;
    };

    void Describe(Fields& fields) override;

    const std::vector<StageChestsData>& NormalStageChests() const { return normalStageChests; }
    const std::vector<StageChestsData>& EliteStageChests() const { return eliteStageChests; }

    /// Empty, with a warning, for a stage that has no chests.
    std::vector<Reward> GetChestReward(int stageNumber, StagesChestsData::ChestType chestType,
                                       bool isElite) const;

private:
    // Both lists must be numbered from 1 in order, which Describe requires.
    std::vector<StageChestsData> normalStageChests;
    std::vector<StageChestsData> eliteStageChests;
};

}  // namespace Kelvarn::inline StagesChests
