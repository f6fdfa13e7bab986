#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/Inventory/InventoryItem.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn {
class StarsPanel_EquippedItemUI;
}

namespace Kelvarn::inline UI {

/// One worn slot: the item of its type on the slab of its rarity, its level, a star for each socketed chip
/// and a dot while it can be upgraded; or, with nothing worn, the faint mark of its type. A tap opens the
/// item's popup, or the popup of the empty slot.
class EquippedItemUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUp(std::shared_ptr<InventoryItem> inventoryItem = nullptr);
    /// Shows its item again, as it is now.
    void RefreshItem() { SetUp(inventoryItem); }

    ItemTypes ItemType() const { return itemType; }
    bool IsEquipped() const { return isEquipped; }
    const std::shared_ptr<InventoryItem>& Item() const { return inventoryItem; }
    Ref<ButtonUI> Button() const { return button; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshAlert();
    void RefreshStars();
    void OpenPopUp();

    ItemTypes itemType{};
    Ref<SceneObject> backgroundSlot;
    Ref<ButtonUI> button;
    Ref<SceneObject> itemInfoPanel;
    Ref<Image> iconImage;
    Ref<Label> levelText;
    Ref<AlertDotUI> alertPoint;
    Ref<SceneObject> emptyBackground;
    std::vector<Ref<SceneObject>> backgrounds;  // By rarity.
    Ref<StarsPanel_EquippedItemUI> starsPanel;

    bool isEquipped = false;
    std::shared_ptr<InventoryItem> inventoryItem;
    Ref<const InventoryItemConfig> itemConfig;
};

}  // namespace Kelvarn::inline UI
