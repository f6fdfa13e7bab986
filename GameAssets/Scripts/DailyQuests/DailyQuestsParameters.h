#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestConfig.h"

namespace Kelvarn::inline DailyQuests {

class DailyQuestsParameters final : public ParametersAsset<DailyQuestsParameters> {
public:
    void Describe(Fields& fields) override;

    /// How many of the pool are drawn for a day.
    int MaxQuests() const { return maxQuests; }
    const std::vector<Ref<const DailyQuestConfig>>& Quests() const { return quests; }

    /// None when the pool has no such quest.
    Ref<const DailyQuestConfig> GetDailyQuestConfig(int id) const;

private:
    int maxQuests = 0;
    std::vector<Ref<const DailyQuestConfig>> quests;
};

}  // namespace Kelvarn::inline DailyQuests
