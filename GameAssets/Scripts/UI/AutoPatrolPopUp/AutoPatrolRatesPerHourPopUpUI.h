#pragma once

#include "GameAssets/Scripts/UI/AutoPatrolPopUp/HourRateItem_AutoPatrolRatesHour.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI {

/// What an hour of patrol pays, for the normal and for the elite stages won.
class AutoPatrolRatesPerHourPopUpUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {};

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

private:
    Ref<Label> normalStageText;
    Ref<Label> eliteStageText;
    Ref<HourRateItem_AutoPatrolRatesHour> softItem;
    Ref<HourRateItem_AutoPatrolRatesHour> randomTurretItem;
    Ref<HourRateItem_AutoPatrolRatesHour> heroPointItem;
};

}  // namespace Kelvarn::inline UI
