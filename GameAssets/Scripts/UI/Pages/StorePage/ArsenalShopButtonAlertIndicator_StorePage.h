#pragma once

#include "GameAssets/Scripts/UI/AlertIndicatorBase.h"

namespace Kelvarn {

/// Marks the arsenal tab of the store while the daily free coins wait, a chest opens for free, or the player
/// holds a chest key.
class ArsenalShopButtonAlertIndicator_StorePage final : public AlertIndicatorBase {
private:
    void AddListeners() override;
    void RemoveListeners() override;
    bool CheckConditions() override;
};

}  // namespace Kelvarn
