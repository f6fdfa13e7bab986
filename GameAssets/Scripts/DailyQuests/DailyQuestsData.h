#pragma once

#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline DailyQuests {

class DailyQuestProgressData {
public:
    explicit DailyQuestProgressData(int id = 0) : id(id) {}

    void Describe(Fields& fields);

    int ID() const { return id; }
    int Progress() const { return progress; }
    bool IsCompleted() const { return isCompleted; }
    bool IsClaimed() const { return isClaimed; }

    void AddProgress(int amount);
    void Complete();
    void ClaimReward();

private:
    int id;
    int progress = 0;
    bool isCompleted = false;
    bool isClaimed = false;
};

/// The quests of one day, and how far each has come.
class DailyQuestsData {
public:
    void Describe(Fields& fields);

    /// The TimeManager::CurrentDate at which the list was drawn.
    std::int64_t LastDateInGame() const { return lastDateInGame; }

    const std::vector<std::shared_ptr<DailyQuestProgressData>>& ProgressDatas() const {
        return progressDatas;
    }
    bool IsNewQuestsViewed() const { return isNewQuestsViewed; }

    /// Whether the day's re-roll has been used.
    bool IsDailyQuestsWasReset() const { return isDailyQuestsWasReset; }

    /// Made when it is missing.
    std::shared_ptr<DailyQuestProgressData> GetProgressData(int id);

    /// Empties the list, for today.
    void Reset();
    void SetNewQuestsViewed();
    void SetDailyQuestsWasReset();

private:
    std::int64_t lastDateInGame = 0;
    std::vector<std::shared_ptr<DailyQuestProgressData>> progressDatas;
    bool isNewQuestsViewed = false;
    bool isDailyQuestsWasReset = false;
};

}  // namespace Kelvarn::inline DailyQuests
