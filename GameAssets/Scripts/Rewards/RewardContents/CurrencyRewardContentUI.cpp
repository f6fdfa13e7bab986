/*
 * Shows a reward's amount in shortened form; SetReward reads nothing but Amount, so the same cell
 * can serve different reward types.
 */
#include "GameAssets/Scripts/Rewards/RewardContents/CurrencyRewardContentUI.h"

#include "GameAssets/Scripts/Common/IntegerFormatter.h"

namespace Kelvarn::inline Rewards {

const ComponentRegistration<CurrencyRewardContentUI> registration;

void CurrencyRewardContentUI::Describe(Fields& fields) {
    RewardContentUI::Describe(fields);
    fields("valueText", valueText);
}

void CurrencyRewardContentUI::SetReward(const Reward& reward) {
    valueText->SetText(FormatToShort(reward.Amount));
}

}  // namespace Kelvarn::inline Rewards
