/*
 * Keeps each chest's last free opening and its countdown to the guaranteed chip as part of the
 * player's progress. The methods that change a record save it at once, so callers need no save of
 * their own.
 */
#include "GameAssets/Scripts/StoreChests/StoreChestsData.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsManager.h"
#include "GameAssets/Scripts/TimeManager.h"

namespace Kelvarn::inline StoreChests {

void StoreChestsData::StoreChestsSaveData::Describe(Fields& fields) {
    fields("LastRewardedChestTime", LastRewardedChestTime);
    fields("timesTillHighRarityChipLeft", timesTillHighRarityChipLeft);
}

std::int64_t StoreChestsData::StoreChestsSaveData::GetTimeToRewardOpenLeft() const {
    // With 20 hours gone, 86400 - 72000 = 14400 seconds are left; from a full day on the result is
    // held at 0, the value IsRewardOpenEnabled tests for. A clock that was set back makes the wait
    // longer than a day.
    return std::max<std::int64_t>(TimeUtils::SecondsPerDay - TimeManager::SecondsSince(LastRewardedChestTime),
                                  0);
}

void StoreChestsData::StoreChestsSaveData::ChangeLastRewardedChestTime(std::int64_t time) {
    LastRewardedChestTime = time;
    SaveChanges();
}

void StoreChestsData::StoreChestsSaveData::ChangeOpensLeft(int times) {
    timesTillHighRarityChipLeft = times;
    SaveChanges();
}

void StoreChestsData::StoreChestsSaveData::SpendOpenTimes(int times) {
    Log::Message("SpendOpenTimes({0})", times);
    AddSaturating(timesTillHighRarityChipLeft, -std::int64_t{times});
    // The count is lowered first, so listeners already read the new value.
    Global::StoreChestsManager().OnChestOpened.Raise();
    SaveChanges();
}

void StoreChestsData::Describe(Fields& fields) {
    fields("WarriorChest", WarriorChest);
    fields("GloryChest", GloryChest);
}

}  // namespace Kelvarn::inline StoreChests
