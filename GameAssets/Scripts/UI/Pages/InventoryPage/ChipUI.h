#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/ChipSystem/ChipConfig.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Chips {

/// One stack of like chips: the chip on the back of its rarity, the slot type it fits, and how many there
/// are. A tap opens the chip's popup; in a merge list that popup only shows the chip.
class ChipUI final : public Component {
public:
    using ClickAction = Callback<std::shared_ptr<Chip>>;

    void Describe(Fields& fields) override;

    void Initialize(std::shared_ptr<Chip> chip, ClickAction onClickAction = {}, int number = 1,
                    bool isInMergeList = false);
    /// Shows its chip again, as things are now.
    void RefreshItem();
    /// A locked cell is shaded and takes no taps.
    void LockItem(bool l);
    void SetEquipAlert(bool equip) { alertPoint->Show(equip); }
    void OpenItemsPopUp(std::shared_ptr<Chip> chip);

    Ref<ButtonUI> Button() const { return button; }
    const std::shared_ptr<Chip>& GetChip() const { return chip; }

private:
    void OnCreate() override;
    void OnClicked();

    Ref<ButtonUI> button;
    Ref<Image> backImage;
    Ref<Image> iconImage;
    Ref<Image> typeIconImage;
    Ref<Label> numberText;
    Ref<SceneObject> lockPanel;
    Ref<AlertDotUI> alertPoint;

    std::shared_ptr<Chip> chip;
    Ref<const ChipConfig> chipConfig;
    ClickAction onClickAction;
    int number = 1;
    bool isInMergeList = false;  // Its lock is left alone, and its popup only shows the chip.
};

}  // namespace Kelvarn::inline Chips
