/*
 * Ties the alert to the daily quests: the same UpdateState handler is hung on four quest events,
 * and CheckConditions answers from the quest manager alone. No state is kept here, so a new
 * condition needs both a check and the event that changes it.
 */
#include "GameAssets/Scripts/DailyQuests/DailyQuestsAlertIndicator.h"

#include "GameAssets/Scripts/DailyQuests/DailyQuestsManager.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline DailyQuests {

const ComponentRegistration<DailyQuestsAlertIndicator> registration;

void DailyQuestsAlertIndicator::AddListeners() {
    EventBus::DailyQuestCompleted.Add(this, &DailyQuestsAlertIndicator::UpdateState);
    EventBus::DailyQuestsRewardClaimed.Add(this, &DailyQuestsAlertIndicator::UpdateState);
    EventBus::DailyQuestsUpdated.Add(this, &DailyQuestsAlertIndicator::UpdateState);
    EventBus::DailyQuestsViewed.Add(this, &DailyQuestsAlertIndicator::UpdateState);
}

void DailyQuestsAlertIndicator::RemoveListeners() {
    // Removal goes by listener and names no handler, so each event subscribed in AddListeners
    // needs its line here.
    EventBus::DailyQuestCompleted.Remove(this);
    EventBus::DailyQuestsRewardClaimed.Remove(this);
    EventBus::DailyQuestsUpdated.Remove(this);
    EventBus::DailyQuestsViewed.Remove(this);
}

bool DailyQuestsAlertIndicator::CheckConditions() {
    const DailyQuestsManager& quests = Global::DailyQuestsManager();
    return quests.HasNotViewedNewQuests() || quests.HasNotClaimedReward();
}

}  // namespace Kelvarn::inline DailyQuests
