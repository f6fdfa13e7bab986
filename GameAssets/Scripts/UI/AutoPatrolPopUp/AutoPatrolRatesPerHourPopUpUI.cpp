#include "GameAssets/Scripts/UI/AutoPatrolPopUp/AutoPatrolRatesPerHourPopUpUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<AutoPatrolRatesPerHourPopUpUI> registration;

void AutoPatrolRatesPerHourPopUpUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("normalStageText", normalStageText);
    fields("eliteStageText", eliteStageText);
    fields("softItem", softItem);
    fields("randomTurretItem", randomTurretItem);
    fields("heroPointItem", heroPointItem);
}

void AutoPatrolRatesPerHourPopUpUI::Show(const AnyScreenParameters& parameters) {
    PopupUI::Show(parameters);
    const SavesManager& save = Global::SavesManager();
    normalStageText->SetText(Format("Normal Stage {0}", save.CompletedLevels()));
    eliteStageText->SetText(Format("Elite Stage {0}", save.CompletedEliteLevels()));

    const AutoPatrolManager& patrol = Global::AutoPatrolManager();
    const auto normal = patrol.GetCurrentAutoPatrolRewardPerHour(false).NormalHourReward;
    const auto elite = patrol.GetCurrentAutoPatrolRewardPerHour(true).EliteHourReward;
    softItem->SetUp(normal.SoftRatePerHour, elite.SoftRatePerHour);
    randomTurretItem->SetUp(normal.RandomTurretPerHour, elite.RandomTurretPerHour);
    heroPointItem->SetUp(normal.HeroPointPercentPerHour, elite.HeroPointPercentPerHour);
}

}  // namespace Kelvarn::inline UI
