#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestTracker.h"
#include "GameAssets/Scripts/UpdateSystem/Beat.h"
#include "GameAssets/Scripts/UpdateSystem/IUpdatable.h"

namespace Kelvarn::inline DailyQuests {

/// Draws a list of quests whenever the day is another, even an earlier one.
class DailyQuestsManager final : public Singleton<DailyQuestsManager>, public IUpdatable {
public:
    void Initialize();
    void UpdateObject(UpdateLayer updateLayer, float deltaTime) override;

    const std::vector<std::unique_ptr<DailyQuestTracker>>& QuestTrackers() const { return questTrackers; }

    /// None for a quest that is not in today's list.
    Ref<DailyQuestTracker> GetDailyQuestTracker(const DailyQuestConfig& quest) const;

    /// The seconds until midnight.
    std::int64_t RemainingTime() const;

    bool HasNotViewedNewQuests() const { return !data->IsNewQuestsViewed(); }
    bool HasNotClaimedReward() const;
    void SetNewQuestsViewed();

    /// The re-roll. All progress, and any reward not yet claimed, goes with the old list.
    void ResetQuestList();
    bool IsResetQuestListAvailable() const;

    /// Opens the list of today's quests, with or without the buttons that take their rewards.
    void ShowPopup(bool isHaveClaimButton);

private:
    static constexpr float TimeUpdateInterval = 0.2f;

    void UpdateQuests();
    void GenerateQuests();
    void RegisterQuest(const DailyQuestConfig& quest);

    DailyQuestsData* data = nullptr;
    Ref<const DailyQuestsParameters> parameters;
    Beat timeUpdateIntervalTimer{TimeUpdateInterval};
    std::vector<std::unique_ptr<DailyQuestTracker>> questTrackers;
};

}  // namespace Kelvarn::inline DailyQuests
