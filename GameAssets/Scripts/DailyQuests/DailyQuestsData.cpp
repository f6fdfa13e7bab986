/*
 * Holds the saved record of one day's quests and of each quest's progress. Apart from Describe,
 * the methods that change a field call SaveProgress straight after, so callers need no save step
 * of their own. Records are handed out as shared pointers, so a holder changes the very object in
 * the list.
 */
#include "GameAssets/Scripts/DailyQuests/DailyQuestsData.h"

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/TimeManager.h"

namespace Kelvarn::inline DailyQuests {

void DailyQuestProgressData::Describe(Fields& fields) {
    fields("id", id);
    fields("progress", progress);
    fields("isCompleted", isCompleted);
    fields("isClaimed", isClaimed);
}

void DailyQuestProgressData::AddProgress(int amount) {
    AddSaturating(progress, amount);
    SaveProgress();
}

void DailyQuestProgressData::Complete() {
    isCompleted = true;
    SaveProgress();
}

void DailyQuestProgressData::ClaimReward() {
    isClaimed = true;
    SaveProgress();
}

void DailyQuestsData::Describe(Fields& fields) {
    fields("lastDateInGame", lastDateInGame);
    fields("progressDatas", progressDatas);
    fields("isNewQuestsViewed", isNewQuestsViewed);
    fields("isDailyQuestsWasReset", isDailyQuestsWasReset);
}

std::shared_ptr<DailyQuestProgressData> DailyQuestsData::GetProgressData(int id) {
    if (const auto* const known = FindBy(progressDatas, &DailyQuestProgressData::ID, id)) return *known;
    progressDatas.push_back(std::make_shared<DailyQuestProgressData>(id));
    SaveProgress();
    return progressDatas.back();
}

void DailyQuestsData::Reset() {
    *this = {};
    // The assignment above has set the date to 0 and both flags to false, so the date must follow
    // it, and a flag meant to hold must be set again by the caller.
    lastDateInGame = TimeManager::CurrentDate();
    SaveProgress();
}

void DailyQuestsData::SetNewQuestsViewed() {
    isNewQuestsViewed = true;
    SaveProgress();
}

void DailyQuestsData::SetDailyQuestsWasReset() {
    isDailyQuestsWasReset = true;
    SaveProgress();
}

}  // namespace Kelvarn::inline DailyQuests
