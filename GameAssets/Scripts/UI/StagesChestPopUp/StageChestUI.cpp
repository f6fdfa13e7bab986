/*
 * Shows one chest in the state its container hands it and answers taps on it. SetUpChest has to
 * run before the first tap, since it supplies the container and the rewards that the tap uses. A
 * tap on a ready chest goes to the container, while OpenChest records and redraws this one alone.
 */
#include "GameAssets/Scripts/UI/StagesChestPopUp/StageChestUI.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StageContainerChestsUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<StageChestUI> registration;

void StageChestUI::Describe(Fields& fields) {
    fields("chestType", chestType);
    fields("chestButton", chestButton);
    fields("chestIcon_Closed", chestIcon_Closed);
    fields("chestIcon_Opened", chestIcon_Opened);
    fields("highlightIcon", highlightIcon);
    fields("vfx", vfx);
    fields("chestRewardPanel", chestRewardPanel);
}

void StageChestUI::OnCreate() {
    chestButton->Clicked.Add(this, &StageChestUI::OnClicked);
}

void StageChestUI::SetUpChest(int newStageNumber, bool isOpen, bool isAvailable, bool elite,
                              StageContainerChestsUI& container) {
    stageNumber = newStageNumber;
    isChestOpen = isOpen;
    isChestAvailable = isAvailable;
    isElite = elite;
    stageContainerChests = &container;
    rewards = Global::StagesChestsManager().GetChestReward(stageNumber, chestType, isElite);

    chestIcon_Closed->Object().SetActive(!isChestOpen);
    chestIcon_Opened->Object().SetActive(isChestOpen);
    // Ready means available and not yet opened, the same test that OnClicked and OpenChest make.
    const bool isReady = isChestAvailable && !isChestOpen;
    highlightIcon->Object().SetActive(isReady);
    vfx->SetActive(isReady);
}

std::vector<Reward> StageChestUI::OpenChest() {
    // A second call gives an empty list, so one chest does not hand out its rewards twice.
    if (isChestOpen || !isChestAvailable) return {};
    Global::StagesChestsManager().OpenChest(stageNumber, chestType, isElite);
    // Running the set-up again with the open flag swaps the icons, ends the glow and fetches the
    // rewards anew before they are returned.
    SetUpChest(stageNumber, true, isChestAvailable, isElite, *stageContainerChests);
    return rewards;
}

void StageChestUI::OnClicked() {
    if (isChestAvailable && !isChestOpen) {
        stageContainerChests->OpenAllAvailableStageChests();
    } else {
        chestRewardPanel->Show(rewards);
    }
}

}  // namespace Kelvarn::inline UI
