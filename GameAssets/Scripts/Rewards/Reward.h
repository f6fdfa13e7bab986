#pragma once

#include "GameAssets/Scripts/ChipSystem/ChipConfig.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Inventory/InventoryItem.h"

namespace Kelvarn::inline Rewards {

/// The random ones stand for draws that ConvertRewards makes.
enum class ERewardType {
    Currency,
    Experience,
    InventoryItem,
    InventoryBlueprint,
    TurretBlueprint,
    RandomInventoryItem,
    RandomInventoryBlueprint,
    RandomTurretBlueprint,
    Chip,
    RandomChip,
};

/// One line of a payout. Its type says which of the other fields count.
struct Reward {
    void Describe(Fields& fields);

    bool HasAmount() const { return Type != ERewardType::InventoryItem; }
    bool IsInventoryItem() const {
        return Type == ERewardType::InventoryItem || Type == ERewardType::RandomInventoryItem;
    }
    bool IsChip() const { return Type == ERewardType::Chip || Type == ERewardType::RandomChip; }

    Reward Clone() const { return *this; }

    /// Whether both give the same thing, in whatever amounts.
    bool IsSame(const Reward& other) const;

    ERewardType Type{};
    ECurrencyType Currency{};
    Ref<const InventoryItemConfig> InventoryItem;
    Inventory::InventoryItem::RarityType Rarity{};
    InventoryItemBlueprint InventoryBlueprint{};
    Ref<const TurretConfig> Turret;
    Ref<const ChipConfig> Chip;
    Chips::Chip::RarityType ChipRarity{};
    int Amount = 0;
};

}  // namespace Kelvarn::inline Rewards
