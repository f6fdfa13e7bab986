/*
 * Looks up what an hour of idle patrol or a quick patrol pays at a given progress, and binds the
 * balance fields to their names in the asset. Both lookups go through RowFor, which takes a count
 * that may be zero or run past the table. That works because Describe demands rows numbered
 * without gaps. Results are copies, so callers can change them freely.
 */
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolParameters.h"

#include "GameAssets/Scripts/Common/Lists.h"

namespace Kelvarn::inline AutoPatrol {

namespace {

using Bundle = AutoPatrolParameters::QuickPatrolModeLevelPerHourReward;

// As rows are numbered from 1, a positive number that is not found lies past the end, and the last
// row stands in: with rows 1 to 10, number 14 gives row 10. It returns by value because the
// default fallback is a temporary.
template <class Row>
Row RowFor(const std::vector<Row>& table, int levelNumber, const Row& fallback = {}) {
    if (levelNumber <= 0 || table.empty()) return fallback;
    const Row* const row = FindBy(table, &Row::LevelNumber, levelNumber);
    return row ? *row : table.back();
}

}  // namespace

// Its fields all keep their zeros, so it pays nothing.
const AutoPatrolParameters::AutoPatrolLevelPerHourReward AutoPatrolParameters::baseAutoPatrolRewardPerHour;

void AutoPatrolParameters::AutoPatrolModeLevelPerHourReward::Describe(Fields& fields) {
    fields("SoftRatePerHour", SoftRatePerHour);
    fields("RandomTurretPerHour", RandomTurretPerHour);
    fields("HeroPointPercentPerHour", HeroPointPercentPerHour);
}

void AutoPatrolParameters::AutoPatrolLevelPerHourReward::Describe(Fields& fields) {
    fields("LevelNumber", LevelNumber);
    fields("NormalHourReward", NormalHourReward);
    fields("EliteHourReward", EliteHourReward);
}

void Bundle::Describe(Fields& fields) {
    fields("Experience", Experience);
    fields("Soft", Soft);
    fields("RandomTurret", RandomTurret);
    fields("RandomInventoryItemBluePrint", RandomInventoryItemBluePrint);
    fields("HeroPointsNumber", HeroPointsNumber);
    fields("RandomInventoryItem", RandomInventoryItem);
    fields("RandomChip", RandomChip);
}

Bundle Bundle::Add(const Bundle& other) const {
    // The braces fill the fields by position, so this order must follow the declaration. A field
    // appended there but not here would be 0 in the sum.
    return {Experience + other.Experience,
            Soft + other.Soft,
            RandomTurret + other.RandomTurret,
            RandomInventoryItemBluePrint + other.RandomInventoryItemBluePrint,
            HeroPointsNumber + other.HeroPointsNumber,
            RandomInventoryItem + other.RandomInventoryItem,
            RandomChip + other.RandomChip};
}

void AutoPatrolParameters::QuickPatrolLevelRewardVariants::Describe(Fields& fields) {
    fields("LevelNumber", LevelNumber);
    fields("LevelRewards_Normal", LevelRewards_Normal);
    fields("LevelRewards_Elite", LevelRewards_Elite);
}

void AutoPatrolParameters::Describe(Fields& fields) {
    fields("MinCompletedLevel", MinCompletedLevel);
    fields("MaxHours", MaxHours);
    fields("EnergyPrice", EnergyPrice);
    fields("MaxQuickPatrolEnergyUsesLimit", MaxQuickPatrolEnergyUsesLimit);
    fields("MaxQuickPatrolUsesPerDay", MaxQuickPatrolUsesPerDay);
    fields("RewardPerHourPerLevel", RewardPerHourPerLevel);
    fields("QuickPatrolRewardsByLevel", QuickPatrolRewardsByLevel);

    fields.Require(IsNumberedInOrder(RewardPerHourPerLevel, &AutoPatrolLevelPerHourReward::LevelNumber),
                   "RewardPerHourPerLevel", "must be numbered 1, 2, 3 ...");
    fields.Require(IsNumberedInOrder(QuickPatrolRewardsByLevel, &QuickPatrolLevelRewardVariants::LevelNumber),
                   "QuickPatrolRewardsByLevel", "must be numbered 1, 2, 3 ...");
}

AutoPatrolParameters::AutoPatrolLevelPerHourReward AutoPatrolParameters::GetAutoPatrolRewardPerHour(
    int levelNumber) const {
    return RowFor(RewardPerHourPerLevel, levelNumber, baseAutoPatrolRewardPerHour);
}

Bundle AutoPatrolParameters::GetQuickPatrolReward(int normalLevelNumber, int eliteLevelNumber) const {
    // Each mode finds its own row: counts of 12 normal and 3 elite give the normal bundle of row
    // 12 plus the elite bundle of row 3.
    const Bundle normal = RowFor(QuickPatrolRewardsByLevel, normalLevelNumber).LevelRewards_Normal;
    return normal.Add(RowFor(QuickPatrolRewardsByLevel, eliteLevelNumber).LevelRewards_Elite);
}

}  // namespace Kelvarn::inline AutoPatrol
