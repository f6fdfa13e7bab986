/*
 * Draws a chip reward in a list cell and opens the chip's popup on a tap. SetReward keeps a copy
 * of the reward, because the tap comes later and OpenChipPopUp takes the chip and its rarity from
 * that copy.
 */
#include "GameAssets/Scripts/Rewards/RewardContents/ChipRewardContentUI.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/RewardContentChipPopUpUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Rewards {

const ComponentRegistration<ChipRewardContentUI> registration;

void ChipRewardContentUI::Describe(Fields& fields) {
    RewardContentUI::Describe(fields);
    fields("icon", icon);
    fields("slotIcon", slotIcon, Optional);
    fields("backgrounds", backgrounds);
    fields("button", button, Optional);
}

void ChipRewardContentUI::OnCreate() {
    // The base hides the double mark here, so this call must stay.
    RewardContentUI::OnCreate();
    if (button) button->Clicked.Add(this, &ChipRewardContentUI::OpenChipPopUp);
}

void ChipRewardContentUI::OpenChipPopUp() const {
    if (!reward.Chip) return;  // A random chip that is yet to be drawn has nothing to tell.
    RewardContentChipPopUpUI::PopUpParameters parameters;
    parameters.chip = reward.Chip;
    parameters.rarity = reward.ChipRarity;
    Global::UIController()->ShowScreen<RewardContentChipPopUpUI>(parameters);
}

void ChipRewardContentUI::SetReward(const Reward& newReward) {
    reward = newReward;
    ChipsManager& chips = Global::ChipsManager();
    icon->SetSprite(chips.GetChipUIIconForItemRarity(reward.ChipRarity));
    // A random chip keeps the template's slot picture, even if the reward names a chip.
    if (slotIcon && reward.Type != ERewardType::RandomChip && reward.Chip)
        slotIcon->SetSprite(chips.GetIconForItemType(reward.Chip->ChipSlot()));
    // The rarity's number is the index, so the backgrounds must be listed in the enum's order.
    ShowOnly(backgrounds, static_cast<int>(reward.ChipRarity));
}

}  // namespace Kelvarn::inline Rewards
