#pragma once

#include "GameAssets/Scripts/EventTrackers/EventTrackerBase.h"
#include "GameAssets/Scripts/Rewards/Reward.h"

namespace Kelvarn::inline DailyQuests {

/// A task for a day: so many events of one kind, for a reward.
class DailyQuestConfig final : public DataBanks::DataBankItem {
public:
    void Describe(Fields& fields) override;

    const std::string& Description() const { return description; }
    int ProbabilityWeight() const { return probabilityWeight; }
    int Target() const { return target; }
    const Rewards::Reward& Reward() const { return reward; }

    /// It serves whichever DailyQuestTracker follows this quest.
    Ref<EventTrackerBase> EventTracker() const { return eventTracker.get(); }

private:
    std::string description;
    int probabilityWeight = 0;
    int target = 0;
    Rewards::Reward reward;
    std::shared_ptr<EventTrackerBase> eventTracker;
};

}  // namespace Kelvarn::inline DailyQuests
