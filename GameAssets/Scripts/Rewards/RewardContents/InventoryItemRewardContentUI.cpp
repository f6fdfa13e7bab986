/*
 * Shows an equipment reward by its item picture, slot picture and rarity background, without an
 * amount.
 */
#include "GameAssets/Scripts/Rewards/RewardContents/InventoryItemRewardContentUI.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"

namespace Kelvarn::inline Rewards {

const ComponentRegistration<InventoryItemRewardContentUI> registration;

void InventoryItemRewardContentUI::Describe(Fields& fields) {
    RewardContentUI::Describe(fields);
    fields("icon", icon);
    fields("slotIcon", slotIcon);
    fields("backgrounds", backgrounds);
}

void InventoryItemRewardContentUI::SetReward(const Reward& reward) {
    const Ref<const InventoryItemConfig> item = reward.InventoryItem;
    if (reward.Type != ERewardType::RandomInventoryItem && item) icon->SetSprite(item->Icon());
    // A random reward may still name an item; then its slot is shown but the item's own picture is
    // not.
    if (item) slotIcon->SetSprite(Global::InventoryManager().GetIconForItemType(item->ItemType()));
    // The rarity's number is the index, so backgrounds must follow the enum's order.
    ShowOnly(backgrounds, static_cast<int>(reward.Rarity));
}

}  // namespace Kelvarn::inline Rewards
