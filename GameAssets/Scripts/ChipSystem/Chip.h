#pragma once

#include "GameAssets/Scripts/Declarations.h"
#include "GameAssets/Scripts/Inventory/InventoryItemConfig.h"

namespace Kelvarn::inline Chips {

/// One chip that the player owns.
struct Chip {
    enum class RarityType { Normal, Good, Rare, Epic, Legendary };

    void Describe(Fields& fields);
    void Initialize(const ChipConfig& config, RarityType rarity);

    /// None for a chip that this version of the game does not know.
    Ref<const ChipConfig> GetChipConfig() const;

    int ID = 0;
    ItemTypes ChipSlot{};
    RarityType Rarity{};
    bool isEquipped = false;  // Stored, but never set: a chip is equipped when a socket holds it.
};

/// Chips have an identity, which the lists and the views share.
using ChipList = std::vector<std::shared_ptr<Chip>>;

}  // namespace Kelvarn::inline Chips
