#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/Declarations.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsData.h"

namespace Kelvarn::inline StoreChests {

class StoreChestsManager final : public Singleton<StoreChestsManager> {
public:
    void Initialize();

    /// Whether the free opening of either chest is due.
    bool IsAnyChestRewardOpen() const;
    bool IsAnyChestCanBeOpenedByKey() const;

    /// For each chip that counts towards a guarantee; not for the guaranteed one.
    Event<> OnChestOpened;

private:
    Ref<const StoreChestsParameters> parameters;
    StoreChestsData* data = nullptr;
};

}  // namespace Kelvarn::inline StoreChests
