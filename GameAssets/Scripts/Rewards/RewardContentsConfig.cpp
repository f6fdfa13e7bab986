/*
 * Finds a reward's cell template by walking the rows in order, so an earlier matching row hides
 * later ones.
 */
#include "GameAssets/Scripts/Rewards/RewardContentsConfig.h"

namespace Kelvarn::inline Rewards {

void RewardContentsConfig::RewardsPair::Describe(Fields& fields) {
    fields("rewardType", rewardType);
    fields("currency", currency);
    fields("rewardContentUI", rewardContentUI);
}

Template<RewardContentUI> RewardContentsConfig::GetRewardContentUI(const Reward& reward) const {
    for (const RewardsPair& pair : rewardsPairs) {
        if (pair.rewardType != reward.Type) continue;
        // All currencies share one reward type, so without this test the first currency row would
        // serve every currency.
        if (reward.Type == ERewardType::Currency && pair.currency != reward.Currency) continue;
        return pair.rewardContentUI;
    }
    return {};
}

}  // namespace Kelvarn::inline Rewards
