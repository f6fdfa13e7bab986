/*
 * Ends a stage with its win or defeat state and the rewards it was given. Show keeps the record
 * and the spawned cells, because the rewarded button later pays out that same list and marks those
 * cells as doubled. Continuing hides the screen and loads the main menu.
 */
#include "GameAssets/Scripts/UI/Screens/LevelCompletedScreenUI.h"

#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<LevelCompletedScreenUI> registration;

void LevelCompletedScreenUI::Describe(Fields& fields) {
    fields("winState", winState);
    fields("defeatState", defeatState);
    fields("continueButton", continueButton);
    fields("rewardsGroup", rewardsGroup);
    fields("rewardedButton", rewardedButton);
    fields("rewardsPanel", rewardsPanel, Optional);
}

void LevelCompletedScreenUI::OnCreate() {
    ScreenUI::OnCreate();
    rewardedButton->Rewarded.Add(this, &LevelCompletedScreenUI::OnRewarded);
    continueButton->Clicked.Add(this, &LevelCompletedScreenUI::OnContinue);
}

void LevelCompletedScreenUI::Show(const AnyScreenParameters& given) {
    ScreenUI::Show(given);
    parameters = given.As<Parameters>().value_or(Parameters{});
    winState->SetActive(parameters.Success);
    defeatState->SetActive(!parameters.Success);
    RewardContentUI::AddCells(parameters.Rewards, rewardsGroup->Object(), spawnedRewards);
    // With no rewards there is nothing to double, so the offer is not made.
    rewardedButton->Object().SetActive(!parameters.Rewards.empty());
    if (rewardsPanel) rewardsPanel->SetActive(!parameters.Rewards.empty());
}

void LevelCompletedScreenUI::OnRewarded() {
    RewardExtensions::Receive(parameters.Rewards);
    // Taken away once used, so that the same list is not offered again before the next Show.
    rewardedButton->Object().SetActive(false);
    for (const Ref<RewardContentUI>& cell : spawnedRewards) {
        if (cell) cell->SetDoubleState();
    }
}

void LevelCompletedScreenUI::OnContinue() {
    Hide();
    Global::GameController()->LoadMainMenu();
}

}  // namespace Kelvarn::inline UI::inline Screens
