/*
 * Runs one socket row of the chip popup: it draws the socket, offers it as a choice and blinks it
 * as a refusal. SetUp leaves the row untappable; the popup later calls SetClickable on the rows
 * that may give way, and a tap then hands the row's chip to the popup's ReplaceChip. Blinking is
 * independent of this and has its own guard, canBlink.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipScrollItem_ChipPopUpUI.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/BuyingNewChipSlotConfirmationPopupUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipPopUpUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipScrollItemUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

namespace {

const ComponentRegistration<ChipScrollItem_ChipPopUpUI> registration;

// Three blinks: each a rise and a fall.
constexpr float BlinkHalf = 1.0f / 3;
constexpr int BlinkHalves = 6;

}  // namespace

void ChipScrollItem_ChipPopUpUI::Describe(Fields& fields) {
    fields("button", button);
    fields("iconBackImage", iconBackImage);
    fields("iconImage", iconImage);
    fields("description", description);
    fields("canvasGroup", canvasGroup, Optional);
    fields("emptyPanel", emptyPanel);
    fields("filledPanel", filledPanel);
    fields("requiresBuingPanel", requiresBuingPanel);
    fields("highlightPanel", highlightPanel);
    fields("unlockButton", unlockButton);
    fields("unlockPriceText", unlockPriceText, Optional);
}

void ChipScrollItem_ChipPopUpUI::OnCreate() {
    button->Clicked.Add(this, &ChipScrollItem_ChipPopUpUI::OnClicked);
    unlockButton->Clicked.Add(
        this, [] { Global::UIController()->ShowScreen<BuyingNewChipSlotConfirmationPopupUI>(); });
}

void ChipScrollItem_ChipPopUpUI::SetUp(std::shared_ptr<Chip> newChip, Ref<ChipPopUpUI> popup,
                                       bool newRequiresBuying) {
    chip = std::move(newChip);
    chipPopUpUI = popup;
    requiresBuying = newRequiresBuying;
    ShowSocket({*iconBackImage, *iconImage, *description, *emptyPanel, *filledPanel, *requiresBuingPanel,
                unlockPriceText.Get()},
               chip, requiresBuying);
    // A row that is set up again loses any earlier highlight and takes no taps until the popup
    // asks for a choice.
    SetClickable(false);
}

void ChipScrollItem_ChipPopUpUI::SetClickable(bool value) {
    isClickable = value;
    button->SetInteractable(value);
    highlightPanel->SetActive(value);
}

void ChipScrollItem_ChipPopUpUI::OnClicked() {
    // The flag is tested here as well as set on the button, and a row that was given no popup
    // ignores the tap.
    if (isClickable && chipPopUpUI) chipPopUpUI->ReplaceChip(chip);
}

void ChipScrollItem_ChipPopUpUI::RedBlinkStart() {
    // canBlink stays false until the fade completes, so a second request neither restarts it nor
    // lays another over it. A row without a canvas group does not blink.
    if (!canvasGroup || !canBlink) return;
    canBlink = false;
    canvasGroup->SetAlpha(0);
    // The loops count halves: alpha goes 0 to 1, back to 0, and so on. Six halves of 1/3 take 2 in
    // all, and the even count ends at 0.
    Tweens::Fade(*canvasGroup, 1, BlinkHalf)
        .SetEase(Ease::InOutSine)
        .SetLoops(BlinkHalves, Loop::Yoyo)
        .OnComplete(this, [this] {
            canvasGroup->SetAlpha(0);
            canBlink = true;
        });
}

}  // namespace Kelvarn::inline UI
