#pragma once

#include "GameAssets/Scripts/ChipSystem/Chip.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipScrollItem_ChipPopUpUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/MessagePanel_ChipPopUpUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/TurretItemUI_ForChipPopUp.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI {

/// Builds the list of turret pictures that a chip helps. Without any, the list goes and the description
/// takes its room.
void ShowAffectedTurrets(const ChipConfig* config, Template<TurretItemUI_ForChipPopUp> cell,
                         SceneObject& content, SceneObject& listPanel, Rect& descriptionPanel,
                         std::vector<Ref<TurretItemUI_ForChipPopUp>>& cells);

/// One chip: what it does, which turrets it helps, and the sockets of its slot type, where Embed puts it.
class ChipPopUpUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {
        std::shared_ptr<Chip> chip;
        Callback<> onChange;           // After the chip went straight into a socket.
        bool isJustLookPopUp = false;  // Without the Embed button.
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    /// Sockets the chip: at once when that is a plain gain, else by asking which chip to give up, and not
    /// at all when an equal or better copy is socketed already.
    void EquipChip();

    /// Gives up the chip of that socket for this one, and closes.
    void ReplaceChip(const std::shared_ptr<Chip>& socketed);

    const std::shared_ptr<Chip>& GetChip() const { return chip; }
    Ref<ButtonUI> EmbedButton() const { return embedButton; }
    const std::vector<Ref<ChipScrollItem_ChipPopUpUI>>& ChipScrollItems() const { return chipScrollItems; }

protected:
    void OnCreate() override;

private:
    void SetUp();

    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<SceneObject> selectChipNoticePanel;
    Ref<SceneObject> turretIconsContent;
    Ref<SceneObject> turretsListPanel;
    Ref<Rect> descriptionPanel;
    Ref<ButtonUI> closeButton;
    Ref<ButtonUI> embedButton;
    std::vector<Ref<SceneObject>> rarityLabels;  // By rarity.
    Template<TurretItemUI_ForChipPopUp> turretItemForList;
    Template<ChipScrollItem_ChipPopUpUI> chipScrollItem;
    Ref<SceneObject> chipsContent;
    Ref<MessagePanel_ChipPopUpUI> messagePanel;

    std::shared_ptr<Chip> chip;
    std::vector<Ref<TurretItemUI_ForChipPopUp>> spawnedTurretItems;
    std::optional<PopUpParameters> parameters;
    Callback<> onChangeAction;
    std::vector<Ref<ChipScrollItem_ChipPopUpUI>> chipScrollItems;
    bool canBeEquipped = false;
    bool isSlotFullOfChips = false;
    std::shared_ptr<Chip> chipToReplace;  // Nothing sets it.
};

}  // namespace Kelvarn::inline UI
