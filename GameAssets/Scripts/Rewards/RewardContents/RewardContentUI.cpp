/*
 * Builds the cells of a reward list and holds what the cell kinds share: the double mark and the
 * background switch. AddCells asks the configuration for a template, creates the cell, and fills
 * it through the virtual SetReward before adding it to the caller's list.
 */
#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardContentsConfig.h"

namespace Kelvarn::inline Rewards {

namespace {

constexpr float PopSeconds = 0.35f;

}  // namespace

void RewardContentUI::AddCells(const std::vector<Reward>& rewards, SceneObject& content,
                               std::vector<Ref<RewardContentUI>>& cells) {
    const RewardContentsConfig& config = Global::GeneralParameters()->RewardsConfig();
    for (const Reward& reward : rewards) {
        const Template<RewardContentUI> prefab = config.GetRewardContentUI(reward);
        if (!prefab) {
            Log::Error("No reward cell shows a reward of type {0}", reward.Type);
            // After a skip, cells is shorter than rewards, so the two cannot be matched by index.
            continue;
        }
        const Ref<RewardContentUI> cell = prefab.Create({.parent = content});
        cell->SetReward(reward);
        cells.push_back(cell);
    }
}

void RewardContentUI::OnCreate() {
    // Hidden until SetDoubleState. A derived class that overrides OnCreate has to call this one.
    if (doubleState) doubleState->SetActive(false);
}

void RewardContentUI::SetDoubleState() {
    if (!doubleState) return;
    doubleState->SetActive(true);
    ScaleAppear(doubleState->GetTransform(), PopSeconds);
}

void RewardContentUI::ShowOnly(const std::vector<Ref<SceneObject>>& backgrounds, int index) {
    // An index outside the list, such as 5 with 4 backgrounds, hides them all.
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        backgrounds[i]->SetActive(static_cast<int>(i) == index);
}

}  // namespace Kelvarn::inline Rewards
