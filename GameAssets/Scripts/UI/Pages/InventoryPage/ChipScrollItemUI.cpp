/*
 * Draws a chip socket and takes the chip out of it. SetUp stores the chip and the callback, then
 * lends its widgets to ShowSocket, a free function that the rows of the chip popup use as well, so
 * both kinds of row follow the same rules. The remove button unequips through the manager and then
 * reports through the callback; the unlock button opens the purchase confirmation.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipScrollItemUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/ChipSystem/ChipConfig.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/ChipSystem/ChipsParamenters.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/BuyingNewChipSlotConfirmationPopupUI.h"
#include "GameAssets/Scripts/UI/PriceColor.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<ChipScrollItemUI> registration;

void ShowSocket(const SocketLook& look, const std::shared_ptr<Chip>& chip, bool requiresBuying) {
    // requiresBuying counts only without a chip. Null with true is locked, null with false is
    // empty, and a chip of ID 0 is empty either way.
    const bool isLocked = !chip && requiresBuying;
    const bool isEmpty = !isLocked && IsEmptySocket(chip);
    look.requiresBuyingPanel.SetActive(isLocked);
    look.emptyPanel.SetActive(isEmpty);
    look.filledPanel.SetActive(!isLocked && !isEmpty);
    // The price label is optional; a row without one still shows its locked panel.
    if (isLocked && look.unlockPriceText) {
        const int price = Global::ChipsParamenters()->ExtraChipSlotHardPrice;
        look.unlockPriceText->SetText(Format("{0}", price));
        ColorPrice(*look.unlockPriceText, price, GetAmount(ECurrencyType::Hard));
    }
    // Past this line the chip is not null and its ID is not 0, so it can be read freely.
    if (isLocked || isEmpty) return;

    const ChipsManager& chips = Global::ChipsManager();
    look.iconBackImage.SetSprite(chips.GetChipUIBackSpriteForItemRarity(chip->Rarity));
    look.iconImage.SetSprite(chips.GetChipUIIconForItemRarity(chip->Rarity));
    const Ref<const ChipConfig> config = chip->GetChipConfig();
    look.description.SetText(config ? config->GetFormattedDescription(chip->Rarity) : "");
}

void ChipScrollItemUI::Describe(Fields& fields) {
    fields("iconBackImage", iconBackImage);
    fields("iconImage", iconImage);
    fields("description", description);
    fields("emptyPanel", emptyPanel);
    fields("filledPanel", filledPanel);
    fields("requiresBuyingPanel", requiresBuyingPanel);
    fields("removeButton", removeButton);
    fields("unlockButton", unlockButton);
    fields("unlockPriceText", unlockPriceText, Optional);
}

void ChipScrollItemUI::OnCreate() {
    removeButton->Clicked.Add(this, &ChipScrollItemUI::RemoveChip);
    unlockButton->Clicked.Add(
        this, [] { Global::UIController()->ShowScreen<BuyingNewChipSlotConfirmationPopupUI>(); });
}

void ChipScrollItemUI::SetUp(std::shared_ptr<Chip> newChip, Callback<> action, bool requiresBuying) {
    chip = std::move(newChip);
    onChangeAction = std::move(action);
    // SocketLook only borrows the widgets for this call. The price label goes in as a pointer
    // because it may be null, the others as references because they must exist.
    ShowSocket({*iconBackImage, *iconImage, *description, *emptyPanel, *filledPanel, *requiresBuyingPanel,
                unlockPriceText.Get()},
               chip, requiresBuying);
}

void ChipScrollItemUI::RemoveChip() {
    if (IsEmptySocket(chip)) return;
    // The row keeps its chip and its look here; redrawing is left to the receiver of the callback,
    // which runs after the chip is out.
    Global::ChipsManager().UnequipChip(*chip);
    onChangeAction();
}

}  // namespace Kelvarn::inline UI
