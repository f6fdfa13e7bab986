/*
 * Builds one list row for each quest tracker, keeps the rows in order and refreshes the countdown
 * on each update tick. Show stores the parameters, fills the list and subscribes to two quest
 * events, and Hide drops them again. An updated quest list rebuilds the rows through FillList,
 * while a claimed reward only sorts the present rows and checks the reset button. The countdown
 * follows enabling and disabling instead, through the UpdateSystem.
 */
#include "GameAssets/Scripts/UI/Screens/DailyQuestsPopup.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsManager.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/TimeManager.h"
#include "GameAssets/Scripts/UpdateSystem/UpdateSystem.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<DailyQuestsPopup> registration;

void DailyQuestsPopup::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("dailyQuestUIPrefab", dailyQuestUIPrefab);
    fields("scrollView", scrollView);
    fields("timerText", timerText);
    fields("timerObjects", timerObjects);
    fields("resetButton", resetButton);
    fields("emptyStateObject", emptyStateObject, Optional);
}

void DailyQuestsPopup::OnCreate() {
    PopupUI::OnCreate();
    // It scrolls only once it stands still.
    scrollView->SetEnabled(false);
    resetButton->Rewarded.Add(this, &DailyQuestsPopup::OnResetRewarded);
}

void DailyQuestsPopup::OnEnable() {
    UpdateSystem::AddToUpdate(*this, UpdateLayer::Update);
    // Sets the text at once, so that no old time stands there until the first tick.
    UpdateTimer();
}

void DailyQuestsPopup::OnDisable() {
    UpdateSystem::RemoveFromUpdate(*this, UpdateLayer::Update);
}

void DailyQuestsPopup::UpdateObject(UpdateLayer, float) {
    UpdateTimer();
}

void DailyQuestsPopup::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    // Must come before FillList, which reads the claim button flag for each row. Without a record
    // the flag is false.
    parameters = newParameters.As<Parameters>().value_or(Parameters{});
    Global::DailyQuestsManager().SetNewQuestsViewed();
    FillList();
    EventBus::DailyQuestsRewardClaimed.Add(this, &DailyQuestsPopup::OnRewardClaimed);
    EventBus::DailyQuestsUpdated.Add(this, &DailyQuestsPopup::FillList);
}

void DailyQuestsPopup::OnScreenShown() {
    PopupUI::OnScreenShown();
    scrollView->SetEnabled(true);
}

void DailyQuestsPopup::Hide(Callback<> onHidden) {
    PopupUI::Hide(std::move(onHidden));
    // Matches the two subscriptions in Show; without this a hidden popup would go on rebuilding
    // and sorting its rows.
    EventBus::DailyQuestsRewardClaimed.Remove(this);
    EventBus::DailyQuestsUpdated.Remove(this);
}

void DailyQuestsPopup::FillList() {
    // The old rows go first, because a refill on DailyQuestsUpdated would otherwise list quests
    // twice.
    DestroyAll(dailyQuestContents);

    for (const auto& tracker : Global::DailyQuestsManager().QuestTrackers()) {
        const Ref<DailyQuestContentUI> row =
            dailyQuestUIPrefab.Create({.parent = scrollView->Content().Object()});
        row->SetQuest(*tracker->Config());
        row->SetActiveClaimButton(parameters.IsHaveClaimButton);
        dailyQuestContents.push_back(row);
    }
    SortList();
    UpdateResetButton();
    if (emptyStateObject) emptyStateObject->SetActive(dailyQuestContents.empty());
}

void DailyQuestsPopup::SortList() {
    // Rewards to take first, then the quests nearest their end; the claimed ones last.
    std::ranges::stable_sort(dailyQuestContents, {}, [](const Ref<DailyQuestContentUI>& row) {
        const DailyQuestTracker& quest = *row->QuestTracker();
        int current = 0;
        int target = 0;
        quest.GetProgress(current, target);
        // False sorts before true, and the negated share puts the greater progress first: 3 of 4
        // gives -0.75 and comes before 1 of 4 with -0.25. The casts matter, as whole-number
        // division would make both 0.
        return std::tuple(quest.IsClaimed(), !quest.IsReadyToClaim(),
                          -static_cast<float>(current) / static_cast<float>(target));
    });
    // Sorting the vector does not move the rows on the screen. Sending each one to the end in turn
    // leaves the siblings in the vector's order.
    ForEach(dailyQuestContents,
            [](const Ref<DailyQuestContentUI>& row) { row->Object().MoveToLastSibling(); });
}

void DailyQuestsPopup::UpdateTimer() {
    timerText->SetText(TimeManager::GetStringFromRemainingTime(Global::DailyQuestsManager().RemainingTime()));
}

void DailyQuestsPopup::UpdateResetButton() {
    // A new list drops the old one, so it is offered only once nothing is left to claim.
    resetButton->Object().SetActive(Global::DailyQuestsManager().IsResetQuestListAvailable());
}

void DailyQuestsPopup::OnResetRewarded() {
    // The video may have begun before the day turned.
    if (Global::DailyQuestsManager().IsResetQuestListAvailable())
        Global::DailyQuestsManager().ResetQuestList();
}

// The set of quests is unchanged by a claim, so the rows are kept and only their order and the
// reset button are brought up to date.
void DailyQuestsPopup::OnRewardClaimed() {
    SortList();
    UpdateResetButton();
}

}  // namespace Kelvarn::inline UI::inline Screens
