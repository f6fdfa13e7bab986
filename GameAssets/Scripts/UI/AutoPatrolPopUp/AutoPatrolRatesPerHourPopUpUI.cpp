/*
 * Fills the rates popup when it is shown: the stage counts, then one row each for soft currency,
 * random turrets and hero points. The rates are read once in Show, so an open popup keeps the
 * values it opened with.
 */
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/AutoPatrolRatesPerHourPopUpUI.h"

#include "GameAssets/Scripts/UI/AutoPatrolPopUp/PatrolRates.h"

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
    ShowPatrolStages(*normalStageText, *eliteStageText);
    const PatrolRates rates = PatrolRates::Current();
    softItem->SetUp(rates.normal.SoftRatePerHour, rates.elite.SoftRatePerHour);
    randomTurretItem->SetUp(rates.normal.RandomTurretPerHour, rates.elite.RandomTurretPerHour);
    // These are percentages; the sign comes from the row's own isRateInPercent field, not from
    // this call.
    heroPointItem->SetUp(rates.normal.HeroPointPercentPerHour, rates.elite.HeroPointPercentPerHour);
}

}  // namespace Kelvarn::inline UI
