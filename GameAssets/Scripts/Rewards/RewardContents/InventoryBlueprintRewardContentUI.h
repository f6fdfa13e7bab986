#pragma once

#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"

namespace Kelvarn::inline Rewards {

/// Blueprints for one slot type of equipment, with that slot's picture; a random kind keeps the template's.
class InventoryBlueprintRewardContentUI final : public RewardContentUI {
public:
    void Describe(Fields& fields) override;
    void SetReward(const Reward& reward) override;

private:
    Ref<Label> valueText;
    Ref<Image> slotIcon;
};

}  // namespace Kelvarn::inline Rewards
