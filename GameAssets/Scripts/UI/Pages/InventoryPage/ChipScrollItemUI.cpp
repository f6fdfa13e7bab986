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

void ShowSocketPrice(Label& text) {
    const int price = Global::ChipsParamenters()->ExtraChipSlotHardPrice;
    text.SetText(Format("{0}", price));
    ColorPrice(text, price, GetAmount(ECurrencyType::Hard));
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
    const bool isLocked = !chip && requiresBuying;
    const bool isEmpty = !isLocked && IsEmptySocket(chip);
    requiresBuyingPanel->SetActive(isLocked);
    if (isLocked && unlockPriceText) ShowSocketPrice(*unlockPriceText);
    emptyPanel->SetActive(isEmpty);
    filledPanel->SetActive(!isLocked && !isEmpty);
    if (isLocked || isEmpty) return;

    const ChipsManager& chips = Global::ChipsManager();
    iconBackImage->SetSprite(chips.GetChipUIBackSpriteForItemRarity(chip->Rarity));
    iconImage->SetSprite(chips.GetChipUIIconForItemRarity(chip->Rarity));
    const Ref<const ChipConfig> config = chip->GetChipConfig();
    description->SetText(config ? config->GetFormattedDescription(chip->Rarity) : "");
}

void ChipScrollItemUI::RemoveChip() {
    if (IsEmptySocket(chip)) return;
    Global::ChipsManager().UnequipChip(*chip);
    onChangeAction();
}

}  // namespace Kelvarn::inline UI
