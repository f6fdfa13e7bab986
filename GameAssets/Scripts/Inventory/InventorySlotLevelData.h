#pragma once

#include "GameAssets/Scripts/Inventory/InventoryItemConfig.h"
#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline Inventory {

/// A level belongs to a slot type, so that a better item takes over all that was paid for the one before.
class InventorySlotLevelData {
public:
    struct SlotLevelData {
        void Describe(Fields& fields);

        ItemTypes ItemType{};
        int Level = 0;
    };

    void Describe(Fields& fields) { fields("SlotLevelDatas", SlotLevelDatas); }

    int GetSlotItemLevel(ItemTypes type);

    /// Returns the new level.
    int UpgradeItemLevel(ItemTypes type);

    std::vector<SlotLevelData> SlotLevelDatas;
};

}  // namespace Kelvarn::inline Inventory
