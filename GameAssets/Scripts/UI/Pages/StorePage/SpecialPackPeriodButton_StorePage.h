#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackData.h"

namespace Kelvarn::inline UI {

/// The dot of one period tab of the special pack, lit while that set has a free offer left.
class SpecialPackPeriodButton_StorePage final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    SpecialPackSetType setType = SpecialPackSetType::Daily;
    Ref<AlertDotUI> alert;
};

}  // namespace Kelvarn::inline UI
