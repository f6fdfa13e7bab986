/*
 * Keeps the trackers of today's quests in step with the saved list. Initialize must come first, as
 * it sets the data and parameters that other methods read through; it rebuilds trackers from the
 * saved ids, then checks the date. UpdateObject repeats that check on a timer, and a changed date
 * resets the data and draws a new list.
 */
#include "GameAssets/Scripts/DailyQuests/DailyQuestsManager.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsParameters.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/TimeManager.h"
#include "GameAssets/Scripts/UI/Screens/DailyQuestsPopup.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "GameAssets/Scripts/UpdateSystem/UpdateSystem.h"

namespace Kelvarn::inline DailyQuests {

void DailyQuestsManager::Initialize() {
    data = &Global::SavesManager().DailyQuestsData();
    parameters = Global::DailyQuestsParameters();

    for (const auto& saved : data->ProgressDatas()) {
        const Ref<const DailyQuestConfig> quest = parameters->GetDailyQuestConfig(saved->ID());
        // A saved id that the pool no longer holds is skipped, and so is an id that already has a
        // tracker.
        if (quest && !GetDailyQuestTracker(*quest)) RegisterQuest(*quest);
    }
    UpdateQuests();
    UpdateSystem::AddToUpdate(*this, UpdateLayer::Update);
}

void DailyQuestsManager::UpdateObject(UpdateLayer, float deltaTime) {
    if (timeUpdateIntervalTimer.Advance(deltaTime)) UpdateQuests();
}

Ref<DailyQuestTracker> DailyQuestsManager::GetDailyQuestTracker(const DailyQuestConfig& quest) const {
    const auto* const tracker = FindBy(questTrackers, &DailyQuestTracker::ID, quest.ID());
    return tracker ? tracker->get() : nullptr;
}

std::int64_t DailyQuestsManager::RemainingTime() const {
    // At 22:00 the clock stands 79,200 seconds past the start of the day, so 86,400 - 79,200 =
    // 7,200 seconds are left.
    return TimeManager::CurrentDate() + TimeUtils::SecondsPerDay - TimeManager::CurrentTime();
}

bool DailyQuestsManager::HasNotClaimedReward() const {
    return std::ranges::any_of(questTrackers, &DailyQuestTracker::IsReadyToClaim);
}

void DailyQuestsManager::SetNewQuestsViewed() {
    data->SetNewQuestsViewed();
    EventBus::DailyQuestsViewed.Raise();
}

void DailyQuestsManager::ResetQuestList() {
    data->Reset();
    // Reset clears this flag along with the rest, so setting it any earlier would leave the
    // re-roll available again.
    data->SetDailyQuestsWasReset();
    GenerateQuests();
    SetNewQuestsViewed();
}

bool DailyQuestsManager::IsResetQuestListAvailable() const {
    // An empty list passes all_of, so a day without quests also counts as fully claimed.
    return std::ranges::all_of(questTrackers, &DailyQuestTracker::IsClaimed) &&
           !data->IsDailyQuestsWasReset();
}

void DailyQuestsManager::ShowPopup(bool isHaveClaimButton) {
    Global::UIController()->ShowScreen<DailyQuestsPopup>(
        DailyQuestsPopup::Parameters{.IsHaveClaimButton = isHaveClaimButton});
}

void DailyQuestsManager::UpdateQuests() {
    if (data->LastDateInGame() == TimeManager::CurrentDate()) return;
    data->Reset();
    GenerateQuests();
}

void DailyQuestsManager::GenerateQuests() {
    for (const auto& tracker : questTrackers) tracker->Stop();
    questTrackers.clear();

    std::vector<Ref<const DailyQuestConfig>> pool = parameters->Quests();
    while (std::ssize(questTrackers) < parameters->MaxQuests()) {
        // Each drawn quest leaves the pool, so none can come twice and the weights count among
        // those left. If three are wanted and the third draw finds none, the list stays at two.
        const Ref<const DailyQuestConfig> quest = GetRandom(pool, &DailyQuestConfig::ProbabilityWeight);
        if (!quest) break;
        std::erase(pool, quest);
        RegisterQuest(*quest);
    }
    EventBus::DailyQuestsUpdated.Raise();
}

void DailyQuestsManager::RegisterQuest(const DailyQuestConfig& quest) {
    questTrackers.emplace_back(std::make_unique<DailyQuestTracker>())->TrackQuest(quest);
}

}  // namespace Kelvarn::inline DailyQuests
