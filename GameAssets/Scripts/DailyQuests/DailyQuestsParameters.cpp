/*
 * Describes the quest pool and, in a checking pass, requires distinct ids and enough quests with a
 * weight above 0 to fill a day.
 */
#include "GameAssets/Scripts/DailyQuests/DailyQuestsParameters.h"

#include "GameAssets/Scripts/Common/Lists.h"

namespace Kelvarn::inline DailyQuests {

void DailyQuestsParameters::Describe(Fields& fields) {
    fields("maxQuests", maxQuests);
    fields("quests", quests);

    if (!fields.IsChecking()) return;
    // Empty references are dropped first, because both checks read through each quest.
    const auto loaded = Filtered(quests, [](const auto& quest) { return static_cast<bool>(quest); });
    const auto drawable =
        std::ranges::count_if(loaded, [](const auto& quest) { return quest->ProbabilityWeight() > 0; });
    fields.Require(AreDistinct(loaded, &DailyQuestConfig::ID), "quests", "two of them have the same id");
    // With maxQuests at 3, weights of 5, 1 and 0 give two drawable quests and fail.
    fields.Require(drawable >= maxQuests, "quests", "fewer than maxQuests of them have a weight");
}

Ref<const DailyQuestConfig> DailyQuestsParameters::GetDailyQuestConfig(int id) const {
    const auto* const quest = FindBy(quests, &DailyQuestConfig::ID, id);
    return quest ? *quest : nullptr;
}

}  // namespace Kelvarn::inline DailyQuests
