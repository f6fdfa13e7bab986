/*
 * Fills one row of the chests popup from a stage's chest record, the save's progress and the grade
 * the stage was cleared with. SetUp has to run before a tap is handled, since both click handlers
 * read the record it stores and OnClicked also uses the popup it keeps. A tap lights this row and
 * then hands the stage to the popup, which puts out the row chosen before. The three chests share
 * one stage and mode, but each gets its own opened flag and its own condition for being ready.
 */
#include "GameAssets/Scripts/UI/StagesChestPopUp/StageContainerChestsUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Levels/LevelsManager.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/Screens/EnemiesInfoPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StagesChestsPopUpUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<StageContainerChestsUI> registration;

void StageContainerChestsUI::Describe(Fields& fields) {
    fields("containerButton", containerButton);
    fields("infoButton", infoButton);
    fields("titleText", titleText);
    fields("justChest", justChest);
    fields("halfHealthChest", halfHealthChest);
    fields("fullHealthChest", fullHealthChest);
    fields("highlightImage", highlightImage);
    fields("clearAtHPPanel", clearAtHPPanel);
    fields("clearAtHPText", clearAtHPText);
    fields("perfectlyClearPanel", perfectlyClearPanel);
    fields("levelPlanetIconRotator", levelPlanetIconRotator);
}

void StageContainerChestsUI::OnCreate() {
    containerButton->Clicked.Add(this, &StageContainerChestsUI::OnClicked);
    infoButton->Clicked.Add(this, &StageContainerChestsUI::OnInfoClicked);
}

void StageContainerChestsUI::SetUp(StagesChestsData::StageChestsData newData, bool elite,
                                   StagesChestsPopUpUI& popup) {
    using enum LevelsData::CompleteLevelType;
    stageData = newData;
    isElite = elite;
    stagesChestsPopUp = &popup;
    const int stage = stageData.StageNumber;
    titleText->SetText(Format("{0} Stage {1}", isElite ? "Elite" : "Normal", stage));

    LevelsManager& levels = Global::LevelsManager();
    // The save holds a count, so with 7 levels completed stage 7 is cleared and stage 8 is not.
    const bool isCleared = stage <= Global::SavesManager().CompletedLevelsOf(isElite);
    // The grade is asked for only when the stage is cleared. The fallback value is never shown,
    // because each later use of it also depends on isCleared.
    const LevelsData::CompleteLevelType grade =
        isCleared ? levels.CheckTypeOfCompleteness(stage, isElite) : Cleared;
    justChest->SetUpChest(stage, stageData.JustChestOpened, isCleared, isElite, *this);
    // Any grade above a plain clear will do here, so a perfect clear makes this chest ready as
    // well as the full health one.
    halfHealthChest->SetUpChest(stage, stageData.HalfHealthChestOpened, isCleared && grade != Cleared,
                                isElite, *this);
    fullHealthChest->SetUpChest(stage, stageData.FullHealthChestOpened, isCleared && grade == Perfectly,
                                isElite, *this);

    if (isCleared) {
        clearAtHPPanel->SetActive(grade != Perfectly);
        perfectlyClearPanel->SetActive(grade == Perfectly);
        // The cast drops the fraction instead of rounding, so a stored 0.756 is shown as 75.
        const int percent = static_cast<int>(levels.GetClearHP(stage, isElite) * 100);
        clearAtHPText->SetText(Format("Clear at {0}% HP", percent));
    }
    levelPlanetIconRotator->SetUpNewIcon(GameController::GetExactLevelPlanetIcon(stage, isElite));
}

void StageContainerChestsUI::OnClicked() {
    ChooseContainer(true);
    stagesChestsPopUp->ChooseNewStageToReplay(stageData.StageNumber, *this);
}

void StageContainerChestsUI::OnInfoClicked() {
    Global::UIController()->ShowScreen<EnemiesInfoPopupUI>(
        EnemiesInfoPopupUI::Parameters{.StageNumber = stageData.StageNumber});
}

void StageContainerChestsUI::OpenAllAvailableStageChests() {
    std::vector<Reward> opened;
    for (const Ref<StageChestUI>& chest : {justChest, halfHealthChest, fullHealthChest}) {
        const std::vector<Reward> rewards = chest->OpenChest();
        opened.insert(opened.end(), rewards.begin(), rewards.end());
    }
    // The converted list is both granted and shown, so the popup names exactly what was received.
    const std::vector<Reward> granted = ConvertRewards(opened);
    Receive(granted);
    Global::UIController()->ShowScreen<RewardsPopupUI>(RewardsPopupUI::PopUpParameters{.Rewards = granted});
    // Raised once for the whole row, after the rewards are received, so listeners run with the
    // grant already made.
    EventBus::StageChestOpened.Raise();
}

}  // namespace Kelvarn::inline UI
