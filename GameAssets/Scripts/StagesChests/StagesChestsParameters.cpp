/*
 * Reads what designers put in the chests, one list of stages per mode, checks the numbering, and
 * finds rewards by stage number, mode and chest type. The result is a copy, so callers can change
 * it without touching the asset.
 */
#include "GameAssets/Scripts/StagesChests/StagesChestsParameters.h"

#include "GameAssets/Scripts/Common/Lists.h"

namespace Kelvarn::inline StagesChests {

void StagesChestsParameters::StageChestsData::Describe(Fields& fields) {
    fields("StageNumber", StageNumber);
    fields("JustChest", JustChest);
    fields("HalfHealthChest", HalfHealthChest);
    fields("FullHealthChest", FullHealthChest);
}

void StagesChestsParameters::Describe(Fields& fields) {
    fields("normalStageChests", normalStageChests);
    fields("eliteStageChests", eliteStageChests);

    // A gap in the numbers would leave a stage without rewards, and of two equal numbers the
    // lookup returns just one stage.
    fields.Require(IsNumberedInOrder(normalStageChests, &StageChestsData::StageNumber), "normalStageChests",
                   "must be numbered 1, 2, 3 ...");
    fields.Require(IsNumberedInOrder(eliteStageChests, &StageChestsData::StageNumber), "eliteStageChests",
                   "must be numbered 1, 2, 3 ...");
}

std::vector<Reward> StagesChestsParameters::GetChestReward(int stageNumber,
                                                           StagesChestsData::ChestType chestType,
                                                           bool isElite) const {
    // The number is looked up, not used as an index, so 0 or a number past the end finds nothing
    // instead of reading outside the list.
    const auto* const stage =
        FindBy(isElite ? eliteStageChests : normalStageChests, &StageChestsData::StageNumber, stageNumber);
    if (!stage) {
        Log::Warning("Stage {0} not found in {1} chests.", stageNumber, isElite ? "Elite" : "Normal");
        return {};
    }
    switch (chestType) {
        case StagesChestsData::ChestType::JustChest: return stage->JustChest;
        case StagesChestsData::ChestType::HalfHealthChest: return stage->HalfHealthChest;
        case StagesChestsData::ChestType::FullHealthChest: return stage->FullHealthChest;
    }
    // Reached only with a value outside the enum, since the three cases return.
    return {};
}

}  // namespace Kelvarn::inline StagesChests
