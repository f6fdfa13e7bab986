/*
 * Shows one daily quest and lets the player claim it. SetQuest must come first, as it finds the
 * tracker that updates and claims go through. The row listens only to its button, so later
 * progress appears when UpdateProgress is called. A claim goes to the tracker, then to the rewards
 * popup, and ends in a redraw of the row.
 */
#include "GameAssets/Scripts/DailyQuests/DailyQuestContentUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardContents/RewardContentUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline DailyQuests {

const ComponentRegistration<DailyQuestContentUI> registration;

void DailyQuestContentUI::Describe(Fields& fields) {
    fields("rewardRoot", rewardRoot);
    fields("descriptionText", descriptionText);
    fields("progressBar", progressBar);
    fields("progressText", progressText);
    fields("progressTextFormat", progressTextFormat);
    fields("claimButtonPivot", claimButtonPivot);
    fields("claimButton", claimButton);
    fields("completedStateObject", completedStateObject);
}

void DailyQuestContentUI::SetQuest(const DailyQuestConfig& quest) {
    questTracker = Global::DailyQuestsManager().GetDailyQuestTracker(quest);
    SetReward(quest.Reward());
    descriptionText->SetText(quest.Description());
    claimButton->Clicked.Add(this, &DailyQuestContentUI::OnClaimClicked);
    UpdateProgress();
}

void DailyQuestContentUI::SetReward(const Reward& reward) {
    // The card lives under the row and goes with it.
    std::vector<Ref<RewardContentUI>> cards;
    RewardContentUI::AddCells({reward}, *rewardRoot, cards);
}

void DailyQuestContentUI::UpdateProgress() {
    const bool isClaimed = questTracker->IsClaimed();
    claimButton->Object().SetActive(!isClaimed);
    progressText->Object().SetActive(!isClaimed);
    completedStateObject->SetActive(isClaimed);
    // A claimed quest gets a full bar whatever its saved count, and its hidden text and button
    // need no update.
    if (isClaimed) {
        progressBar->SetValue(1);
        return;
    }

    int current = 0;
    int target = 0;
    questTracker->GetProgress(current, target);
    claimButton->SetInteractable(questTracker->IsReadyToClaim());
    // Divided as floats: 3 of 10 fills 0.3 of the bar, where whole numbers would give 0. The
    // quest's config requires a target above 0.
    progressBar->SetValue(static_cast<float>(current) / static_cast<float>(target));
    progressText->SetText(Format(progressTextFormat, current, target));
}

void DailyQuestContentUI::SetActiveClaimButton(bool value) {
    // UpdateProgress switches the button's own object and not this pivot, so a later update leaves
    // the choice made here alone.
    claimButtonPivot->SetActive(value);
}

void DailyQuestContentUI::OnClaimClicked() {
    // The list is empty when the quest is not ready to be claimed.
    const std::vector<Reward> granted = questTracker->ClaimReward();
    // An empty rewards popup would only be in the way.
    if (!granted.empty()) {
        Global::UIController()->ShowScreen<RewardsPopupUI>(
            RewardsPopupUI::PopUpParameters{.Rewards = granted});
    }
    UpdateProgress();
}

}  // namespace Kelvarn::inline DailyQuests
