/*
 * Asks the player to confirm the purchase of a chip slot and hands the click on to ChipsManager.
 * The question is written anew on each Show, with the price then set in the chip parameters.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/BuyingNewChipSlotConfirmationPopupUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/ChipSystem/ChipsParamenters.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<BuyingNewChipSlotConfirmationPopupUI> registration;

void BuyingNewChipSlotConfirmationPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("confirmationText", confirmationText);
    fields("confirmButton", confirmButton);
}

void BuyingNewChipSlotConfirmationPopupUI::OnCreate() {
    PopupUI::OnCreate();
    // Registered once, at creation. Each click is one call to BuyExtraChipSlot, and the popup does
    // not hide itself.
    confirmButton->Clicked.Add(this, [] { Global::ChipsManager().BuyExtraChipSlot(); });
}

void BuyingNewChipSlotConfirmationPopupUI::Show(const AnyScreenParameters& parameters) {
    PopupUI::Show(parameters);
    // A price of 50 reads "Spend 50 diamonds to unlock this chip slot?".
    confirmationText->SetText(Format("Spend {0} diamonds to unlock this chip slot?",
                                     Global::ChipsParamenters()->ExtraChipSlotHardPrice));
}

}  // namespace Kelvarn::inline UI
