#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// One row of the patrol's hourly rates: what an hour pays for the normal stages won and for the elite ones.
class HourRateItem_AutoPatrolRatesHour final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUp(int normal, int elite);

private:
    Ref<Label> normalRatesText;
    Ref<Label> eliteRatesText;
    bool isRateInPercent = false;  // A chance, such as that of a hero point.
};

}  // namespace Kelvarn::inline UI
