#pragma once

#include "GameAssets/Scripts/ChipSystem/ChipConfig.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/TurretItemUI_ForChipPopUp.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI {

/// What a chip that is offered as a reward does, and which turrets it helps. It only shows.
class RewardContentChipPopUpUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {
        Ref<const ChipConfig> chip;
        Chip::RarityType rarity{};
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

private:
    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<SceneObject> turretIconsContent;
    Ref<SceneObject> turretsListPanel;
    Ref<Rect> descriptionPanel;
    std::vector<Ref<SceneObject>> rarityLabels;  // By rarity.
    Template<TurretItemUI_ForChipPopUp> turretItemForList;

    Ref<const ChipConfig> chip;
    Chip::RarityType rarity{};
    std::vector<Ref<TurretItemUI_ForChipPopUp>> spawnedTurretItems;
    std::optional<PopUpParameters> parameters;
};

}  // namespace Kelvarn::inline UI
