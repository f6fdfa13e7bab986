#pragma once

#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryItemUI.h"

namespace Kelvarn::inline UI {

class ChipGearButtonScript;

/// The Gear tab: a cell for each item in stock, the rarest first. Of the items worth wearing, the rarest of
/// each slot type wears a dot. It is rebuilt whole on every change of the equipment.
class InStockItemsGridUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shown or not by its opacity and its touches; it stays enabled either way.
    void Show(bool show);
    void SetUpList(const InventoryItems& items);
    void RefreshInStockList();
    void RefreshItemUIsAlerts();

    /// In the order shown.
    const std::vector<Ref<InventoryItemUI>>& ItemUIs() const { return itemUIs; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { RefreshItemUIsAlerts(); }

    Ref<SceneObject> content;
    Template<InventoryItemUI> inventoryItemObject;
    Ref<ChipGearButtonScript> chipGearButtonsManager;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> emptyLabel;  // Shown while the stock is empty.

    std::vector<Ref<InventoryItemUI>> itemUIs;
    InventoryItems currentItems;
};

}  // namespace Kelvarn::inline UI
