/*
 * Loads a reward, checks the fields that its type relies on, and compares two rewards by what they
 * give. Type steers both, since it decides which of the other fields matter.
 */
#include "GameAssets/Scripts/Rewards/Reward.h"

namespace Kelvarn::inline Rewards {

void Reward::Describe(Fields& fields) {
    const auto neededFor = [&](ERewardType type) { return Type == type ? Need::Required : Need::Optional; };
    // Type has to come first: neededFor reads it at each call below to decide whether a reference
    // may be left empty.
    fields("Type", Type);
    fields("Currency", Currency);
    fields("InventoryItem", InventoryItem, neededFor(ERewardType::InventoryItem));
    fields("Rarity", Rarity);
    fields("InventoryBlueprint", InventoryBlueprint);
    fields("Turret", Turret, neededFor(ERewardType::TurretBlueprint));
    fields("Chip", Chip, neededFor(ERewardType::Chip));
    fields("ChipRarity", ChipRarity);
    fields("Amount", Amount);
    fields.Require(Type != ERewardType::Chip || Amount != 0, "Amount",
                   "a chip is given only when it is not 0");
}

bool Reward::IsSame(const Reward& other) const {
    if (Type != other.Type) return false;
    switch (Type) {
        case ERewardType::Currency: return Currency == other.Currency;
        case ERewardType::InventoryItem:
            return InventoryItem == other.InventoryItem && Rarity == other.Rarity;
        case ERewardType::InventoryBlueprint: return InventoryBlueprint == other.InventoryBlueprint;
        case ERewardType::TurretBlueprint: return Turret == other.Turret;
        case ERewardType::Chip: return Chip == other.Chip && ChipRarity == other.ChipRarity;
        // Experience and the random types are compared by type alone, so two of them match
        // whatever their other fields hold.
        default: return true;
    }
}

}  // namespace Kelvarn::inline Rewards
