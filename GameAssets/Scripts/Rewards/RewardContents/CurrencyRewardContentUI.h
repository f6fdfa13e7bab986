#pragma once

#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"

namespace Kelvarn::inline Rewards {

/// An amount of one currency, or of anything else that is only an amount, such as experience. Its template
/// has the picture.
class CurrencyRewardContentUI final : public RewardContentUI {
public:
    void Describe(Fields& fields) override;
    void SetReward(const Reward& reward) override;

private:
    Ref<Label> valueText;
};

}  // namespace Kelvarn::inline Rewards
