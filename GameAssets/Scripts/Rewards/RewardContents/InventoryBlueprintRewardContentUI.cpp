/*
 * Shows a blueprint reward's shortened amount and a slot picture, found by turning the blueprint
 * kind into an item type and asking the inventory manager for its icon.
 */
#include "GameAssets/Scripts/Rewards/RewardContents/InventoryBlueprintRewardContentUI.h"

#include "GameAssets/Scripts/Common/IntegerFormatter.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"

namespace Kelvarn::inline Rewards {

const ComponentRegistration<InventoryBlueprintRewardContentUI> registration;

void InventoryBlueprintRewardContentUI::Describe(Fields& fields) {
    RewardContentUI::Describe(fields);
    fields("valueText", valueText);
    fields("slotIcon", slotIcon);
}

void InventoryBlueprintRewardContentUI::SetReward(const Reward& reward) {
    valueText->SetText(FormatToShort(reward.Amount));
    // A random reward's kind is yet to be drawn, so the InventoryBlueprint field says nothing
    // about it.
    if (reward.Type != ERewardType::RandomInventoryBlueprint)
        slotIcon->SetSprite(
            Global::InventoryManager().GetIconForItemType(ToItemType(reward.InventoryBlueprint)));
}

}  // namespace Kelvarn::inline Rewards
