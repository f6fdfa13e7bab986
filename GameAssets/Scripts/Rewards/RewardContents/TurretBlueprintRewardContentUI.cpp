/*
 * Fills a reward cell with the shortened amount and, when the reward names a turret, that turret's
 * simple icon.
 */
#include "GameAssets/Scripts/Rewards/RewardContents/TurretBlueprintRewardContentUI.h"

#include "GameAssets/Scripts/Common/IntegerFormatter.h"
#include "GameAssets/Scripts/Turrets/TurretConfig.h"

namespace Kelvarn::inline Rewards {

const ComponentRegistration<TurretBlueprintRewardContentUI> registration;

void TurretBlueprintRewardContentUI::Describe(Fields& fields) {
    RewardContentUI::Describe(fields);
    fields("valueText", valueText);
    fields("slotIcon", slotIcon);
}

void TurretBlueprintRewardContentUI::SetReward(const Reward& reward) {
    valueText->SetText(FormatToShort(reward.Amount));
    // The null test guards the dereference below. When either test fails, the sprite is left as it
    // was.
    if (reward.Type != ERewardType::RandomTurretBlueprint && reward.Turret)
        slotIcon->SetSprite(reward.Turret->SimpleIcon());
}

}  // namespace Kelvarn::inline Rewards
