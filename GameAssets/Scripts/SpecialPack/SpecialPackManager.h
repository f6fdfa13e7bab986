#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackParameters.h"

namespace Kelvarn::inline SpecialPack {

/// The daily, weekly and monthly offers. A period ends only when somebody checks, and the next counts from
/// then.
class SpecialPackManager final : public Singleton<SpecialPackManager> {
public:
    void Initialize();

    /// Returns whether a new period began.
    bool CheckAndUpdate(SpecialPackSetType setType);
    void CheckAndUpdateAllSpecialItems();

    const SpecialPackData::SpecialPackSet& GetSpecialPack(SpecialPackSetType setType) const {
        return parameters->GetSpecialPack(setType);
    }

    /// Counts that an offer was taken. The caller has been paid, and has granted it.
    void AddItemData(SpecialPackSetType setType, int id, int recieved);

    int GetRecievedRewards(SpecialPackSetType setType, int id) {
        return data->GetRecievedRewards(setType, id);
    }
    bool IsItemSoldOut(SpecialPackSetType setType, const SpecialPackData::SpecialPackItem& item) {
        return data->IsItemSoldOut(setType, item);
    }

    bool IsAnyFreeItemAvailableInPack(SpecialPackSetType setType);
    bool IsAnyFreeItemAvailableInAllPacks();

    TimeSpan GetTimeUntilNextUpdate(SpecialPackSetType setType);

    /// In the three units that suit the set.
    static std::string GetFormatTimeRemaining(DateTime endTime, SpecialPackSetType type,
                                              DateTime currentTime);

    Event<> OnSpecialItemChanged;

private:
    Ref<const SpecialPackParameters> parameters;
    SpecialPackData* data = nullptr;
};

}  // namespace Kelvarn::inline SpecialPack
