/*
 * Keeps one level for each slot type, creating the record when the type is first read or upgraded.
 */
#include "GameAssets/Scripts/Inventory/InventorySlotLevelData.h"

#include "GameAssets/Scripts/Common/Lists.h"

namespace Kelvarn::inline Inventory {

void InventorySlotLevelData::SlotLevelData::Describe(Fields& fields) {
    fields("ItemType", ItemType);
    fields("Level", Level);
}

int InventorySlotLevelData::GetSlotItemLevel(ItemTypes type) {
    const SlotLevelData* const slot = FindBy(SlotLevelDatas, &SlotLevelData::ItemType, type);
    // Reading an unknown type adds its record at level 0, which is why this method is not const.
    return slot ? slot->Level : SlotLevelDatas.emplace_back(type).Level;
}

int InventorySlotLevelData::UpgradeItemLevel(ItemTypes type) {
    if (SlotLevelData* const slot = FindBy(SlotLevelDatas, &SlotLevelData::ItemType, type)) {
        AddSaturating(slot->Level, 1);
        Log::Message("Item: {0}, Level: {1}", type, slot->Level);
    } else {
        // A missing record counts as level 0, so the first upgrade stores 1.
        SlotLevelDatas.push_back({type, 1});
    }
    SaveProgress();
    return GetSlotItemLevel(type);
}

}  // namespace Kelvarn::inline Inventory
