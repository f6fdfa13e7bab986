/*
 * Keeps the saved state of patrolling: the hours counted, the rewards waiting for them and the
 * quick patrols left. Hours and rewards change together, through AddPatrolData and
 * ClearAutoPatrolledRewards, and both save at once.
 */
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolData.h"

#include "GameAssets/Scripts/TimeManager.h"

namespace Kelvarn::inline AutoPatrol {

void AutoPatrolData::AutoPatrolRewardData::Describe(Fields& fields) {
    fields("SoftCurrency", SoftCurrency);
    fields("RandomTurretBlueprints", RandomTurretBlueprints);
    fields("HeroPoints", HeroPoints);
}

AutoPatrolData::AutoPatrolRewardData AutoPatrolData::AutoPatrolRewardData::Add(
    const AutoPatrolRewardData& other) const {
    // Works on a copy, so neither operand changes. AddSaturating stands in for a plain +, whose
    // overflow on int would be undefined.
    AutoPatrolRewardData sum = *this;
    AddSaturating(sum.SoftCurrency, other.SoftCurrency);
    AddSaturating(sum.RandomTurretBlueprints, other.RandomTurretBlueprints);
    AddSaturating(sum.HeroPoints, other.HeroPoints);
    return sum;
}

void AutoPatrolData::Describe(Fields& fields) {
    fields("LastPatrolTimestamp", LastPatrolTimestamp);
    fields("PatrolledHours", PatrolledHours);
    fields("AutoPatrolledRewards", AutoPatrolledRewards);
    fields("QuickPatrolEnergyUsesLeft", QuickPatrolEnergyUsesLeft);
    fields("QuickPatrolUsesLeft", QuickPatrolUsesLeft);
    fields("LastQuickPatrolResetTimestamp", LastQuickPatrolResetTimestamp);
}

void AutoPatrolData::AddPatrolData(const AutoPatrolRewardData& total, int newFullHours) {
    AutoPatrolledRewards = AutoPatrolledRewards.Add(total);
    AddSaturating(PatrolledHours, newFullHours);
    // Moved on by the booked hours and not to the present: with 2.5 hours gone and 2 booked, the
    // stamp still lies half an hour back.
    LastPatrolTimestamp += newFullHours * TimeUtils::SecondsPerHour;
    SaveProgress();
}

void AutoPatrolData::ClearAutoPatrolledRewards() {
    PatrolledHours = 0;
    AutoPatrolledRewards = {};
    LastPatrolTimestamp = TimeManager::CurrentTime();
    SaveProgress();
}

}  // namespace Kelvarn::inline AutoPatrol
