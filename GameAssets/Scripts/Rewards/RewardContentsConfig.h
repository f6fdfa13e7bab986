#pragma once

#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"

namespace Kelvarn::inline Rewards {

/// Picks the cell template that shows a reward.
class RewardContentsConfig final : public Asset {
public:
    struct RewardsPair {
        void Describe(Fields& fields);

        ERewardType RewardType() const { return rewardType; }
        ECurrencyType Currency() const { return currency; }
        const Template<Rewards::RewardContentUI>& RewardContentUI() const { return rewardContentUI; }

        ERewardType rewardType{};
        ECurrencyType currency{};  // Looked at only for currency rewards.
        Template<Rewards::RewardContentUI> rewardContentUI;
    };

    void Describe(Fields& fields) override { fields("rewardsPairs", rewardsPairs); }

    /// The first row that serves the reward; none when no row does.
    Template<RewardContentUI> GetRewardContentUI(const Reward& reward) const;

private:
    std::vector<RewardsPair> rewardsPairs;
};

}  // namespace Kelvarn::inline Rewards
