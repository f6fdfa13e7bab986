#pragma once

#include "GameAssets/Scripts/UI/AlertIndicatorBase.h"

namespace Kelvarn {

/// The dot of the special pack's tab in the store, lit while any set has a free offer left. It also watches
/// for the end of each set's period, which brings the offers back.
class SpecialPackButtonAlertIndicator final : public AlertIndicatorBase {
private:
    void AddListeners() override;
    void RemoveListeners() override;
    bool CheckConditions() override;
    void OnPhysicsStep() override;
};

}  // namespace Kelvarn
