#pragma once

#include "GameAssets/Scripts/UI/AlertIndicatorBase.h"

namespace Kelvarn::inline Talents {

/// Shows while the next talent can be bought.
class TalentsAlertIndicator final : public AlertIndicatorBase {
protected:
    void AddListeners() override;
    void RemoveListeners() override;
    bool CheckConditions() override;
};

}  // namespace Kelvarn::inline Talents
