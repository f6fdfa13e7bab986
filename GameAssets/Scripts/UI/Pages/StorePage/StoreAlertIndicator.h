#pragma once

#include "GameAssets/Scripts/UI/AlertIndicatorBase.h"

namespace Kelvarn::inline Talents {

/// Marks the lobby's store tab while the store holds something for nothing: a daily gift of coins, a chest
/// that opens for free or by a key the player holds, or a free offer of the special pack. It also rolls the
/// special pack's periods over as they run out, so that a new free offer lights it.
class StoreAlertIndicator final : public AlertIndicatorBase {
private:
    void AddListeners() override;
    void RemoveListeners() override;
    bool CheckConditions() override;
    void OnPhysicsStep() override;
};

}  // namespace Kelvarn::inline Talents
