#pragma once

#include "GameAssets/Scripts/UI/AlertIndicatorBase.h"

namespace Kelvarn::inline DailyQuests {

/// Marks the tasks button while today's list has not been looked at, or a reward waits to be claimed.
class DailyQuestsAlertIndicator final : public AlertIndicatorBase {
private:
    void AddListeners() override;
    void RemoveListeners() override;
    bool CheckConditions() override;
};

}  // namespace Kelvarn::inline DailyQuests
