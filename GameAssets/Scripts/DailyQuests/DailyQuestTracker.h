#pragma once

#include "GameAssets/Scripts/DailyQuests/DailyQuestConfig.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsData.h"

namespace Kelvarn::inline DailyQuests {

/// One quest of today's list: it joins the quest's counter to its saved progress. It goes with the list.
class DailyQuestTracker final : public Tracked {
public:
    void TrackQuest(const DailyQuestConfig& quest);
    void Stop();

    int ID() const { return data->ID(); }
    Ref<const DailyQuestConfig> Config() const { return config; }

    void GetProgress(int& current, int& max) const;
    bool IsReadyToClaim() const { return data->IsCompleted() && !IsClaimed(); }
    bool IsClaimed() const { return data->IsClaimed(); }

    /// Returns what was granted, which is nothing unless it is ready to claim.
    std::vector<Reward> ClaimReward();

private:
    void OnEventFired(int amount);
    void StopCounting();

    Ref<const DailyQuestConfig> config;
    std::shared_ptr<DailyQuestProgressData> data;
    Ref<EventTrackerBase> eventTracker;
};

}  // namespace Kelvarn::inline DailyQuests
