#pragma once

#include "GameAssets/Scripts/ChipSystem/Chip.h"
#include "GameAssets/Scripts/Inventory/InventoryItem.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipScrollItemUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// One piece of equipment, or one empty slot: its level, its stat now and after the next upgrade and the
/// price of that upgrade on one page, and the chip sockets of its slot type on the other.
class InventoryItemPopupUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {
        std::shared_ptr<InventoryItem> item;  // None for an empty slot.
        Callback<> onChange;                  // After each upgrade.
        ItemTypes type = ItemTypes::Helmet;   // The slot's, when it is empty.
    };

    enum class Pages { Chip, Gear };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    void TurnNeededPage(Pages page);
    void SetUpChipScroll();
    void RefreshChipScroll();
    void RefreshPopUp();

    void EquipUnEquipItem();
    void UpgradeItem();
    /// For developers: the next level without paying for it.
    void UpgradeItem_ForFree();

    bool IsEnoughCurrency() const;
    bool IsEnoughBlueprints() const;

    Ref<ButtonUI> EquipButton() const { return equipButton; }
    Ref<ButtonUI> UpgradeButton() const { return upgradeButton; }
    const std::vector<Ref<ChipScrollItemUI>>& ChipScrollItems() const { return chipScrollItems; }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void ShowItem(const InventoryItem& shown);
    /// After either upgrade: the owner hears of it, the popup shows the new level, and the sound plays.
    void ShowUpgrade();

    Ref<SceneObject> pricesContainer;
    Ref<Image> itemIconImage;
    Ref<Image> itemCharacteristicsIconImage;
    Ref<Label> titleText;
    Ref<Label> levelText;
    Ref<Label> characteristicsUpdateTextFrom;
    Ref<SceneObject> arrow;
    Ref<Label> characteristicsUpdateTextTo;
    Ref<Label> equipButtonText;
    Ref<Label> upgradeButtonText;
    Ref<Label> itemCharacteristicsText;
    std::vector<Ref<SceneObject>> rarities;  // By rarity.
    Ref<SceneObject> itemInfoHeader;
    Ref<Label> mainCurrencyText;
    Ref<Image> itemBlueprintImage;
    Ref<Label> itemBlueprintsCurrentText;
    Ref<Label> itemBlueprintsPriceText;
    Ref<ButtonUI> equipButton;
    Ref<ButtonUI> upgradeButton;
    std::vector<Ref<const Sprite>> characteristicsSprites;  // Attack, then Health.
    std::vector<std::string> characteristicsTextStrings;    // The same.
    Ref<SceneObject> chipPage;
    Ref<SceneObject> gearPage;
    Template<ChipScrollItemUI> chipScrollItem;
    Ref<SceneObject> chipsContent;
    Ref<SceneObject> filledPage;
    Ref<SceneObject> emptyPage;
    Ref<Image> slotTypeIcon;

    std::shared_ptr<InventoryItem> item;
    Ref<const InventoryItemConfig> inventoryItemConfig;
    std::optional<PopUpParameters> parameters;
    Callback<> onChangeAction;
    std::vector<Ref<ChipScrollItemUI>> chipScrollItems;
    ChipList equippedChips;
    ItemTypes curItemSlotType = ItemTypes::Helmet;
};

}  // namespace Kelvarn::inline UI::inline Screens
