#pragma once

#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/EliteMode/ModeButton.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryPage.h"

namespace Kelvarn::inline UI {

/// The Gear and Chip tabs over the stock. Each switches the page to its grid, also when it is chosen
/// already, and wears the dot that its grid sets.
class ChipGearButtonScript final : public Component {
public:
    void Describe(Fields& fields) override;

    void TurnAlert(InventoryPage::InStockGridType page, bool turn);

private:
    void OnCreate() override;
    void ShowGrid(InventoryPage::InStockGridType gridType);

    Ref<Modes::ModeButton> chipButton;
    Ref<Modes::ModeButton> gearButton;
    Ref<AlertDotUI> chipButtonAlert;
    Ref<AlertDotUI> gearButtonAlert;
    Ref<InventoryPage> inventoryPage;
};

}  // namespace Kelvarn::inline UI
