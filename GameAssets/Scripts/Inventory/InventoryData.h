#pragma once

#include "GameAssets/Scripts/Inventory/InventoryItem.h"
#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline Inventory {

/// The player's equipment. An item whose id is not in the bank stays in the save, but counts for nothing and
/// is not listed.
class InventoryData {
public:
    void Describe(Fields& fields);

    /// In the order of their arrival.
    InventoryItems GetInStockItems() const;

    /// One of each slot type at most.
    InventoryItems GetEquippedItems() const;

    /// All that were ever received.
    int ReceivedItems() const { return receivedItems; }

    int GetTotalAttack() const { return GetTotal(InventoryItemConfig::UpgradingCharacteristicsType::Attack); }
    int GetTotalHealth() const { return GetTotal(InventoryItemConfig::UpgradingCharacteristicsType::Health); }

    void RecieveItem(int id, InventoryItem::RarityType rarity);
    void DeleteItem(const InventoryItem& item);

    /// Takes off what is worn in its place.
    void EquipItem(InventoryItem& item);
    void UnEquipItem(InventoryItem& item);

    void UpgradeItemRarity(InventoryItem& item);
    void SetLevelOfItems(ItemTypes type, int level);

private:
    int GetTotal(InventoryItemConfig::UpgradingCharacteristicsType characteristic) const;

    InventoryItems inStockItems;
    InventoryItems equippedItems;
    int receivedItems = 0;
};

}  // namespace Kelvarn::inline Inventory
