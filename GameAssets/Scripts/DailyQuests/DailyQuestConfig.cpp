/*
 * Reads a daily quest from designer data, after the id that the base reads, and checks its
 * numbers.
 */
#include "GameAssets/Scripts/DailyQuests/DailyQuestConfig.h"

namespace Kelvarn::inline DailyQuests {

void DailyQuestConfig::Describe(Fields& fields) {
    DataBankItem::Describe(fields);
    fields("description", description);
    fields("probabilityWeight", probabilityWeight);
    fields("target", target);
    fields("reward", reward);
    fields("eventTracker", eventTracker);
    fields.Require(probabilityWeight >= 0, "probabilityWeight", "must not be negative");
    // The quest's row divides by the target to fill its progress bar.
    fields.Require(target > 0, "target", "must be above 0");
}

}  // namespace Kelvarn::inline DailyQuests
