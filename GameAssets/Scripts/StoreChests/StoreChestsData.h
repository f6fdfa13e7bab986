#pragma once

#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline StoreChests {

struct StoreChestsData {
    /// One chest's free opening, which comes every 24 hours, and its count towards the guaranteed chip.
    struct StoreChestsSaveData {
        void Describe(Fields& fields);

        bool IsRewardOpenEnabled() const { return GetTimeToRewardOpenLeft() == 0; }
        std::int64_t GetTimeToRewardOpenLeft() const;
        void ChangeLastRewardedChestTime(std::int64_t time);

        bool IsHighRarityChipTime() const { return timesTillHighRarityChipLeft == 0; }
        void ChangeOpensLeft(int times);
        void SpendOpenTimes(int times);

        void SaveChanges() const { SaveProgress(); }

        std::int64_t LastRewardedChestTime = 0;
        int timesTillHighRarityChipLeft = 0;
    };

    void Describe(Fields& fields);

    StoreChestsSaveData WarriorChest;
    StoreChestsSaveData GloryChest;
};

}  // namespace Kelvarn::inline StoreChests
