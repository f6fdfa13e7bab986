#pragma once

#include "GameAssets/Scripts/ChipSystem/Chip.h"
#include "GameAssets/Scripts/Inventory/InventoryItem.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/PageUI.h"

namespace Kelvarn {
class EquippedItemsGridUI;
}

namespace Kelvarn::inline Chips {
class InStockChipsGridUI;
}

namespace Kelvarn::inline UI {

class InStockItemsGridUI;

/// The lobby page of the hero's equipment: the six worn slots with the hero's totals, and below them the
/// stock, as a grid of gear or a grid of chips. It keeps no state: its views follow the managers.
class InventoryPage final : public PageUI {
public:
    enum class InStockGridType { Gear, Chip };

    void Describe(Fields& fields) override;

    /// Shows one stock grid and hides the other; both stay enabled and keep following their manager.
    void SwitchInStockGrids(InStockGridType gridType);

    Ref<UI::InStockItemsGridUI> InStockItemsGridUI() const { return inStockItemsGridUI; }
    Ref<Chips::InStockChipsGridUI> InStockChipsGridUI() const { return inStockChipsGridUI; }
    Ref<Kelvarn::EquippedItemsGridUI> EquippedItemsGridUI() const { return equippedItemsGridUI; }
    Ref<ButtonUI> FuseButton() const { return fuseButton; }

private:
    void OnCreate() override;

    Ref<UI::InStockItemsGridUI> inStockItemsGridUI;
    Ref<Chips::InStockChipsGridUI> inStockChipsGridUI;
    Ref<Kelvarn::EquippedItemsGridUI> equippedItemsGridUI;
    Ref<ButtonUI> fuseButton;

    InventoryItems inStockItems;
    ChipList inStockChips;
};

}  // namespace Kelvarn::inline UI
