#pragma once

#include "GameAssets/Scripts/Ads/EAdPlacement.h"
#include "GameAssets/Scripts/Common/TimeFormat/TimeUtils.h"
#include "GameAssets/Scripts/Rewards/Reward.h"
#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline SpecialPack {

/// How often each timed offer has been taken, and when the period of each set of offers began.
class SpecialPackData {
public:
    enum class SpecialPackSetType { Daily, Weekly, Monthly };
    enum class SpecialPackPayType { Ads, Free, Hard };

    struct SpecialPackItemSavedData {
        void Describe(Fields& fields);

        int ID = 0;
        int Recieved = 0;
    };

    /// An offer, as designer data gives it.
    struct SpecialPackItem {
        void Describe(Fields& fields);

        int ID = 0;  // Within its set.
        std::string Title;
        Rewards::Reward Reward;
        int LimitPerPeriod = 0;
        SpecialPackPayType PayType{};
        EAdPlacement Placement{};
        int Price = 0;
        int DiscountInPercent = 0;  // Only shown.
    };

    struct SpecialPackSet {
        void Describe(Fields& fields);

        int DaysUpdatePeriod = 0;
        SpecialPackSetType SetType{};
        std::vector<SpecialPackItem> SpecialPackItems;
    };

    void Describe(Fields& fields);

    std::vector<SpecialPackItemSavedData>& GetDatasList(SpecialPackSetType setType) {
        return SetOf(setType).items;
    }
    void AddItemData(SpecialPackSetType setType, int id, int recieved);
    int GetRecievedRewards(SpecialPackSetType setType, int id);
    bool IsItemSoldOut(SpecialPackSetType setType, const SpecialPackItem& item);

    /// The start of the period. One that is missing or cannot be read becomes now.
    DateTime GetLastUpdate(SpecialPackSetType setType);
    void SetLastUpdate(SpecialPackSetType setType, DateTime time);

    /// Negative once the period is over.
    TimeSpan GetTimeLeftToUpdate(SpecialPackSetType setType, int days);
    bool ShouldUpdate(SpecialPackSetType setType, int days) {
        return GetTimeLeftToUpdate(setType, days) <= TimeSpan::zero();
    }

    /// When the period is over, begins the next from now and returns true.
    bool TryUpdate(SpecialPackSetType setType, int days);
    void ResetListOnPeriodEnded(SpecialPackSetType setType);

private:
    struct SavedSet {
        std::vector<SpecialPackItemSavedData> items;
        std::string lastUpdateDate;
    };

    SavedSet& SetOf(SpecialPackSetType setType);

    SavedSet daily;
    SavedSet weekly;
    SavedSet monthly;
};

using SpecialPackSetType = SpecialPackData::SpecialPackSetType;

}  // namespace Kelvarn::inline SpecialPack
