/*
 * Switches the inventory page between its chip and gear grids and sets the two buttons to match.
 * The alert dots are independent of that choice and change only through TurnAlert.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipGearButtonScript.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<ChipGearButtonScript> registration;

void ChipGearButtonScript::Describe(Fields& fields) {
    fields("chipButton", chipButton);
    fields("gearButton", gearButton);
    fields("chipButtonAlert", chipButtonAlert);
    fields("gearButtonAlert", gearButtonAlert);
}

void ChipGearButtonScript::OnCreate() {
    // Looked up once among the parents, so this component belongs below an InventoryPage. Without
    // one, ShowGrid still sets the buttons.
    inventoryPage = Object().FindInParents<InventoryPage>();
    chipButton->Clicked.Add(this, [this] { ShowGrid(InventoryPage::InStockGridType::Chip); });
    gearButton->Clicked.Add(this, [this] { ShowGrid(InventoryPage::InStockGridType::Gear); });
}

void ChipGearButtonScript::ShowGrid(InventoryPage::InStockGridType gridType) {
    if (inventoryPage) inventoryPage->SwitchInStockGrids(gridType);
    // Both buttons are set from the same value, so they are never active together.
    chipButton->SetActive(gridType == InventoryPage::InStockGridType::Chip);
    gearButton->SetActive(gridType == InventoryPage::InStockGridType::Gear);
}

// Any type but Gear goes to the chip button's dot.
void ChipGearButtonScript::TurnAlert(InventoryPage::InStockGridType page, bool turn) {
    (page == InventoryPage::InStockGridType::Gear ? gearButtonAlert : chipButtonAlert)->Show(turn);
}

}  // namespace Kelvarn::inline UI
