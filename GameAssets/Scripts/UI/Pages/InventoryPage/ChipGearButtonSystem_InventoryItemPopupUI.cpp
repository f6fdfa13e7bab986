/*
 * Turns a tab click into a page change: the click handlers call Open, which has the popup turn its
 * page, remembers that page and lights the tab that matches it.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipGearButtonSystem_InventoryItemPopupUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<ChipGearButtonSystem_InventoryItemPopupUI> registration;

void ChipGearButtonSystem_InventoryItemPopupUI::Describe(Fields& fields) {
    fields("popupUI", popupUI);
    fields("chipButton", chipButton);
    fields("gearButton", gearButton);
    fields("onOpenPage", onOpenPage);
}

void ChipGearButtonSystem_InventoryItemPopupUI::OnCreate() {
    chipButton->Clicked.Add(this, [this] { Open(Pages::Chip); });
    gearButton->Clicked.Add(this, [this] { Open(Pages::Gear); });
}

void ChipGearButtonSystem_InventoryItemPopupUI::Open(Pages page) {
    popupUI->TurnNeededPage(page);
    onOpenPage = page;
    // Both tabs are set from the one stored page, so a click on one also puts out the other.
    chipButton->SetActive(onOpenPage == Pages::Chip);
    gearButton->SetActive(onOpenPage == Pages::Gear);
}

}  // namespace Kelvarn::inline UI
