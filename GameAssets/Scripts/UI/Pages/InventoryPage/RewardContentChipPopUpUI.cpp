/*
 * Fills the popup from a chip config and a rarity, with no owned chip needed. The config gives the
 * name and the text for that rarity, the chips manager gives the icon, and ShowAffectedTurrets
 * handles the turret list.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/RewardContentChipPopUpUI.h"

#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipPopUpUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<RewardContentChipPopUpUI> registration;

void RewardContentChipPopUpUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("icon", icon);
    fields("nameText", nameText);
    fields("descriptionText", descriptionText);
    fields("turretIconsContent", turretIconsContent);
    fields("turretsListPanel", turretsListPanel);
    fields("descriptionPanel", descriptionPanel);
    fields("rarityLabels", rarityLabels);
    fields("turretItemForList", turretItemForList);
}

void RewardContentChipPopUpUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<PopUpParameters>();
    // Without parameters the chip is null and the rarity is its zero value, so the texts below
    // come out empty.
    chip = parameters ? parameters->chip : nullptr;
    rarity = parameters ? parameters->rarity : Chip::RarityType{};

    // The icon depends on the rarity alone, so it is set even without a chip.
    icon->SetSprite(Global::ChipsManager().GetChipUIIconForItemRarity(rarity));
    nameText->SetText(chip ? chip->Name() : "");
    descriptionText->SetText(chip ? chip->GetFormattedDescription(rarity) : "");
    const auto index = static_cast<std::size_t>(rarity);
    if (index < rarityLabels.size()) rarityLabels[index]->SetActive(true);
    ShowAffectedTurrets(chip.Get(), turretItemForList, *turretIconsContent, *turretsListPanel,
                        *descriptionPanel, spawnedTurretItems);
}

}  // namespace Kelvarn::inline UI
