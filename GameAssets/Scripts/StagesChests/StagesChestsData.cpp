/*
 * Keeps one record per stage and mode, with a flag for each of its three chests, and saves when a
 * record is added or a chest opened. Both go through FindOrAdd, so merely asking for a stage's
 * record can create and save one. IsAnyChestAvailableToOpen only reads: it joins the flags with
 * the grade and progress that the levels and saves managers hold.
 */
#include "GameAssets/Scripts/StagesChests/StagesChestsData.h"

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Levels/LevelsManager.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline StagesChests {

void StagesChestsData::StageChestsData::Describe(Fields& fields) {
    fields("StageNumber", StageNumber);
    fields("JustChestOpened", JustChestOpened);
    fields("HalfHealthChestOpened", HalfHealthChestOpened);
    fields("FullHealthChestOpened", FullHealthChestOpened);
}

// Weighs only the flag and the grade; whether the stage has been won at all is for the caller to
// check.
bool StagesChestsData::StageChestsData::IsAvailable(ChestType chestType,
                                                    LevelsData::CompleteLevelType grade) const {
    using enum LevelsData::CompleteLevelType;
    switch (chestType) {
        case ChestType::JustChest: return !JustChestOpened;
        // Compares by the order of the enum's values, so a grade ranked above HalfHealth is enough
        // for this chest too.
        case ChestType::HalfHealthChest: return !HalfHealthChestOpened && grade >= HalfHealth;
        case ChestType::FullHealthChest: return !FullHealthChestOpened && grade == Perfectly;
    }
    return false;
}

void StagesChestsData::Describe(Fields& fields) {
    fields("normalStageChestsDatas", normalStageChestsDatas);
    fields("eliteStageChestsDatas", eliteStageChestsDatas);
}

void StagesChestsData::OpenChest(int stageNumber, ChestType chestType, bool isElite) {
    StageChestsData& stage = FindOrAdd(stageNumber, isElite);
    switch (chestType) {
        case ChestType::JustChest: stage.JustChestOpened = true; break;
        case ChestType::HalfHealthChest: stage.HalfHealthChestOpened = true; break;
        case ChestType::FullHealthChest: stage.FullHealthChestOpened = true; break;
    }
    SaveProgress();
}

bool StagesChestsData::IsAnyChestAvailableToOpen(bool isElite) const {
    static constexpr std::pair<ChestType, const char*> Chests[] = {
        {ChestType::JustChest, "Stage: {0}; isJustChestAvailable: {1}"},
        {ChestType::HalfHealthChest, "Stage: {0}; isHalfHealthChestAvailable: {1}"},
        {ChestType::FullHealthChest, "Stage: {0}; isFullHealthChestAvailable: {1}"},
    };
    for (const StageChestsData& stage : GetStageChestsDatas(isElite)) {
        const auto grade = Global::LevelsManager().CheckTypeOfCompleteness(stage.StageNumber, isElite);
        // A record can exist for a stage not yet won, as a lookup adds it. With 3 levels
        // completed, stage 4 is skipped, though its JustChest would count as available.
        if (stage.StageNumber > Global::SavesManager().CompletedLevelsOf(isElite)) continue;
        for (const auto& [chestType, message] : Chests) {
            if (!stage.IsAvailable(chestType, grade)) continue;
            Log::Message(message, stage.StageNumber, "True");
            // The first hit ends the search, so a call logs at most one message.
            return true;
        }
    }
    return false;
}

// The reference points into the vector, and a later push_back to the same list can invalidate it,
// so it must be used at once.
StagesChestsData::StageChestsData& StagesChestsData::FindOrAdd(int stageNumber, bool isElite) {
    auto& stages = isElite ? eliteStageChestsDatas : normalStageChestsDatas;
    if (StageChestsData* const known = FindBy(stages, &StageChestsData::StageNumber, stageNumber))
        return *known;
    stages.push_back({.StageNumber = stageNumber});
    SaveProgress();
    return stages.back();
}

}  // namespace Kelvarn::inline StagesChests
