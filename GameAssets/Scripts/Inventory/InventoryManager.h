#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/Declarations.h"
#include "GameAssets/Scripts/Inventory/InventoryData.h"

namespace Kelvarn::inline Inventory {

/// The rules of equipment: receiving, wearing, upgrading, and what the notification dots ask.
class InventoryManager final : public Singleton<InventoryManager> {
public:
    static constexpr std::size_t ItemsInAFuse = 3;

    void Initialize();

    void Receive(int id, InventoryItem::RarityType rarity);
    void AddBlueprints(InventoryItemBlueprint kind, int value);
    void Delete(const InventoryItem& item);
    void EquipItem(InventoryItem& item);
    void UnEquipItem(InventoryItem& item);

    /// Raises the level of the item's whole slot type, if the player can pay for it.
    void UpgradeInventoryItem(const InventoryItem& item);
    void UpgradeInventoryItem_ForFree(const InventoryItem& item);

    /// What a fuse does to its survivor.
    void UpgradeInventoryItemRarity(InventoryItem& item);

    InventoryItems GetInStockItems() const { return data->GetInStockItems(); }
    InventoryItems GetEquippedItems() const { return data->GetEquippedItems(); }
    /// The stock, then what is worn, without the Legendary items, which fuse no further.
    InventoryItems GetFusableItems() const;
    int GetTotalAttack() const { return data->GetTotalAttack(); }
    int GetTotalHealth() const { return data->GetTotalHealth(); }
    Ref<const Sprite> GetIconForItemType(ItemTypes type) const;

    bool IsItemCanBeUpgraded(const InventoryItem& item) const;

    /// Whether it is worth wearing: its slot is empty, or holds something of a lower rarity.
    bool IsItemCanBeEquipped(const InventoryItem& item) const;

    bool HasEquipableItems() const;
    bool HasMergeableItems() const;
    bool HasUpgradeableItems() const;

    Event<> OnUpgrade;
    Event<> OnRecieveDelete;
    Event<> OnEquip;

    // Nothing raises these two.
    Event<InventoryItem&> OnItemUpdated;
    Event<> OnCurrencyChanged;

private:
    /// The stock, then what is worn.
    InventoryItems GetAllItems() const;

    Ref<const InventoryParameters> parameters;
    InventoryData* data = nullptr;
};

}  // namespace Kelvarn::inline Inventory
