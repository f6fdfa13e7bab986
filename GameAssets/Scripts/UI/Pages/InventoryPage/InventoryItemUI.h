#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/Inventory/InventoryItem.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// One piece of equipment in a grid: its picture on the slab of its rarity, its slot type and its level. What
/// a tap does is its owner's choice; the stock grid opens the item's popup.
class InventoryItemUI final : public Component {
public:
    using ClickAction = Callback<std::shared_ptr<InventoryItem>>;

    void Describe(Fields& fields) override;

    void Initialize(std::shared_ptr<InventoryItem> item, ClickAction onClickAction = {});
    /// Shows its item again, as it is now.
    void RefreshItem();
    /// A locked cell is shaded and takes no taps.
    void LockItem(bool l);
    void SetEquipAlert(bool equip) { alertPoint->Show(equip); }
    void OpenItemsPopUp(std::shared_ptr<InventoryItem> item);

    Ref<ButtonUI> Button() const { return button; }
    const std::shared_ptr<InventoryItem>& Item() const { return inventoryItem; }

private:
    void OnCreate() override;
    void OnClicked();

    Ref<ButtonUI> button;
    Ref<Image> backImage;
    std::vector<Ref<const Sprite>> rarityBackImages;  // By rarity.
    Ref<Image> iconImage;
    Ref<Image> typeIconImage;
    Ref<Label> levelText;
    Ref<SceneObject> lockPanel;
    Ref<AlertDotUI> alertPoint;

    std::shared_ptr<InventoryItem> inventoryItem;
    Ref<const InventoryItemConfig> itemConfig;
    ClickAction onClickAction;
};

}  // namespace Kelvarn::inline UI
