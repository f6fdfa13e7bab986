#include "GameAssets/Scripts/Rewards/RewardContentsConfig.h"

#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Rewards {

void RewardContentsConfig::RewardsPair::Describe(Fields& fields) {
    fields("rewardType", rewardType);
    fields("currency", currency);
    fields("rewardContentUI", rewardContentUI);
}

Template<RewardContentUI> RewardContentsConfig::GetRewardContentUI(const Reward& reward) const {
    for (const RewardsPair& pair : rewardsPairs) {
        if (pair.rewardType != reward.Type) continue;
        if (reward.Type == ERewardType::Currency && pair.currency != reward.Currency) continue;
        return pair.rewardContentUI;
    }
    return {};
}

Ref<RewardContentUI> CreateRewardContent(const Reward& reward, SceneObject& content) {
    const Template<RewardContentUI> cell =
        Global::GeneralParameters()->RewardsConfig().GetRewardContentUI(reward);
    if (!cell) {
        Log::Error("No reward cell shows a reward of type {0}", reward.Type);
        return nullptr;
    }
    const Ref<RewardContentUI> created = cell.Create({.parent = content});
    created->SetReward(reward);
    return created;
}

}  // namespace Kelvarn::inline Rewards
