/*
 * Writes the normal and elite rates of one row, with a percent sign if the row is set up for it.
 */
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/HourRateItem_AutoPatrolRatesHour.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<HourRateItem_AutoPatrolRatesHour> registration;

void HourRateItem_AutoPatrolRatesHour::Describe(Fields& fields) {
    fields("normalRatesText", normalRatesText);
    fields("eliteRatesText", eliteRatesText);
    fields("isRateInPercent", isRateInPercent);
}

void HourRateItem_AutoPatrolRatesHour::SetUp(int normal, int elite) {
    // With the flag set, 5 and 12 read "5%" and "12%"; without it, "5" and "12".
    const char* const unit = isRateInPercent ? "%" : "";
    normalRatesText->SetText(std::to_string(normal) + unit);
    eliteRatesText->SetText(std::to_string(elite) + unit);
}

}  // namespace Kelvarn::inline UI
