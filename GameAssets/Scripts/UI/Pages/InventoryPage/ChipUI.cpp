/*
 * Shows a stack of like chips as one cell and opens the chip popup on a tap. Initialize stores all
 * its arguments before it draws, which lets RefreshItem replay them when the popup reports a
 * change.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipPopUpUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Chips {

const ComponentRegistration<ChipUI> registration;

void ChipUI::Describe(Fields& fields) {
    fields("button", button);
    fields("backImage", backImage);
    fields("iconImage", iconImage);
    fields("typeIconImage", typeIconImage);
    fields("numberText", numberText);
    fields("lockPanel", lockPanel);
    fields("alertPoint", alertPoint);
}

void ChipUI::OnCreate() {
    button->Clicked.Add(this, &ChipUI::OnClicked);
}

void ChipUI::Initialize(std::shared_ptr<Chip> newChip, ClickAction action, int newNumber, bool inMergeList) {
    chip = std::move(newChip);
    onClickAction = std::move(action);
    number = newNumber;
    isInMergeList = inMergeList;
    chipConfig = chip ? chip->GetChipConfig() : nullptr;
    // A null chip is stored, but the pictures and the number are not touched.
    if (!chip) return;

    ChipsManager& chips = Global::ChipsManager();
    typeIconImage->SetSprite(chips.GetIconForItemType(chip->ChipSlot));
    backImage->SetSprite(chips.GetChipUIBackSpriteForItemRarity(chip->Rarity));
    iconImage->SetSprite(chips.GetChipUIIconForItemRarity(chip->Rarity));
    // Only a look: a chip that cannot go in now still opens its popup.
    if (!isInMergeList) lockPanel->SetActive(!chips.IsChipCanBeEquipped(*chip));
    numberText->SetText(Format("{0}", number));
}

void ChipUI::RefreshItem() {
    // Initialize takes the chip and the callback by value, so it moves from copies and the fields
    // lose nothing.
    Initialize(chip, onClickAction, number, isInMergeList);
}

// Unlike the lock look that Initialize sets, this one also switches the button.
void ChipUI::LockItem(bool l) {
    lockPanel->SetActive(l);
    button->SetInteractable(!l);
}

void ChipUI::OnClicked() {
    OpenItemsPopUp(chip);
    // The action is optional and comes on top of the popup, which opens with or without it.
    if (onClickAction) onClickAction(chip);
}

void ChipUI::OpenItemsPopUp(std::shared_ptr<Chip> shown) {
    UI::ChipPopUpUI::PopUpParameters parameters;
    parameters.chip = std::move(shown);
    // Once Embed has put the chip in, this asks the manager anew whether the chip can be equipped
    // and so updates the lock.
    parameters.onChange = Callback<>(this, &ChipUI::RefreshItem);
    parameters.isJustLookPopUp = isInMergeList;
    Global::UIController()->ShowScreen<UI::ChipPopUpUI>(parameters);
}

}  // namespace Kelvarn::inline Chips
