#pragma once

#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"

namespace Kelvarn::inline Rewards {

/// Blueprints for one turret kind, with its plain picture; a random kind keeps the template's.
class TurretBlueprintRewardContentUI final : public RewardContentUI {
public:
    void Describe(Fields& fields) override;
    void SetReward(const Reward& reward) override;

private:
    Ref<Label> valueText;
    Ref<Image> slotIcon;
};

}  // namespace Kelvarn::inline Rewards
