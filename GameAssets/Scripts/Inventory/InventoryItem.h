#pragma once

#include "GameAssets/Scripts/Inventory/InventoryItemConfig.h"

namespace Kelvarn::inline Inventory {

/// One piece of equipment that the player owns.
struct InventoryItem {
    using RarityType = EItemRarity;

    void Describe(Fields& fields);
    void Initialize(const InventoryItemConfig& config, RarityType rarity);

    /// None for an item that this version of the game does not know. InventoryData hands out no such item,
    /// and the other queries are not for one.
    Ref<const InventoryItemConfig> Config() const;

    const std::string& GetItemTitle() const { return Config()->Title(); }
    InventoryItemConfig::UpgradingCharacteristicsType GetUpgradingCharacteristics() const {
        return Config()->UpgradeCharacteristics();
    }

    int GetCurLevelValue() const { return Config()->GetValue(Rarity, Level); }

    /// What it had before its last fuse, at the nearest level that has a step.
    int GetPreviousRarityValue() const;

    InventoryItemConfig::UpgradeStep GetNextUpgradeStepParameters() const;
    bool CheckIsLastLevel() const;

    bool IsUpgradeAffordable() const;

    /// What the notification dots ask. Unlike the upgrade itself it stops at the last step.
    bool IsItemCanBeUpgraded() const { return !CheckIsLastLevel() && IsUpgradeAffordable(); }

    int ID = 0;
    ItemTypes ItemType{};
    RarityType Rarity{};
    int Level = 0;  // That of its slot type, counted from 0.
    bool isEquipped = false;
    bool PreviousLevelWasMerged = false;
};

/// Items have an identity, which the lists and the views share.
using InventoryItems = std::vector<std::shared_ptr<InventoryItem>>;

}  // namespace Kelvarn::inline Inventory
