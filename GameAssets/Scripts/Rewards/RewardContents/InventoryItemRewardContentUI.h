#pragma once

#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"

namespace Kelvarn::inline Rewards {

/// One piece of equipment on the background of its rarity; a random one keeps the template's picture.
class InventoryItemRewardContentUI final : public RewardContentUI {
public:
    void Describe(Fields& fields) override;
    void SetReward(const Reward& reward) override;

private:
    Ref<Image> icon;
    Ref<Image> slotIcon;
    std::vector<Ref<SceneObject>> backgrounds;  // By rarity.
};

}  // namespace Kelvarn::inline Rewards
