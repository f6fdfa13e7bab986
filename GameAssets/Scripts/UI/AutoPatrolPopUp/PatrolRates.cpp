/*
 * Gathers the present hourly rates of both modes and writes the stage counts, for the patrol
 * popups to share.
 */
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/PatrolRates.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline UI {

PatrolRates PatrolRates::Current() {
    const AutoPatrolManager& patrol = Global::AutoPatrolManager();
    // The manager is asked once for each mode, and only that mode's half is taken from each
    // answer.
    return {.normal = patrol.GetCurrentAutoPatrolRewardPerHour(false).NormalHourReward,
            .elite = patrol.GetCurrentAutoPatrolRewardPerHour(true).EliteHourReward};
}

void ShowPatrolStages(Label& normalStageText, Label& eliteStageText) {
    const SavesManager& save = Global::SavesManager();
    normalStageText.SetText(Format("Normal Stage {0}", save.CompletedLevels()));
    eliteStageText.SetText(Format("Elite Stage {0}", save.CompletedEliteLevels()));
}

}  // namespace Kelvarn::inline UI
