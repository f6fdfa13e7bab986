#pragma once

#include "GameAssets/Scripts/AutoPatrol/AutoPatrolParameters.h"

namespace Kelvarn::inline UI {

/// What an hour of patrol brings now: both modes pay at once, each by its own count of stages won.
struct PatrolRates {
    AutoPatrolParameters::AutoPatrolModeLevelPerHourReward normal;
    AutoPatrolParameters::AutoPatrolModeLevelPerHourReward elite;

    static PatrolRates Current();
};

/// The counts of stages won in each mode, on which the rates stand.
void ShowPatrolStages(Label& normalStageText, Label& eliteStageText);

}  // namespace Kelvarn::inline UI
