#include "GameAssets/Scripts/UI/Pages/StorePage/DiamondsPackContentUI.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Store {

const ComponentRegistration<DiamondsPackContentUI> registration;

void DiamondsPackContentUI::OnPurchased() {
    const IAPConfig& product = *button->IAPConfig();
    std::vector<Reward> rewards = product.Rewards();
    rewards.insert(rewards.end(), product.ExtraRewards().begin(), product.ExtraRewards().end());
    // The purchase that raised this has granted the product already; the popup shows what it was.
    Global::UIController()->ShowScreen<RewardsPopupUI>(
        RewardsPopupUI::PopUpParameters{.Rewards = ConvertRewards(rewards)});
}

}  // namespace Kelvarn::inline Store
