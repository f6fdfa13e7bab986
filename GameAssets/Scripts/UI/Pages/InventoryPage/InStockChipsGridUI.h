#pragma once

#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipUI.h"

namespace Kelvarn::inline UI {
class ChipGearButtonScript;
}

namespace Kelvarn::inline Chips {

/// Chips of one config and one rarity, shown as one cell.
struct ChipStack {
    std::shared_ptr<Chip> chip;  // The first of them.
    int count = 0;
};

/// Stacks the chips in the order of their first appearance, the rarest stacks first; empty entries drop out.
std::vector<ChipStack> StackChips(const ChipList& chips);

/// The Chip tab: a cell for each stack of like chips in stock, the rarest first, with a dot on each chip
/// that is a plain gain to socket. It is rebuilt whole on every change of the chips.
class InStockChipsGridUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shown or not by its opacity and its touches; it stays enabled either way.
    void Show(bool show);
    void SetUpList(const ChipList& chips);
    void RefreshInStockList();
    void RefreshChipAlerts();

    /// In the order shown.
    const std::vector<Ref<ChipUI>>& ChipUIs() const { return chipUIs; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> content;
    Template<ChipUI> inventoryItemObject;
    Ref<UI::ChipGearButtonScript> chipGearButtonsManager;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> emptyLabel;  // Shown while the stock is empty.

    std::vector<Ref<ChipUI>> chipUIs;
    ChipList currentChips;
};

}  // namespace Kelvarn::inline Chips
