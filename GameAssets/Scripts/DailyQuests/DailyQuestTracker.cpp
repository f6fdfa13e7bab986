/*
 * Follows one quest, from the events of its event tracker to its progress data and on to the event
 * bus. TrackQuest must run before anything else, because the other methods use the config and data
 * that it sets. Counting ends at completion or at Stop, whichever comes first.
 */
#include "GameAssets/Scripts/DailyQuests/DailyQuestTracker.h"

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline DailyQuests {

void DailyQuestTracker::TrackQuest(const DailyQuestConfig& quest) {
    config = quest;
    data = Global::SavesManager().DailyQuestsData().GetProgressData(quest.ID());
    eventTracker = quest.EventTracker();
    if (data->IsCompleted()) return;
    // Subscribed before the start, so an event fired while starting is counted too.
    eventTracker->EventFired.Add(this, &DailyQuestTracker::OnEventFired);
    eventTracker->Start();
}

void DailyQuestTracker::Stop() {
    // A completed quest stopped counting when it was completed.
    if (!data->IsCompleted()) StopCounting();
}

void DailyQuestTracker::StopCounting() {
    eventTracker->EventFired.Remove(this);
    eventTracker->Stop();
}

void DailyQuestTracker::GetProgress(int& current, int& max) const {
    current = data->Progress();
    max = config->Target();
}

std::vector<Reward> DailyQuestTracker::ClaimReward() {
    if (!IsReadyToClaim()) return {};

    std::vector<Reward> granted = ConvertAndReceive({config->Reward()});
    // Marked before the event is raised, so its listeners find the reward already claimed.
    data->ClaimReward();
    EventBus::DailyQuestsRewardClaimed.Raise(*config);
    return granted;
}

void DailyQuestTracker::OnEventFired(int amount) {
    // Progress stops at the target: at 8 of 10, an amount of 5 adds only 2.
    data->AddProgress(std::min(amount, Saturated(std::int64_t{config->Target()} - data->Progress())));
    if (data->Progress() >= config->Target()) {
        data->Complete();
        StopCounting();
        EventBus::DailyQuestCompleted.Raise(*config);
    }
    // Raised last, when a completed quest is already marked and no longer counting.
    EventBus::DailyQuestsProgressChanged.Raise();
}

}  // namespace Kelvarn::inline DailyQuests
